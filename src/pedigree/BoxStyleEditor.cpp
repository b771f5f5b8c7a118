/*
 * Builds the editor page for one box style, whose twelve values sit under consecutive keys that
 * start at a base key in a design store. The constructor reads colours and font into working
 * copies, builds the grid of controls, sets the controls from the store, applies the gradient's
 * enabling once and connects the signals only after that, so loading stored values never runs the
 * slots. Each slot forwards its value to the preview when there is one, and colour and font
 * choices also repaint the swatches or the sample label. saveDesign writes the controls and the
 * working copies back under the same keys.
 */
#include "BoxStyleEditor.h"

#include "BoldLabel.h"
#include "BoxPreview.h"
#include "BoxStyleNames.h"
#include "ChartDialogs.h"
#include "DesignFont.h"
#include "DesignStore.h"
#include "IconButton.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
// Offsets added to the base key. With base 12, BoxDot (10) is key 22 and BoxFont (11) is key 23.
// Reordering the names changes the key that every read and write uses.
enum BoxStyleOffset {
    BoxShade, BoxRoundness, BoxThickness, BoxCol1, BoxCol2, BoxRCol, BoxTCol, BoxGradient, BoxGradPos, BoxPatt, BoxDot, BoxFont
};

// The combo is not editable, so its current index is always one of the listed items.
// setControlsFromStore and saveDesign treat that index as the stored integer.
QComboBox *boxStyleCombo(QWidget *parent, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->addItems(items);
    return combo;
}

// The swatch shows the window colour that paintSwatch puts into its palette; without
// autoFillBackground that colour would not be painted.
QLabel *boxStyleSwatch(QWidget *parent)
{
    auto *swatch = new QLabel(parent);
    swatch->setAutoFillBackground(true);
    swatch->setFrameStyle(QFrame::Box | QFrame::Raised);
    return swatch;
}
} // namespace

// The order of these calls matters. buildControls paints the swatches and the sample from the
// working copies, so those must be read first. grad_select has to see the stored gradient index to
// enable the right controls, and it also passes that index to the preview. Connecting last keeps
// the programmatic setValue and setChecked calls from reaching the slots.
BoxStyleEditor::BoxStyleEditor(QWidget *parent, const BoxStyleKeys &keys, BoxPreview *preview)
    : QFrame(parent)
    , m_keys(keys)
    , m_preview(preview)
{
    readWorkingCopies();
    buildControls();
    setControlsFromStore();
    grad_select(m_gradient->currentIndex());
    connectControls();
}

// Without a store, the colours, the font and its text keep their default values. The raw font text
// is kept beside the parsed font so saveDesign can write it back unchanged.
void BoxStyleEditor::readWorkingCopies()
{
    if (!m_keys.store)
        return;
    const DesignStore &store = *m_keys.store;
    m_colour1 = store.color(m_keys.base + BoxCol1);
    m_colour2 = store.color(m_keys.base + BoxCol2);
    m_frameColour = store.color(m_keys.base + BoxRCol);
    m_textColour = store.color(m_keys.base + BoxTCol);
    m_fontText = store.stringValue(m_keys.base + BoxFont);
    m_font = DesignFont::parse(m_fontText).toQFont();
}

// Puts the caption in column 1, the swatch in column 2 and the picker button in column 3 of the
// given row. The swatch is handed back through the out-pointer, and the button is returned for
// connectControls.
QPushButton *BoxStyleEditor::addColourRow(QGridLayout *grid, int row, const QString &caption, QLabel **swatch)
{
    grid->addWidget(new QLabel(caption, this), row, 1);
    *swatch = boxStyleSwatch(this);
    grid->addWidget(*swatch, row, 2);
    QPushButton *button = IconButton::push(this, themeIcon("color-picker", QStyle::SP_DialogResetButton), 16, QString(),
                                           20);
    grid->addWidget(button, row, 3);
    return button;
}

