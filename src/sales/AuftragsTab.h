#pragma once

#include <QWidget>

// A tab of the order book that shows records. It loads itself when the book
// first raises it (a tab read anew on every show leaves itself unloaded), and
// the book hands it what happened in the other tabs: only loaded tabs hear of
// it, so that a tab nobody opened costs nothing.
class AuftragsTab : public QWidget
{
    Q_OBJECT

public:
    explicit AuftragsTab(QWidget *parent = nullptr);

    bool isLoaded() const { return m_loaded; }
    virtual void load() = 0;

    // Another tab handed the animal over.
    virtual void animalHandedOver(const QString &key) = 0;
    // Another tab changed the animal's reservation or payment.
    virtual void animalEntriesChanged(const QString &key) = 0;
    // The book shows a request or a buyer that another tab asked for; the tab
    // of requests and the tab of buyers answer these.
    virtual void selectAndOpenAnfrage(const QString &requestId);
    virtual void selectAbnehmer(const QString &buyerId, int number);

protected:
    void setLoaded() { m_loaded = true; }

private:
    bool m_loaded = false;
};
