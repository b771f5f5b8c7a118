/*
 * Builds four tabs, each a ConfigAbstammWidget for one box kind of the chosen certificate design,
 * with the tab icon drawn from that design's stored box style. The pages hold their edits
 * themselves; nothing reaches the store until ok_pressed asks each page to save and then syncs the
 * design's store.
 */
#include "AbsBaumConfDialog.h"

#include "AbstammDesign.h"
#include "BoxPreview.h"
#include "ConfigAbstammWidget.h"
#include "DialogButtons.h"

#include <QTabWidget>
#include <QVBoxLayout>

AbsBaumConfDialog::AbsBaumConfDialog(QWidget *parent, int design)
    : QDialog(parent)
    , m_design(design)
{
    setWindowTitle(tr("Ahnen-Design..."));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setIconSize(QSize(38, 20));
    struct Tab { int kind; int base; const char *title; };
    // Design 0 gets kind 20 for its first tab and any other design gets kind 19; both use the
    // base-box keys (StyleB).
    const Tab tabs[] = {
        design == 0 ? Tab{20, AbstammDesign::StyleB, QT_TR_NOOP("Basis")}
                    : Tab{19, AbstammDesign::StyleB, QT_TR_NOOP("Verwandschaftsgrad")},
        {22, AbstammDesign::StyleM, QT_TR_NOOP("Männchen")},
        {21, AbstammDesign::StyleC, QT_TR_NOOP("Weibchen")},
        {23, AbstammDesign::StyleU, QT_TR_NOOP("Unbek.")},
    };
    for (int tab = 0; tab < 4; ++tab) {
        m_pages[tab] = new ConfigAbstammWidget(m_tabs, tabs[tab].kind, design);
        m_tabs->addTab(m_pages[tab], boxStyleIcon(readBoxStyle(AbstammDesign::ofDesign(design), tabs[tab].base)),
                       tr(tabs[tab].title));
    }
    layout->addWidget(m_tabs);
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &AbsBaumConfDialog::ok_pressed);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

void AbsBaumConfDialog::ok_pressed()
{
    // All four pages save before the single sync, so one accept writes the whole design together.
    for (ConfigAbstammWidget *page : m_pages)
        page->saveDesign();
    AbstammDesign::ofDesign(m_design).sync();
    accept();
}

#include "moc_AbsBaumConfDialog.cpp"
