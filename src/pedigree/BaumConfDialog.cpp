/*
 * Builds the pedigree design dialog from four ConfigBaumWidget pages in a tab widget. Each tab's
 * icon is drawn from the box style currently stored for that page. Pressing OK makes every page
 * save its design, then syncs the shared BaumDesign store once and closes the dialog.
 */
#include "BaumConfDialog.h"

#include "BaumDesign.h"
#include "BoxPreview.h"
#include "ConfigBaumWidget.h"
#include "DialogButtons.h"

#include <QTabWidget>
#include <QVBoxLayout>

BaumConfDialog::BaumConfDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Ahnen-Design..."));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setIconSize(QSize(38, 20));
    // Each kind selects the design keys at offset 12 × kind. The tab order Basis, Männchen,
    // Weibchen, Unbek. therefore reads offsets 0, 24, 12 and 36, the same offsets BaumWidget reads
    // for its base, male, non-male and unknown styles.
    const struct { int kind; const char *title; } tabs[] = {
        {0, QT_TR_NOOP("Basis")}, {2, QT_TR_NOOP("Männchen")}, {1, QT_TR_NOOP("Weibchen")}, {3, QT_TR_NOOP("Unbek.")}};
    for (int tab = 0; tab < 4; ++tab) {
        m_pages[tab] = new ConfigBaumWidget(m_tabs, tabs[tab].kind);
        m_tabs->addTab(m_pages[tab], boxStyleIcon(readBoxStyle(BaumDesign::instance(), 12 * tabs[tab].kind)),
                       tr(tabs[tab].title));
    }
    layout->addWidget(m_tabs);
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &BaumConfDialog::ok_pressed);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

void BaumConfDialog::ok_pressed()
{
    for (ConfigBaumWidget *page : m_pages)
        page->saveDesign();
    // Pages only write their keys; the store is synced once here, after all four have written.
    BaumDesign::instance().sync();
    accept();
}

#include "moc_BaumConfDialog.cpp"
