#pragma once

#include <QFrame>
#include <QString>

class AGenLineEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

// The "Farbschlag basteln" page of the colour side: a base colour with the
// a-factor, marking, white-spotting and e[p] choices, each rewriting the
// colour name and colour code edits of the colour side.
class ColourBuilder : public QFrame
{
    Q_OBJECT

public:
    static const QString WhiteSuffix;

    explicit ColourBuilder(QWidget *parent);

    // The colour side's edits, made after this page.
    void attach(QLineEdit *name, AGenLineEdit *code);
    void addMultiColourRow(QWidget *row);
    // "Goldagouti" in the base-colour list.
    void presetNew();
    // Entering the page: no factor, white or marking, the base colour "Goldagouti".
    void reset();
    // The white-spotting and e[p] boxes follow a code typed into the colour code edit.
    void followCode(const QString &code);
    bool argenteFlag() const;
    QString removeZeichnung(QString colourName);

    void farbComboChanged(const QString &text);
    void addColorSelect(int id);
    void zeichSelected(const QString &marking);
    void weissChecked();
    void prozentweissChecked();
    void epChecked();

signals:
    void changed();
    // After a new base colour: the yellow enhancer is applied again.
    void baseColourChanged();

private:
    QString term(const QString &german) const; // the list-language term of a German term
    void setWhiteSpottingAllowed(bool allowed);
    void applyWhiteRule(QString &name);
    void undoFox(QString &code) const;

    QGridLayout *m_grid = nullptr;
    QLineEdit *m_colourName = nullptr;
    AGenLineEdit *m_colourCode = nullptr;
    QComboBox *m_baseColours = nullptr;
    QButtonGroup *m_aFactor = nullptr;
    QComboBox *m_markings = nullptr;
    QCheckBox *m_white = nullptr;
    QCheckBox *m_partWhite = nullptr;
    QCheckBox *m_ep = nullptr;
};