// Column 0 holds the section headings, column 1 the captions and columns 2-4 the controls, while
// separators span six columns. Roundness accepts 0-100 and frame thickness 0-10.
void BoxStyleEditor::buildControls()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(BoldLabel::create(tr("Geometrie:"), this), 0, 0);
    m_rounded = new QCheckBox(tr("abgerundete Ecken"), this);
    grid->addWidget(m_rounded, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Rundung:"), this), 1, 1);
    m_roundness = new QSpinBox(this);
    m_roundness->setRange(0, 100);
    grid->addWidget(m_roundness, 1, 2, 1, 3);
    grid->addWidget(SunkenLine::create(this), 2, 0, 1, 6);

    grid->addWidget(BoldLabel::create(tr("Hintergrund:"), this), 3, 0);
    grid->addWidget(new QLabel(tr("Farbverlauf:"), this), 3, 1);
    m_gradient = boxStyleCombo(this, {tr("kein"), tr("linear"), tr("radial")});
    grid->addWidget(m_gradient, 3, 2, 1, 3);
    m_colour1Button = addColourRow(grid, 4, tr("1. Farbe:"), &m_swatch1);
    m_colour2Button = addColourRow(grid, 5, tr("2. Farbe:"), &m_swatch2);
    grid->addWidget(new QLabel(tr("Richtung:"), this), 6, 1);
    m_direction = boxStyleCombo(this, {tr("links/rechts"), tr("oben/unten")});
    grid->addWidget(m_direction, 6, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Farbdichte:"), this), 7, 1);
    m_pattern = boxStyleCombo(this, QStringList(brushPatternNames.begin(), brushPatternNames.end()));
    grid->addWidget(m_pattern, 7, 2, 1, 3);
    grid->addWidget(SunkenLine::create(this), 8, 0, 1, 6);

    grid->addWidget(BoldLabel::create(tr("Rahmen:"), this), 9, 0);
    m_frameButton = addColourRow(grid, 9, tr("Farbe:"), &m_frameSwatch);
    grid->addWidget(new QLabel(tr("Stärke:"), this), 10, 1);
    m_thickness = new QSpinBox(this);
    m_thickness->setRange(0, 10);
    grid->addWidget(m_thickness, 10, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Linie:"), this), 11, 1);
    m_line = boxStyleCombo(this, QStringList(penStyleNames.begin(), penStyleNames.end()));
    grid->addWidget(m_line, 11, 2, 1, 3);
    grid->addWidget(SunkenLine::create(this), 12, 0, 1, 6);

    grid->addWidget(BoldLabel::create(tr("Schrift:"), this), 13, 0);
    grid->addWidget(new QLabel(tr("Farbe/Art:"), this), 13, 1);
    m_sample = new QLabel(QStringLiteral("aBc"), this);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setAutoFillBackground(true);
    m_sample->setFrameStyle(QFrame::Box | QFrame::Raised);
    m_text = new QLineEdit(this);
    m_text->setMaximumWidth(70);
    // A valid textKey gives cell (13,2) to the text field; otherwise the font sample gets it. The
    // other widget is still created but hidden, so both pointers stay usable for the accessors and
    // for paintSample.
    const bool hasText = m_keys.textKey >= 0;
    if (hasText && m_keys.store)
        m_text->setText(m_keys.store->stringValue(m_keys.textKey));
    grid->addWidget(hasText ? static_cast<QWidget *>(m_text) : m_sample, 13, 2);
    (hasText ? static_cast<QWidget *>(m_sample) : m_text)->hide();
    m_textColourButton = IconButton::push(this, themeIcon("color-picker", QStyle::SP_DialogResetButton), 16, QString(),
                                          20);
    grid->addWidget(m_textColourButton, 13, 3);
    m_fontButton = IconButton::push(this, themeIcon("preferences-desktop-font", QStyle::SP_FileDialogDetailedView), 16,
                                    QString(), 20);
    grid->addWidget(m_fontButton, 13, 4);
    m_orientationLabel = new QLabel(tr("Orientierung:"), this);
    grid->addWidget(m_orientationLabel, 14, 1);
    m_orientation = boxStyleCombo(this, {tr("links"), tr("rechts"), tr("zentriert")});
    grid->addWidget(m_orientation, 14, 2, 1, 3);

    // Adding the preview to the grid places it inside this page; title kinds pass no preview and
    // get no preview row.
    if (m_preview) {
        grid->addWidget(BoldLabel::create(tr("Vorschau:"), this), 15, 0);
        grid->addWidget(m_preview, 16, 1, 1, 4, Qt::AlignRight);
    }
    paintSwatch(m_swatch1, m_colour1);
    paintSwatch(m_swatch2, m_colour2);
    paintSwatch(m_frameSwatch, m_frameColour);
    paintSample();
}

// Each combo index and spin value comes straight from the stored integer. QSpinBox clamps to its
// range, so a stored thickness of 15 shows as 10 and saveDesign later writes 10.
void BoxStyleEditor::setControlsFromStore()
{
    if (!m_keys.store)
        return;
    const DesignStore &store = *m_keys.store;
    const int o = m_keys.base;
    m_line->setCurrentIndex(store.intValue(o + BoxDot));
    m_thickness->setValue(store.intValue(o + BoxThickness));
    m_pattern->setCurrentIndex(store.intValue(o + BoxPatt));
    m_direction->setCurrentIndex(store.intValue(o + BoxGradPos));
    m_gradient->setCurrentIndex(store.intValue(o + BoxGradient));
    m_roundness->setValue(store.intValue(o + BoxRoundness));
    m_rounded->setChecked(store.intValue(o + BoxShade) != 0);
    if (m_keys.alignKey >= 0)
        m_orientation->setCurrentIndex(store.intValue(m_keys.alignKey));
    // The signals are not connected yet, so setChecked did not run shade_select; the roundness box
    // is enabled here by hand.
    m_roundness->setEnabled(m_rounded->isChecked());
}

// Combos use activated, which fires only on a user choice and not on setCurrentIndex. Spin boxes
// and the check box also fire on programmatic changes, but they are connected only after loading.
void BoxStyleEditor::connectControls()
{
    connect(m_rounded, &QCheckBox::stateChanged, this, &BoxStyleEditor::shade_select);
    connect(m_roundness, &QSpinBox::valueChanged, this, &BoxStyleEditor::setRound);
    connect(m_gradient, &QComboBox::activated, this, &BoxStyleEditor::grad_select);
    connect(m_direction, &QComboBox::activated, this, &BoxStyleEditor::pos_select);
    connect(m_pattern, &QComboBox::activated, this, &BoxStyleEditor::patt_select);
    connect(m_line, &QComboBox::activated, this, &BoxStyleEditor::dot_select);
    connect(m_thickness, &QSpinBox::valueChanged, this, &BoxStyleEditor::setThick);
    connect(m_colour1Button, &QPushButton::clicked, this, &BoxStyleEditor::bg1Clicked);
    connect(m_colour2Button, &QPushButton::clicked, this, &BoxStyleEditor::bg2Clicked);
    connect(m_frameButton, &QPushButton::clicked, this, &BoxStyleEditor::changesRAHColor);
    connect(m_textColourButton, &QPushButton::clicked, this, &BoxStyleEditor::changesFONTColor);
    connect(m_fontButton, &QPushButton::clicked, this, &BoxStyleEditor::changesFONTArt);
    // The text field is connected only when it is the visible one, that is, when the style has a
    // text key.
    if (m_keys.textKey >= 0)
        connect(m_text, &QLineEdit::textChanged, this, &BoxStyleEditor::theTextChanged);
}

// Shows or hides the orientation label and combo together.
void BoxStyleEditor::showOrientation(bool shown)
{
    m_orientationLabel->setVisible(shown);
    m_orientation->setVisible(shown);
}

void BoxStyleEditor::paintSwatch(QLabel *swatch, const QColor &colour)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
}

// Sets both the Text and the WindowText roles to the text colour, and applies the working font to
// the sample label.
void BoxStyleEditor::paintSample()
{
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Text, m_textColour);
    palette.setColor(QPalette::WindowText, m_textColour);
    m_sample->setPalette(palette);
    m_sample->setFont(m_font);
}

