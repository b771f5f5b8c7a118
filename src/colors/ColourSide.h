#pragma once

#include "COLOR_.h"

#include <QColor>
#include <QList>
#include <QWidget>

class AGenLineEdit;
class ColourBuilder;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStackedWidget;

// The colour tab of the breed and colour choice: a colour picked from six
// groups or built on the builder page, written into the colour name and colour
// code edits. Every change of those edits is announced by changed().
class ColourSide : public QWidget
{
    Q_OBJECT

public:
    static const QColor ColourColour;

    explicit ColourSide(QWidget *parent);

    // A new choice: "Goldagouti" in the base-colour list.
    void presetNew();
    void presetExisting(const COLOR_ &current);
    void presetGelbverstaerker(const QString &colourCode);
    void resetColorGroups(int group);
    // The colour part of a favourite: name and code.
    void takeFavourite(const COLOR_ &favourite);

    QString colourName() const;
    QString colourCode() const;
    // The "Farbschlag basteln" page.
    ColourBuilder *builder() const { return m_builder; }

    void gelbverstaerkerClicked();
    void colorInputSelected(int id);
    void farbeChangedByPop();
    void agoutiSelected(const QString &term);
    void einfarbigSelected(const QString &term);
    void solidSelected(const QString &term);
    void argenteSelected(const QString &term);
    void zeichnungsSelected(const QString &name);
    void tanfoxSelected(const QString &term);
    void multi_bei_Name();

signals:
    void changed();
    void favouriteRequested();

private:
    QWidget *selectionPage();
    QWidget *colourCodes();
    QWidget *multiColourRow(QWidget *parent);

    void selectionPicked(int group, const QString &term, const QString &code);
    void showMode(int id);

    QLineEdit *m_colourName = nullptr;
    AGenLineEdit *m_colourCode = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    QStackedWidget *m_colourStack = nullptr;
    QList<QComboBox *> m_groups; // agouti, self, argente, solid, pattern, tan/fox
    ColourBuilder *m_builder = nullptr;
    QCheckBox *m_yellowEnhancer = nullptr;
};
