#pragma once

#include <QObject>

// Stands in for the data store: announces changed groups, then the end of the burst.
class FakeChangeSource : public QObject
{
    Q_OBJECT

public:
    enum Group { Animals, Litters, Cages };

    void announce(std::initializer_list<Group> groups)
    {
        for (const Group group : groups)
            emit recordsChanged(group);
        emit recordsChangedDone();
    }

signals:
    void recordsChanged(FakeChangeSource::Group group);
    void recordsChangedDone();
};
