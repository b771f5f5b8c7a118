#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

// Edits a date format for printed pedigrees, with presets and a live preview.
class MonthDlg : public QDialog
{
    Q_OBJECT

public:
    // ownStore: the format is read from and written back to the pedigree tree's
    // design (treeDesign) or the pedigree date setting; without it the given
    // format is shown and the opener reads format() after an accepted run.
    MonthDlg(QWidget *parent, bool treeDesign, bool ownStore, const QString &format);

    QString format() const;
    QString previewText() const;

    // The date of 1 September 1967 in the given format ("CCYY" and "YY" are the
    // program's year notation).
    static QString preview(const QString &format);

public slots:
    void setNewPreview(const QString &format);
    void ok_pressed();
    void clear();

private:
    bool m_treeDesign;
    bool m_ownStore;
    QComboBox *m_format;
    QLabel *m_preview;
};