// state is a Qt::CheckState value (0 unchecked, 2 checked). It enables the roundness box only when
// nonzero and is passed unchanged to the preview together with the current roundness.
void BoxStyleEditor::shade_select(int state)
{
    m_roundness->setEnabled(state != 0);
    if (m_preview)
        m_preview->setShape(state, m_roundness->value());
}

void BoxStyleEditor::setRound(int roundness)
{
    if (m_preview)
        m_preview->setRound(roundness);
}

// Index 0 means no gradient: direction and the second colour are disabled and the density pattern
// is enabled. Linear (1) and radial (2) reverse this.
void BoxStyleEditor::grad_select(int index)
{
    const bool gradient = index != 0;
    m_direction->setEnabled(gradient);
    m_colour2Button->setEnabled(gradient);
    m_pattern->setEnabled(!gradient);
    if (m_preview)
        m_preview->setGradient(index);
}

void BoxStyleEditor::pos_select(int index)
{
    if (m_preview)
        m_preview->setGradPos(index);
}

void BoxStyleEditor::patt_select(int index)
{
    if (m_preview)
        m_preview->setDensity(index);
}

void BoxStyleEditor::dot_select(int index)
{
    if (m_preview)
        m_preview->setPenLine(index);
}

// The orientation is read when the page saves; a preview that aligns its
// text takes it over in a subclass.
void BoxStyleEditor::align_select(int) {}

