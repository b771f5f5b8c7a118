/*
 * Declares the read-only note panel that NotizWindow shows beside its title list. The accessors
 * return its child widgets, so tests can read the labels and fields directly.
 */
#pragma once

#include <QWidget>

class DateEdit;
class QLabel;
class QLineEdit;
class QTextBrowser;

// The note shown in the notebook, read-only, under its category's heading.
class NZWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NZWidget(QWidget *parent);

    // book is a category index that picks the field labels; name becomes the heading text.
    void setBook(int book, const QString &name);
    void showNote(const QString &title);
    void clearNote();

    // Test access.
    QLabel *heading() const { return m_heading; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *shortLabel() const { return m_shortLabel; }
    QLineEdit *titleField() const { return m_title; }
    QTextBrowser *description() const { return m_description; }
    DateEdit *dateField() const { return m_date; }

private:
    QLabel *m_heading;
    QLabel *m_titleLabel;
    QLabel *m_shortLabel;
    QLineEdit *m_title;
    QLineEdit *m_short;
    DateEdit *m_date;
    QTextBrowser *m_description;
};
