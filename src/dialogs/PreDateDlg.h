#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Edits the short texts printed before the birth, death and sale dates.
class PreDateDlg : public QDialog
{
    Q_OBJECT

public:
    // ownStore: the dialog reads and writes the stored prefixes itself; without
    // it, birthPrefix is shown and the opener reads the line edits afterwards.
    // treeDesign: the birth prefix is the pedigree tree's own.
    PreDateDlg(QWidget *parent, bool ownStore, bool allRows, const QString &birthPrefix, bool treeDesign);

    QString birthPrefix() const;
    QString deathPrefix() const;
    QString salePrefix() const;

public slots:
    void gebPreview(const QString &text);
    void verPreview(const QString &text);
    void abPreview(const QString &text);
    void ok_pressed();

private:
    bool m_treeDesign;
    bool m_ownStore;
    QLineEdit *m_birth;
    QLineEdit *m_death;
    QLineEdit *m_sale;
    QLabel *m_birthPreview;
    QLabel *m_deathPreview;
    QLabel *m_salePreview;
};
