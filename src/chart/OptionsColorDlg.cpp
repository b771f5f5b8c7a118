/*
 * A dialog with one colour button for the background and one for each series colour; each button's
 * id is its offset from the Background colour in the settings. A click opens the colour chooser at
 * the colour the dialog opened with. An accepted colour repaints the button, marks the dialog as
 * changed and is written straight into the settings.
 */
#include "OptionsColorDlg.h"

#include "ChartDialogs.h"
#include "ChartSettings.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Id 0 is the background and ids 1 to seriesColors are the series colours, so five series colours
// give six buttons.
constexpr int editableColors = 1 + ChartSettings::seriesColors;
} // namespace

OptionsColorDlg::OptionsColorDlg(QWidget *parent)
    : ChartOptionsDialog(parent), m_buttons(new QButtonGroup(this))
{
    setWindowTitle(tr("Einstellungen"));
    m_buttons->setExclusive(false);
    for (int id = 0; id < editableColors; ++id)
        m_opened.append(ChartSettings::instance().color(ChartSettings::Background + id));

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Hintergrund:")), 0, 0);
    grid->addWidget(makeButton(0), 0, 1);
    grid->addWidget(new QLabel(tr("Daten:")), 1, 0);
    // Each series button sits in row 1 at the column equal to its id, so the note below spans
    // exactly those columns starting at column 1.
    for (int id = 1; id < editableColors; ++id)
        grid->addWidget(makeButton(id), 1, id);
    grid->addWidget(new QLabel(tr("Die Farbzuweisung an weitere\nDatensätze erfolgt automatisch!")), 2, 1, 1,
                    ChartSettings::seriesColors);
    auto *group = new QGroupBox(tr("Farben:"));
    group->setLayout(grid);

    connect(m_buttons, &QButtonGroup::idClicked, this, &OptionsColorDlg::colorClicked);
    setPanel(group, QColor(210, 210, 210));
}

QPushButton *OptionsColorDlg::makeButton(int id)
{
    auto *button = new QPushButton;
    button->setMaximumSize(20, 20);
    showColor(button, m_opened.at(id));
    m_buttons->addButton(button, id);
    return button;
}

QPushButton *OptionsColorDlg::colorButton(int id) const
{
    return qobject_cast<QPushButton *>(m_buttons->button(id));
}

void OptionsColorDlg::showColor(QPushButton *button, const QColor &color)
{
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(color.name()));
}

void OptionsColorDlg::colorClicked(int id)
{
    // The slot is public, so ids outside the button range are ignored rather than indexing past
    // the stored colours.
    if (id < 0 || id >= editableColors)
        return;
    // The chooser starts from the colour the dialog opened with, even if another colour was picked
    // earlier in this dialog.
    const std::optional<QColor> chosen = ChartDialogs::chooseColor(m_opened.at(id), this);
    // A cancelled or invalid choice leaves the button, the changed flag and the settings
    // untouched.
    if (!chosen || !chosen->isValid())
        return;
    showColor(colorButton(id), *chosen);
    m_changed = true;
    ChartSettings::instance().setColor(ChartSettings::Background + id, *chosen);
}

#include "moc_OptionsColorDlg.cpp"
