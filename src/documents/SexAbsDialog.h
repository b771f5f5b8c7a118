/*
 * Declares the sex-marking dialog. Its accessors expose the widgets and button groups, and its
 * slots are public, so they can be called directly as well as through the connections.
 */
#pragma once

#include <QColor>
#include <QDialog>

class AbstammDesign;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

// "Zusatzanzeige: Geschlecht": whether and how a certificate design marks each
// animal's sex (1/0 notation, word or drawn symbol) and where the mark stands.
class SexAbsDialog : public QDialog
{
    Q_OBJECT

public:
    SexAbsDialog(QWidget *parent, int design);

    // The constructor sets every one of these pointers, so none is null once it returns.
    QCheckBox *shownBox() const { return m_shown; }
    QFrame *kindFrame() const { return m_kindFrame; }
    QFrame *positionFrame() const { return m_positionFrame; }
    QFrame *symbolFrame() const { return m_symbolFrame; }
    QButtonGroup *kinds() const { return m_kinds; }
    QButtonGroup *positions() const { return m_positions; }
    QButtonGroup *corners() const { return m_corners; }
    QComboBox *sizeBox() const { return m_size; }
    QComboBox *strengthBox() const { return m_strength; }
    QLabel *swatch() const { return m_swatch; }

public slots:
    void setSex(int state);
    void setAnzeige(int id);
    void setPosition(int id);
    void setSymFarbe();
    void setSymPos(int id);
    void ok_pressed();

private:
    QFrame *buildKindFrame();
    QFrame *buildPositionFrame();
    QFrame *buildSymbolFrame();
    void showColour();

    // This must stay declared before m_position, m_kind, m_corner and m_colour, because members
    // are initialised in declaration order and their initialisers read from it.
    AbstammDesign &m_design;
    // These hold the user's choices until ok_pressed writes them; they start as the stored values.
    int m_position;
    int m_kind;
    int m_corner;
    QColor m_colour;
    QCheckBox *m_shown = nullptr;
    QFrame *m_kindFrame = nullptr;
    QFrame *m_positionFrame = nullptr;
    QFrame *m_symbolFrame = nullptr;
    QButtonGroup *m_kinds = nullptr;
    QButtonGroup *m_positions = nullptr;
    QButtonGroup *m_corners = nullptr;
    QLabel *m_swatch = nullptr;
    QComboBox *m_size = nullptr;
    QComboBox *m_strength = nullptr;
};
