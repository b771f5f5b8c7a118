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
// other. Each follows the store for what it read from it, so that a change
// made in one tab (or anywhere) reloads every other tab once, and nothing
// else reloads a tab; the book's slots only raise a tab and select a row in it.
//
// How a tab plugs in: it derives from AuftragsTab, follows the store for the
// groups it shows, and the constructor places it with setTab at its page and
// connects its signals to the slots named for its page (gotoJungtier,
// openAnfrageByID, showAAWAbnehmer). The book loads a tab when it is first
// raised (load(); a tab whose flag stays unset is loaded on every raise). A
// page whose tab is not built yet stays in the row of tabs, disabled.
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
    void openAnfrageByID(const QString &requestId);
    void showAAWAbnehmer(const QString &buyerId, int number);
    void gotoJungtier(const QString &key);

private:
    void addPage(AuftragsPages::Page page, QWidget *widget);
    void connectAngebot();
    void connectNachfrage();
    void connectReservierungen(ResWidget *reservations);

    QString m_gotoKey;
    QTabWidget *m_tabs = nullptr;
    std::array<AuftragsTab *, AuftragsPages::Info> m_tab{};
    AngebotWidget *m_angebot = nullptr;
    QPointer<NachfrageWidget> m_nachfrage; // gone when another tab takes its page
    QuestWidget *m_quest = nullptr;
    bool m_raising = false;
};