void BoxStyleEditor::setThick(int width)
{
    if (m_preview)
        m_preview->setPenWidth(width);
}

// True when the user chose a colour; a cancelled choice keeps the old one.
bool BoxStyleEditor::chooseColour(QColor &colour)
{
    const std::optional<QColor> chosen = ChartDialogs::chooseColor(colour, this);
    // A missing result or an invalid colour returns false and leaves colour untouched, so the
    // caller repaints nothing.
    if (!chosen || !chosen->isValid())
        return false;
    colour = *chosen;
    return true;
}

// The preview always receives both fill colours as a pair, so the second colour is sent along
// unchanged.
void BoxStyleEditor::bg1Clicked()
{
    if (!chooseColour(m_colour1))
        return;
    paintSwatch(m_swatch1, m_colour1);
    if (m_preview)
        m_preview->setFillGradient(m_colour1, m_colour2);
}

void BoxStyleEditor::bg2Clicked()
{
    if (!chooseColour(m_colour2))
        return;
    paintSwatch(m_swatch2, m_colour2);
    if (m_preview)
        m_preview->setFillGradient(m_colour1, m_colour2);
}

void BoxStyleEditor::changesRAHColor()
{
    if (!chooseColour(m_frameColour))
        return;
    paintSwatch(m_frameSwatch, m_frameColour);
    if (m_preview)
        m_preview->setPenColor(m_frameColour);
}

// The text colour drives both the sample label and the preview's font colour.
void BoxStyleEditor::changesFONTColor()
{
    if (!chooseColour(m_textColour))
        return;
    paintSample();
    if (m_preview)
        m_preview->setFontColor(m_textColour);
}

// Setting m_fontChosen makes saveDesign write this font instead of the stored font text.
void BoxStyleEditor::changesFONTArt()
{
    const std::optional<QFont> chosen = ChartDialogs::chooseFont(m_font, this);
    if (!chosen)
        return;
    m_font = *chosen;
    m_fontChosen = true;
    paintSample();
    if (m_preview)
        m_preview->setTheFont(m_font);
}

void BoxStyleEditor::theTextChanged(const QString &text)
{
    if (m_preview)
        m_preview->setTheText(text);
}

// Colours are stored as QColor::name() strings in #rrggbb form, so any alpha is not stored. The
// text and alignment keys are written only when they are set, that is, not negative. Nothing is
// written without a store.
void BoxStyleEditor::saveDesign()
{
    if (!m_keys.store)
        return;
    DesignStore &store = *m_keys.store;
    const int o = m_keys.base;
    store.setInt(o + BoxRoundness, m_roundness->value());
    store.setInt(o + BoxShade, m_rounded->isChecked() ? 1 : 0);
    store.setInt(o + BoxThickness, m_thickness->value());
    store.setString(o + BoxCol1, m_colour1.name());
    store.setString(o + BoxCol2, m_colour2.name());
    store.setString(o + BoxRCol, m_frameColour.name());
    store.setString(o + BoxTCol, m_textColour.name());
    store.setInt(o + BoxGradient, m_gradient->currentIndex());
    store.setInt(o + BoxGradPos, m_direction->currentIndex());
    store.setInt(o + BoxPatt, m_pattern->currentIndex());
    store.setInt(o + BoxDot, m_line->currentIndex());
    // A family that is not installed here stays as stored until a font is chosen.
    store.setString(o + BoxFont, m_fontChosen ? DesignFont::fromQFont(m_font).toText() : m_fontText);
    if (m_keys.textKey >= 0)
        store.setString(m_keys.textKey, m_text->text());
    if (m_keys.alignKey >= 0)
        store.setInt(m_keys.alignKey, m_orientation->currentIndex());
}

#include "moc_BoxStyleEditor.cpp"
