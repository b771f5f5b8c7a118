#pragma once

#include "AuftragsPages.h"

#include <QDialog>
#include <QPointer>

#include <array>

class AngebotWidget;
class AuftragsTab;
class NachfrageWidget;
class QTabWidget;
class QuestWidget;
class ResWidget;

// "Das Auftragsbuch": the order book in six tabs. The tabs never call each
// other; what one of them did reaches the others through the book's slots.
//
// How a tab plugs in: it derives from AuftragsTab, the constructor places it
// with setTab at its page and connects its signals to the slots named for its
// page (tierAbBy..., tierModBy..., gotoJungtier, openAnfrageByID,
// showAAWAbnehmer). The book loads a tab when it is first raised (load(); a
// tab that is read anew on each show leaves its loaded flag unset) and relays a
// hand-over or a changed reservation to every loaded tab but the one that made
// it (AuftragsTab::animalHandedOver, animalEntriesChanged). A page whose tab
// is not built yet stays in the row of tabs, disabled.
class AuftragsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AuftragsDlg(QWidget *parent);

    // The animal a tab asked to go to; null when none did.
    const QString &gotoKey() const { return m_gotoKey; }
    QTabWidget *tabWidget() const { return m_tabs; }
    AngebotWidget *angebotWidget() const { return m_angebot; }
    QuestWidget *questWidget() const { return m_quest; }
    NachfrageWidget *nachfrageWidget() const;
    // The tab of a page, nullptr while it is not built.
    AuftragsTab *tab(AuftragsPages::Page page) const { return m_tab[page]; }
    // Puts the tab at its page and enables the page.
    void setTab(AuftragsPages::Page page, AuftragsTab *tab);

public slots:
    void raiseTheWidget(int index);
    void tierAbByAGW(const QString &key);
    void tierAbByNFW(const QString &key);
    void tierAbByREW(const QString &key);
    void tierModByAGW(const QString &key);
    void tierModByNFW(const QString &key);
    void tierModByREW(const QString &key);
    void openAnfrageByID(const QString &requestId);
    void showAAWAbnehmer(const QString &buyerId, int number);
    void gotoJungtier(const QString &key);

private:
    void addPage(AuftragsPages::Page page, QWidget *widget);
    void connectAngebot();
    void connectNachfrage();
    void connectReservierungen(ResWidget *reservations);
    // Hands the key to the hook of every loaded tab but the sender's.
    void relay(AuftragsPages::Page from, void (AuftragsTab::*hook)(const QString &), const QString &key);

    QString m_gotoKey;
    QTabWidget *m_tabs = nullptr;
    std::array<AuftragsTab *, AuftragsPages::Info> m_tab{};
    AngebotWidget *m_angebot = nullptr;
    QPointer<NachfrageWidget> m_nachfrage; // gone when another tab takes its page
    QuestWidget *m_quest = nullptr;
    bool m_raising = false;
};
