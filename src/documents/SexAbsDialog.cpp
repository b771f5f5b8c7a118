/*
 * Edits how a certificate design marks each animal's sex. The constructor reads the current values
 * from the design's store and builds three framed groups of choices. It then sets which frames are
 * enabled or visible and connects the slots. The slots only keep the chosen ids and colour in
 * members. ok_pressed alone writes them back, along with the checkbox and both combo indexes, and
 * syncs the store, so nothing reaches the store unless OK is pressed.
 */
#include "SexAbsDialog.h"

#include "AbstammDesign.h"
#include "ChartDialogs.h"
#include "DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The buttons of a group one below the other, ids in order; the stored id is checked.
void addSexAbsChoices(QButtonGroup *group, QGridLayout *grid, int firstRow, int span, const QStringList &texts,
                      int checkedId)
{
    // Each button's id is its index in texts, and that id is what the slots receive and ok_pressed
    // stores. A stored id outside the list leaves no button checked.
    for (int id = 0; id < texts.size(); ++id) {
        auto *radio = new QRadioButton(texts.at(id), grid->parentWidget());
        group->addButton(radio, id);
        // span lets a choice stretch over both columns of the symbol frame, whose lower rows hold
        // two widgets side by side.
        grid->addWidget(radio, firstRow + id, 0, 1, span);
        radio->setChecked(id == checkedId);
    }
}

} // namespace

SexAbsDialog::SexAbsDialog(QWidget *parent, int design)
    : QDialog(parent)
    , m_design(AbstammDesign::ofDialogCode(design))
    , m_position(m_design.intValue(AbstammDesign::SexPosition))
    , m_kind(m_design.intValue(AbstammDesign::SexForm))
    , m_corner(m_design.intValue(AbstammDesign::SymbolCorner))
    , m_colour(m_design.color(AbstammDesign::SymbolColour))
{
    setWindowTitle(tr("Zusatzanzeige: Geschlecht"));
    auto *grid = new QGridLayout(this);
    m_shown = new QCheckBox(tr("Geschlecht anzeigen"), this);
    m_shown->setChecked(m_design.intValue(AbstammDesign::SexShown) != 0);
    grid->addWidget(m_shown, 0, 0);
    // The frames must exist before setSex and setAnzeige run below, because both dereference the
    // frame pointers.
    grid->addWidget(buildKindFrame(), 1, 0);
    grid->addWidget(buildPositionFrame(), 1, 1);
    grid->addWidget(buildSymbolFrame(), 2, 0);
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &SexAbsDialog::ok_pressed);
    grid->addWidget(buttons, 3, 0, 1, 2);

    // These two calls give the frames their starting state once; later changes arrive through the
    // connections. The state argument is unused, since setSex reads the checkbox itself.
    setSex(m_shown->checkState());
    setAnzeige(m_kind);
    connect(m_shown, &QCheckBox::stateChanged, this, &SexAbsDialog::setSex);
    // idClicked fires on clicks, not on the setChecked calls made while building, so the members
    // change only when the user clicks.
    connect(m_kinds, &QButtonGroup::idClicked, this, &SexAbsDialog::setAnzeige);
    connect(m_corners, &QButtonGroup::idClicked, this, &SexAbsDialog::setSymPos);
    connect(m_positions, &QButtonGroup::idClicked, this, &SexAbsDialog::setPosition);
}

QFrame *SexAbsDialog::buildKindFrame()
{
    m_kindFrame = new QFrame(this);
    m_kindFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *grid = new QGridLayout(m_kindFrame);
    m_kinds = new QButtonGroup(this);
    addSexAbsChoices(m_kinds, grid, 0, 1,
                     {tr("Anzeige: 0/1 vs. 1/0"), tr("Anzeige: weiblich vs. männlich"), tr("Anzeige: Symbol")}, m_kind);
    return m_kindFrame;
}

QFrame *SexAbsDialog::buildPositionFrame()
{
    m_positionFrame = new QFrame(this);
    m_positionFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *grid = new QGridLayout(m_positionFrame);
    grid->addWidget(new QLabel(tr("Positionierung:"), m_positionFrame), 0, 0);
    m_positions = new QButtonGroup(this);
    addSexAbsChoices(m_positions, grid, 1, 1, {tr("hinter NAME"), tr("hinter GEBURTSDATUM")}, m_position);
    return m_positionFrame;
}

