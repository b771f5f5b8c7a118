#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class BoxPreview;
class DesignStore;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Where an editor page's box style lives: the twelve keys from base on, and
// for some styles the text of unknown ancestors and the text alignment. A page
// without a store reads and writes nothing.
struct BoxStyleKeys
{
    DesignStore *store = nullptr;
    int base = 0;
    int textKey = -1;
    int alignKey = -1;
};

// The editor page of one box style: outline, background, frame and font, with
// an optional live preview. The controls and the working copies carry the
// values; nothing reaches the store before saveDesign().
class BoxStyleEditor : public QFrame
{
    Q_OBJECT

public:
    // Writes the page's values under its keys; the owning dialog syncs the store.
    void saveDesign();

    QCheckBox *roundedBox() const { return m_rounded; }
    QSpinBox *roundnessBox() const { return m_roundness; }
    QSpinBox *thicknessBox() const { return m_thickness; }
    QComboBox *gradientBox() const { return m_gradient; }
    QComboBox *directionBox() const { return m_direction; }
    QComboBox *patternBox() const { return m_pattern; }
    QComboBox *lineBox() const { return m_line; }
    QComboBox *orientationBox() const { return m_orientation; }
    QPushButton *colour1Button() const { return m_colour1Button; }
    QPushButton *colour2Button() const { return m_colour2Button; }
    QPushButton *frameColourButton() const { return m_frameButton; }
    QPushButton *textColourButton() const { return m_textColourButton; }
    QPushButton *fontButton() const { return m_fontButton; }
    QLabel *fontSample() const { return m_sample; }
    QLineEdit *textField() const { return m_text; }
    BoxPreview *preview() const { return m_preview; }
    const QColor &colour1() const { return m_colour1; }
    const QColor &colour2() const { return m_colour2; }
    const QFont &designFont() const { return m_font; }

public slots:
    void shade_select(int state);
    void grad_select(int index);
    void pos_select(int index);
    void patt_select(int index);
    void dot_select(int index);
    virtual void align_select(int index);
    void bg1Clicked();
    void bg2Clicked();
    void changesRAHColor();
    void changesFONTColor();
    void changesFONTArt();
    void setThick(int width);
    void setRound(int roundness);
    void theTextChanged(const QString &text);

protected:
    // The preview may be null (title bars and breeder blocks preview elsewhere);
    // the page takes it over. The text field stands in for the font sample
    // where the style has a text of its own.
    BoxStyleEditor(QWidget *parent, const BoxStyleKeys &keys, BoxPreview *preview);

    void showOrientation(bool shown);

private:
    void readWorkingCopies();
    void buildControls();
    QPushButton *addColourRow(QGridLayout *grid, int row, const QString &caption, QLabel **swatch);
    void setControlsFromStore();
    void connectControls();
    bool chooseColour(QColor &colour);
    static void paintSwatch(QLabel *swatch, const QColor &colour);
    void paintSample();

    BoxStyleKeys m_keys;
    BoxPreview *m_preview;
    QColor m_colour1;
    QColor m_colour2;
    QColor m_frameColour;
    QColor m_textColour;
    QFont m_font;
    QString m_fontText;       // as stored; written back unless a font was chosen
    bool m_fontChosen = false;

    QCheckBox *m_rounded = nullptr;
    QSpinBox *m_roundness = nullptr;
    QSpinBox *m_thickness = nullptr;
    QComboBox *m_gradient = nullptr;
    QComboBox *m_direction = nullptr;
    QComboBox *m_pattern = nullptr;
    QComboBox *m_line = nullptr;
    QComboBox *m_orientation = nullptr;
    QLabel *m_orientationLabel = nullptr;
    QLabel *m_swatch1 = nullptr;
    QLabel *m_swatch2 = nullptr;
    QLabel *m_frameSwatch = nullptr;
    QPushButton *m_colour1Button = nullptr;
    QPushButton *m_colour2Button = nullptr;
    QPushButton *m_frameButton = nullptr;
    QPushButton *m_textColourButton = nullptr;
    QPushButton *m_fontButton = nullptr;
    QLabel *m_sample = nullptr;
    QLineEdit *m_text = nullptr;
};
