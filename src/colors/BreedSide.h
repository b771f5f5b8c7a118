#pragma once

#include "COLOR_.h"

#include <QColor>
#include <QWidget>

class AGenLineEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The breed tab of the breed and colour choice: hair type, satin and carrier
// choices above the breed name, carrier marks, breed code and hairless code they
// rewrite. Every change of those edits is announced by changed().
class BreedSide : public QWidget
{
    Q_OBJECT

public:
    enum Carrier { UsTeddy, ChTeddy, Rex, Glatthaar, Texel, Merino, Alpaka, Skinny, Baldwin };

    static const QColor BreedColour;

    explicit BreedSide(QWidget *parent);

    // A new choice: the short-hair list on "Glatthaar", Rex carrier enabled, Texel, Merino and Alpaka not.
    void presetNew();
    void presetExisting(const COLOR_ &current);
    void presetNacktCode(const QString &code);
    void presetTraeger(const QString &marks);
    void presetSatin(const QString &breedName);
    QString applyTraeger(QString genotype);
    // The breed part of a favourite: name, marks, breed and hairless code.
    void takeFavourite(const COLOR_ &favourite);

    QString breedName() const;
    QString marks() const;
    QString breedCode() const;
    QString hairlessCode() const;

    void langkurzSelect(int id);
    void langComboChanged(const QString &text);
    void kurzComboChanged(const QString &text);
    void ohneComboChanged(const QString &text);
    void ohneClicked();
    void satinClicked(int id);
    void traegerClicked(int id);
    void rasseChangedByPop();

signals:
    void changed();
    void favouriteRequested();

private:
    QWidget *breedChoices();
    QWidget *breedCodes();
    void setBreedFromList(const QString &text);
    bool carrierConflict(QString &genotype, Carrier box, const QString &homozygous, const QString &symbol,
                         const QString &carrier, const QString &mark, QString &marks);
    void simpleCarrier(int id);
    void longHairCarrier(int id);
    bool confirmBreedChange();

    int m_satin = 0;
    QLineEdit *m_breedName = nullptr;
    QLineEdit *m_marks = nullptr;
    AGenLineEdit *m_breedCode = nullptr;
    AGenLineEdit *m_hairlessCode = nullptr;
    QButtonGroup *m_hairType = nullptr;
    QComboBox *m_shortHair = nullptr;
    QComboBox *m_longHair = nullptr;
    QCheckBox *m_hairless = nullptr;
    QComboBox *m_hairlessList = nullptr;
    QButtonGroup *m_satinGroup = nullptr;
    QButtonGroup *m_carrierGroup = nullptr;
};
