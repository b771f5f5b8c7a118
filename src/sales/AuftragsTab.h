#pragma once

#include <QWidget>

// A tab of the order book that shows records. It loads itself when the book
// first raises it and from then on follows the store's change signal for
// everything it read from the store: nothing else reloads it, and its own
// actions only write to the store. The book hands it only the request or
// buyer another tab asked to be shown.
class AuftragsTab : public QWidget
{
    Q_OBJECT

public:
    explicit AuftragsTab(QWidget *parent = nullptr);

    bool isLoaded() const { return m_loaded; }
    virtual void load() = 0;

    // The book shows a request or a buyer that another tab asked for; the tab
    // of requests and the tab of buyers answer these by selecting its row.
    virtual void selectAndOpenAnfrage(const QString &requestId);
    virtual void selectAbnehmer(const QString &buyerId, int number);

protected:
    void setLoaded() { m_loaded = true; }

private:
    bool m_loaded = false;
};
