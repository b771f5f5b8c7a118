#pragma once

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QPushButton;

// Shows every colour and breed gene the notation knows, grouped by locus, can
// highlight the wild-type alleles and opens the choice of synonym symbols.
class GenTransDlg : public QDialog
{
    Q_OBJECT
public:
    explicit GenTransDlg(QWidget *parent = nullptr);

    QButtonGroup *colourGenes() const { return m_colourGenes; }
    QButtonGroup *breedGenes() const { return m_breedGenes; }
    QAbstractButton *satinButton() const;

public slots:
    void getWild();
    void adapt();
    void getInfoColor(int id);
    void getInfoBreed(int id);
    void getInfoSn(int id);
    void ok_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QGridLayout *buildColourGrid();
    QGridLayout *buildBreedGrid();
    QPushButton *geneButton(const QString &text, const QString &style);
    void labelSynonyms();

    QButtonGroup *m_colourGenes;
    QButtonGroup *m_breedGenes;
    QPushButton *m_satin = nullptr;
    QPushButton *m_wild = nullptr;
};