QFrame *SexAbsDialog::buildSymbolFrame()
{
    m_symbolFrame = new QFrame(this);
    m_symbolFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *grid = new QGridLayout(m_symbolFrame);
    m_corners = new QButtonGroup(this);
    addSexAbsChoices(m_corners, grid, 0, 2, {tr("Position: rechts oben"), tr("Position: links oben")}, m_corner);
    m_swatch = new QLabel(m_symbolFrame);
    m_swatch->setFrameStyle(QFrame::Box | QFrame::Raised);
    m_swatch->setAutoFillBackground(true);
    grid->addWidget(m_swatch, 2, 0);
    auto *colour = new QPushButton(tr("Farbe"), m_symbolFrame);
    connect(colour, &QPushButton::clicked, this, &SexAbsDialog::setSymFarbe);
    grid->addWidget(colour, 2, 1);
    grid->addWidget(new QLabel(tr("Größe:"), m_symbolFrame), 3, 0);
    m_size = new QComboBox(m_symbolFrame);
    m_size->addItems({tr("klein"), tr("groß")});
    // The stored size and line strength are used directly as combo indexes: 0 is "klein" or "1",
    // and 1 is "groß" or "2".
    m_size->setCurrentIndex(m_design.intValue(AbstammDesign::SymbolSize));
    grid->addWidget(m_size, 3, 1);
    grid->addWidget(new QLabel(tr("Linienstärke:"), m_symbolFrame), 4, 0);
    m_strength = new QComboBox(m_symbolFrame);
    m_strength->addItems({QStringLiteral("1"), QStringLiteral("2")});
    m_strength->setCurrentIndex(m_design.intValue(AbstammDesign::SymbolStrength));
    grid->addWidget(m_strength, 4, 1);
    showColour();
    return m_symbolFrame;
}

void SexAbsDialog::showColour()
{
    QPalette palette = m_swatch->palette();
    // The swatch shows the colour through its Window role, which autoFillBackground paints.
    palette.setColor(QPalette::All, QPalette::Window, m_colour);
    m_swatch->setPalette(palette);
}

void SexAbsDialog::setSex(int)
{
    const bool shown = m_shown->isChecked();
    // Unticking disables only the kind and position frames. The symbol frame's state follows the
    // kind alone.
    m_positionFrame->setEnabled(shown);
    m_kindFrame->setEnabled(shown);
}

void SexAbsDialog::setAnzeige(int id)
{
    m_kind = id;
    // Any kind other than the symbol both disables and hides the symbol frame.
    m_symbolFrame->setEnabled(id == 2);
    m_symbolFrame->setVisible(id == 2);
}

void SexAbsDialog::setPosition(int id) { m_position = id; }

void SexAbsDialog::setSymPos(int id) { m_corner = id; }

void SexAbsDialog::setSymFarbe()
{
    // If no colour is chosen, the optional is empty and the previous colour and swatch stay.
    if (const std::optional<QColor> chosen = ChartDialogs::chooseColor(m_colour, this)) {
        m_colour = *chosen;
        showColour();
    }
}

void SexAbsDialog::ok_pressed()
{
    // The checkbox is stored as 1 or 0, which matches the constructor's != 0 test.
    m_design.setInt(AbstammDesign::SexShown, m_shown->isChecked() ? 1 : 0);
    m_design.setInt(AbstammDesign::SexPosition, m_position);
    m_design.setInt(AbstammDesign::SexForm, m_kind);
    m_design.setInt(AbstammDesign::SymbolCorner, m_corner);
    m_design.setInt(AbstammDesign::SymbolStrength, m_strength->currentIndex());
    m_design.setInt(AbstammDesign::SymbolSize, m_size->currentIndex());
    // The colour is stored as its name string in #rrggbb form.
    m_design.setString(AbstammDesign::SymbolColour, m_colour.name());
    m_design.sync();
    accept();
}

#include "moc_SexAbsDialog.cpp"
