#pragma once

#include <QObject>
#include <QSet>

// Which pages of the cash book have been shown. A page reads the store when it
// is first shown; from then on its follower of the store's change signal keeps
// it current, and nothing else reloads it.
class KControlUnit : public QObject
{
    Q_OBJECT

public:
    static KControlUnit &instance();

    // True the first time it is asked for the page, false ever after.
    bool firstShow(int page);
    bool wasShown(int page) const { return m_shown.contains(page); }

private:
    KControlUnit() = default;

    QSet<int> m_shown;
};
