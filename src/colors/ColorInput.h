#pragma once

#include "COLOR_.h"

#include <QDialog>

class BreedSide;
class ColourSide;
class FavoritesWidget;
class QLineEdit;

// The breed and colour choice of an animal: six edits (breed name, carrier marks,
// breed, hairless and colour code, colour name) rewritten by the breed side, the
// colour side and the favourites, and returned as a colour record when both gene
// codes pass their checks. The slots of the two sides forward to them.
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
    QWidget *previewPanel();
    // False, with the warning shown, when a code does not pass its check.
    bool colourCodeValid();
    bool breedCodeValid();
    static QString hint();

    BreedSide *m_breed = nullptr;
    ColourSide *m_colour = nullptr;
    QLineEdit *m_previewNames = nullptr;
    QLineEdit *m_previewCodes = nullptr;
    QLineEdit *m_previewReduced = nullptr;
    FavoritesWidget *m_favourites = nullptr;
};
