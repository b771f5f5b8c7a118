#pragma once

#include <QDate>
#include <QFrame>
#include <QList>
#include <QRect>
#include <QStringList>

class QComboBox;

// The timeline of the breeding-date calculator: from a mating date the expected
// birth and, counted from the birth, the next mating, the separation of the
// young and their hand-over. Each of the four day spans is a user setting; a
// click on its number changes it.
class DDPaint : public QFrame
{
    Q_OBJECT

public:
    // The spans by index, in days.
    enum Span { NextMating, Gestation, Separation, HandOver, SpanCount };
    // The date texts by index.
    enum DateText { MatedText, NextMatingText, BirthText, SeparationText, HandOverText };

    DDPaint(QWidget *parent, bool free);

    // Computes the dates from a start date; insert puts it at the top of the date list.
    void setDeckDate(const QDate &start, bool insert);
    // Fills the date list with the female's mating dates and computes from the first.
    void setWeibchen(const QString &animalKey);

    QStringList dateTexts() const { return m_dates; }
    QList<int> spans() const { return m_spans; }
    QList<QRect> spanAreas() const { return m_areas; }
    QComboBox *dateList() const { return m_combo; }
    // A caption bar: the bar given, widened about its middle where the caption
    // in that font needs more room.
    static QRect captionBar(const QRect &bar, const QString &caption, const QFont &font);

public slots:
    void setNewDeckDate(const QString &dateText);
    void setDate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int spanAt(const QPoint &point) const;
    static QList<QRect> spanFields(int middle);

    QList<int> m_spans;
    QStringList m_dates;
    QString m_female;
    QList<QRect> m_areas;
    QComboBox *m_combo = nullptr;
};
