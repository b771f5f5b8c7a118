/*
 * Builds the order book. Every page goes into the tab row first through addPage; setTab then swaps
 * each built tab in at its page, enables it and tells the offer and request tabs which jump
 * targets exist. Tabs load lazily: raiseTheWidget loads a tab when its page becomes current and
 * the tab is not yet marked as loaded. The tabs' signals end in three kinds of slot: two raise the
 * requests page or the buyers page and select a row there, and the third stores an animal's key
 * and closes the book so the caller can go to that animal.
 */
#include "AuftragsDlg.h"

#include "AAWidget.h"
#include "AngebotWidget.h"
#include "AppFonts.h"
#include "DialogButtons.h"
#include "NachfrageWidget.h"
#include "QuestWidget.h"
#include "ResWidget.h"
#include "SalesPictures.h"
#include "WaitCursor.h"
#include "WegWidget.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using P = AuftragsPages;

AuftragsDlg::AuftragsDlg(QWidget *parent) : QDialog(parent)
{
    // The wait cursor lasts for the whole constructor, while every tab widget is created.
    const WaitCursor busy;
    setWindowTitle(tr("Das Auftragsbuch"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setIconSize(QSize(32, 32));
    // Only the tab texts are bold: a font set on the tab widget would reach every page.
    m_tabs->tabBar()->setFont(boldFont());
    m_angebot = new AngebotWidget(m_tabs);
    m_nachfrage = new NachfrageWidget(m_tabs);
    m_quest = new QuestWidget(m_tabs);
    // Pages are added in enum order, so each page value equals its tab index, which addPage and
    // setTab rely on; the three pages without a widget of their own get an empty placeholder that
    // setTab later deletes.
    for (int page = 0; page < P::PageCount; ++page)
        addPage(P::Page(page), page == P::Abgabetiere ? static_cast<QWidget *>(m_angebot)
                               : page == P::Anfragen  ? static_cast<QWidget *>(m_nachfrage)
                               : page == P::Info      ? static_cast<QWidget *>(m_quest)
                                                      : new QWidget(m_tabs));
    // m_angebot already sits at its page, so setTab only enables and records it; m_angebot must
    // exist before the first setTab, which calls it.
    setTab(P::Abgabetiere, m_angebot);
    setTab(P::Anfragen, m_nachfrage);
    auto *reservations = new ResWidget(m_tabs);
    setTab(P::Reservierungen, reservations);
    connectReservierungen(reservations);
    auto *buyers = new AAWidget(m_tabs);
    setTab(P::Abnehmer, buyers);
    connect(buyers, &AAWidget::openTier, this, &AuftragsDlg::gotoJungtier);
    connect(buyers, &AAWidget::openAnfse, this, &AuftragsDlg::openAnfrageByID);
    auto *handOvers = new WegWidget(m_tabs);
    setTab(P::Abgaben, handOvers);
    connect(handOvers, &WegWidget::goToJungTier, this, &AuftragsDlg::gotoJungtier);
    connect(handOvers, &WegWidget::showTheAbnehmer, this, &AuftragsDlg::showAAWAbnehmer);
    layout->addWidget(m_tabs);

    auto *buttons = new DialogButtons(this);
    buttons->addLeft(new QLabel(tr("Alle Funktionen sind über einen Klick mit der rechten Maustaste auf die "
                                   "Listeneinträge zugänglich!"),
                                buttons));
    QPushButton *close = buttons->addButton(tr("&Auftragsbuch schließen"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);

    // This is connected only after all tabs are placed, so building the row does not load any tab.
    connect(m_tabs, &QTabWidget::currentChanged, this, &AuftragsDlg::raiseTheWidget);
    connectAngebot();
    connectNachfrage();
}

// Every page stands in the row from the start; one whose tab is not built yet stays disabled.
void AuftragsDlg::addPage(P::Page page, QWidget *widget)
{
    widget->setFont(appFont());
    m_tabs->addTab(widget, SalesPictures::picture(P::picture(page)), P::title(page));
    m_tabs->setTabToolTip(page, P::description(page));
    // Only the Info page is enabled at first; setTab enables the others.
    m_tabs->setTabEnabled(page, page == P::Info);
}

NachfrageWidget *AuftragsDlg::nachfrageWidget() const { return m_nachfrage; }

void AuftragsDlg::setTab(P::Page page, AuftragsTab *tab)
{
    // m_tab has one slot for each page before Info, so Info and any later page are refused here.
    if (page >= P::Info)
        return;
    QWidget *before = m_tabs->widget(page);
    if (before != tab) {
        tab->setFont(appFont());
        // Signals are blocked during the swap, since removing and inserting a tab can change the
        // current index and would reach raiseTheWidget on a half-built row.
        m_tabs->blockSignals(true);
        m_tabs->removeTab(page);
        m_tabs->insertTab(page, tab, SalesPictures::picture(P::picture(page)), P::title(page));
        m_tabs->setTabToolTip(page, P::description(page));
        m_tabs->blockSignals(false);
        // The old widget, whether a placeholder or a tab this one replaces, is deleted;
        // m_nachfrage is a QPointer, so it turns null if it was the widget deleted.
        delete before;
    }
    m_tabs->setTabEnabled(page, true);
    m_tab[page] = tab;
    // The jump targets are recomputed on each call, so they follow whichever pages have tabs at
    // the moment.
    m_angebot->setJumpTargets(m_tab[P::Anfragen] != nullptr, m_tab[P::Abnehmer] != nullptr);
    if (m_nachfrage)
        m_nachfrage->setBuyersTab(m_tab[P::Abnehmer] != nullptr);
}

void AuftragsDlg::connectAngebot()
{
    connect(m_angebot, &AngebotWidget::enterJungel, this, &AuftragsDlg::gotoJungtier);
    connect(m_angebot, &AngebotWidget::openAnfrage, this, &AuftragsDlg::openAnfrageByID);
    connect(m_angebot, &AngebotWidget::showTheAbnehmer, this, &AuftragsDlg::showAAWAbnehmer);
}

void AuftragsDlg::connectNachfrage()
{
    connect(m_nachfrage, &NachfrageWidget::enterJungel, this, &AuftragsDlg::gotoJungtier);
    connect(m_nachfrage, &NachfrageWidget::showTheAbnehmer, this, &AuftragsDlg::showAAWAbnehmer);
}

void AuftragsDlg::connectReservierungen(ResWidget *reservations)
{
    connect(reservations, &ResWidget::openTier, this, &AuftragsDlg::gotoJungtier);
    connect(reservations, &ResWidget::openAnf, this, &AuftragsDlg::openAnfrageByID);
    connect(reservations, &ResWidget::showTheAbnehmer, this, &AuftragsDlg::showAAWAbnehmer);
}

void AuftragsDlg::raiseTheWidget(int index)
{
    // Only pages after Abgabetiere and before Info that have a tab are handled here, and a nested
    // call made during a raise returns at once.
    if (index <= P::Abgabetiere || index >= P::Info || !m_tab[index] || m_raising)
        return;
    // Making the tab current comes back here through the tab widget's signal.
    const QScopedValueRollback raising(m_raising, true);
    if (!m_tab[index]->isLoaded())
        m_tab[index]->load();
    // After a user's click the index is already current and this changes nothing; when called from
    // openAnfrageByID or showAAWAbnehmer it switches the page.
    m_tabs->setCurrentIndex(index);
}

void AuftragsDlg::openAnfrageByID(const QString &requestId)
{
    raiseTheWidget(P::Anfragen);
    // The request is selected only if the Anfragen page has a tab; the base class ignores the
    // call.
    if (AuftragsTab *requests = m_tab[P::Anfragen])
        requests->selectAndOpenAnfrage(requestId);
}

void AuftragsDlg::showAAWAbnehmer(const QString &buyerId, int number)
{
    raiseTheWidget(P::Abnehmer);
    if (AuftragsTab *buyers = m_tab[P::Abnehmer])
        buyers->selectAbnehmer(buyerId, number);
}

void AuftragsDlg::gotoJungtier(const QString &key)
{
    // The caller reads the key through gotoKey() after the dialog closes as accepted.
    m_gotoKey = key;
    accept();
}

#include "moc_AuftragsDlg.cpp"
