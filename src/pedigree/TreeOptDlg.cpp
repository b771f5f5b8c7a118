/*
 * Shows the overview tree's three options as read from the program settings and writes them back
 * only when OK is pressed.
 */
#include "TreeOptDlg.h"

#include "DialogButtons.h"
#include "OvtLayout.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

TreeOptDlg::TreeOptDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Darstellungs-Einstellungen..."));
    const ProgramSettings &settings = ProgramSettings::instance();
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    m_hideFillers = new QCheckBox(tr("leere Platzhalter ausblenden"), this);
    // Stored as an integer; any nonzero value checks the box.
    m_hideFillers->setChecked(settings.readInt(SettingId::Checkgen) != 0);
    grid->addWidget(m_hideFillers, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Zahl der angezeigten Generationen in der Übersicht:"), this), 1, 0);
    m_generations = new QSpinBox(this);
    // The spin box is bound to the overview layout's limits and starts at its current setting.
    m_generations->setRange(OvtLayout::MinShown, OvtLayout::MaxShown);
    m_generations->setSingleStep(1);
    m_generations->setValue(OvtLayout::shownSetting());
    grid->addWidget(m_generations, 1, 1);
    m_noTips = new QCheckBox(tr("keine Tooltips (Datenfenster) für die Ahnen anzeigen"), this);
    m_noTips->setChecked(settings.readInt(SettingId::NoTreetips) != 0);
    grid->addWidget(m_noTips, 2, 0, 1, 2);
    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setLineWidth(1);
    grid->addWidget(line, 3, 0, 1, 2);
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &TreeOptDlg::ok_pressed);
    layout->addWidget(buttons);
}

void TreeOptDlg::ok_pressed()
{
    ProgramSettings &settings = ProgramSettings::instance();
    // Booleans are written as the strings 0 and 1, so the readInt calls in the constructor read
    // them back.
    settings.writeString(SettingId::Checkgen, QString::number(m_hideFillers->isChecked() ? 1 : 0));
    settings.writeString(SettingId::Stammdirect, QString::number(m_generations->value()));
    settings.writeString(SettingId::NoTreetips, QString::number(m_noTips->isChecked() ? 1 : 0));
    // Accepts only after all three settings are written.
    accept();
}

#include "moc_TreeOptDlg.cpp"
