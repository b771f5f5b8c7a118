#pragma once

#include "COLOR_.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class AGenLineEdit;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The breed and colour of a young animal, chosen among those its two parents'
// gene codes allow: the possible names, the genotypes behind a chosen name,
// and edits for both, checked before the dialog is accepted. A genotype row
// shows the code in the notation of the settings and keeps the stored form as
// its item data.
class WurfAuswahlDlg : public QDialog
{
    Q_OBJECT

public:
    WurfAuswahlDlg(QWidget *parent, COLOR_ first, COLOR_ second);

    COLOR_ colorResult() const;

    bool stanRequested = false;
    int skinCase = 0; // hairless locus Sk: 0 none, 1 carrier, 2 hairless, 3 possibly carrier
    int baldCase = 0; // the same for the hairless locus Bd
    // Every listed name with the class codes that produce it, in order.
    QMap<QString, QStringList> codesByName;

public slots:
    void setFarbe(QListWidgetItem *item);
    void setRasse(QListWidgetItem *item);
    void goOnOpenSimpleColor(QList<uint> classes, bool unused);
    void goOnOpenSimpleTyp(QList<uint> classes, bool unused);
    void okPressed();
    void stanPressed();
    void setGenFarbe(QListWidgetItem *item);
    void setGenRasse(QListWidgetItem *item);

private:
    void buildWindow();
    void fillLists();
    QString adjustedColourName(QString name) const;
    // Both parents' breed names and carrier marks, one after the other.
    QString parentBreedTexts() const;
    QString adjustedBreedName(QString name) const;
    // The hairless case of a locus from both parents' hairless codes.
    int hairlessCase(const QString &recessive, const QString &carrier) const;
    // Every combination of one genotype per locus, the first locus varying slowest.
    static QStringList product(const QList<QStringList> &perLocus);
    void choose(QListWidgetItem *item, QLineEdit *nameEdit, QListWidget *genotypes, AGenLineEdit *codeEdit, bool colour);

    COLOR_ m_first, m_second;
    QStringList m_firstColour, m_secondColour, m_firstBreed, m_secondBreed;
    QListWidget *m_breedNames = nullptr;
    QListWidget *m_colourNames = nullptr;
    QListWidget *m_breedGenotypes = nullptr;
    QListWidget *m_colourGenotypes = nullptr;
    QLineEdit *m_breedName = nullptr;
    QLineEdit *m_colourName = nullptr;
    AGenLineEdit *m_breedCode = nullptr;
    AGenLineEdit *m_colourCode = nullptr;
};
