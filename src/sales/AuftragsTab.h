#pragma once

#include <QWidget>

// A tab of the order book that shows records. It loads itself when the book
// first raises it and from then on follows the store's change signal for
// everything it read from the store: nothing else reloads it, and its own
// actions only write to the store. The book hands it only another tab's
// hand-over or changed reservation, for a list the tab holds beside the store
// (the requests tab's search results, thinned or emptied then), and the
// request or buyer another tab asked to be shown.
class AuftragsTab : public QWidget
{
    Q_OBJECT

public:
    explicit AuftragsTab(QWidget *parent = nullptr);

    bool isLoaded() const { return m_loaded; }
    virtual void load() = 0;

    // Another tab handed the animal over. Reads nothing from the store.
    virtual void animalHandedOver(const QString &key);
    // Another tab changed the animal's reservation or payment. Reads nothing from the store.
    virtual void animalEntriesChanged(const QString &key);
    // The book shows a request or a buyer that another tab asked for; the tab
    // of requests and the tab of buyers answer these by selecting its row.
    virtual void selectAndOpenAnfrage(const QString &requestId);
    virtual void selectAbnehmer(const QString &buyerId, int number);

protected:
    void setLoaded() { m_loaded = true; }

private:
    bool m_loaded = false;
};
