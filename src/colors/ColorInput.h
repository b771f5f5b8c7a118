#pragma once

#include "COLOR_.h"

#include <QColor>
#include <QDialog>

class AGenLineEdit;
class FavoritesWidget;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The breed and colour choice of an animal: six edits (breed name, carrier marks,
// breed, hairless and colour code, colour name) rewritten by the breed page, the
// colour page and the favourites, and returned as a colour record when both gene
// codes pass their checks.
class ColorInput : public QDialog
{
    Q_OBJECT

public:
    ColorInput(QWidget *parent, COLOR_ current);

    void presetNacktCode(const QString &code);
    COLOR_ colorResult() const;

    void updatePreview();
    QString applyTraeger(QString genotype);
    void presetTraeger(const QString &marks);
    void presetSatin(const QString &breedName);
    QString removeZeichnung(QString colourName);
    void resetColorGroups(int group);
    void presetGelbverstaerker(const QString &colourCode);

public slots:
    void ok_pressed();
    void langkurzSelect(int id);
    void langComboChanged(const QString &text);
    void kurzComboChanged(const QString &text);
    void ohneComboChanged(const QString &text);
    void ohneClicked();
    void satinClicked(int id);
    void traegerClicked(int id);
    void rasseChangedByPop();
    void farbComboChanged(const QString &text);
    void gelbverstaerkerClicked();
    void addColorSelect(int id);
    void weissChecked();
    void prozentweissChecked();
    void epChecked();
    void zeichSelected(const QString &marking);
    void colorInputSelected(int id);
    void farbeChangedByPop();
    void agoutiSelected(const QString &term);
    void einfarbigSelected(const QString &term);
    void solidSelected(const QString &term);
    void argenteSelected(const QString &term);
    void zeichnungsSelected(const QString &name);
    void tanfoxSelected(const QString &term);
    void multi_bei_Name();
    void setRasseFavorite();
    void setFarbeFavorite();
    void setSumByFavorites(COLOR_ favourite);

private:
    enum Carrier { UsTeddy, ChTeddy, Rex, Glatthaar, Texel, Merino, Alpaka, Skinny, Baldwin };

    QWidget *breedPage();
    QWidget *breedChoices(QWidget *parent);
    QWidget *breedCodes(QWidget *parent);
    QWidget *colourPage();
    QWidget *selectionPage();
    QWidget *buildPage();
    QWidget *colourCodes(QWidget *parent);
    QWidget *multiColourRow(QWidget *parent);
    QWidget *previewPanel();
    void presetNew();
    void presetExisting(const COLOR_ &current);

    QString term(const QString &german) const; // the list-language term of a German term
    void setBreedFromList(const QString &text);
    bool carrierConflict(QString &genotype, Carrier box, const QString &homozygous, const QString &symbol,
                         const QString &carrier, const QString &mark, QString &marks);
    void simpleCarrier(int id);
    void longHairCarrier(int id);
    bool confirmBreedChange();
    bool argenteFlag() const;
    void selectionPicked(int group, const QString &term, const QString &code);
    void setWhiteSpottingAllowed(bool allowed);
    void applyWhiteRule(QString &name);
    void undoFox(QString &code) const;
    void showMode(int id);
    // False, with the warning shown, when a code does not pass its check.
    bool colourCodeValid();
    bool breedCodeValid();
    static QString hint();

    int m_satin = 0;
    QLineEdit *m_breedName = nullptr;
    QLineEdit *m_marks = nullptr;
    AGenLineEdit *m_breedCode = nullptr;
    AGenLineEdit *m_hairlessCode = nullptr;
    QLineEdit *m_colourName = nullptr;
    AGenLineEdit *m_colourCode = nullptr;
    QLineEdit *m_previewNames = nullptr;
    QLineEdit *m_previewCodes = nullptr;
    QLineEdit *m_previewReduced = nullptr;
    FavoritesWidget *m_favourites = nullptr;

    QButtonGroup *m_hairType = nullptr;
    QComboBox *m_shortHair = nullptr;
    QComboBox *m_longHair = nullptr;
    QCheckBox *m_hairless = nullptr;
    QComboBox *m_hairlessList = nullptr;
    QButtonGroup *m_satinGroup = nullptr;
    QButtonGroup *m_carrierGroup = nullptr;

    QButtonGroup *m_modeGroup = nullptr;
    QStackedWidget *m_colourStack = nullptr;
    QList<QComboBox *> m_groups; // agouti, self, argente, solid, pattern, tan/fox
    QComboBox *m_baseColours = nullptr;
    QButtonGroup *m_aFactor = nullptr;
    QComboBox *m_markings = nullptr;
    QCheckBox *m_white = nullptr;
    QCheckBox *m_partWhite = nullptr;
    QCheckBox *m_ep = nullptr;
    QCheckBox *m_yellowEnhancer = nullptr;

    static const QColor BreedColour;
    static const QColor ColourColour;
};
