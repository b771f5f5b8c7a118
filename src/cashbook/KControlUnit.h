#pragma once

#include <QMap>
#include <QObject>

// Which pages of the cash book have read their data: a page reads the tables
// when it is first shown and again only after a change elsewhere in the cash
// book cleared its flag.
class KControlUnit : public QObject
{
    Q_OBJECT

public:
    static KControlUnit &instance();

    // The page's flag as it was (false for an unknown page); the flag is set afterwards.
    bool testAndSet(int page);
    void setLoaded(int page, bool loaded);
    // A booking moved a stock: the stock, calculation and order pages read again.
    void stockChanged();
    bool isLoaded(int page) const { return m_loaded.value(page, false); }

private:
    KControlUnit();

    QMap<int, bool> m_loaded;
};
