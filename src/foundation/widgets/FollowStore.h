#pragma once

#include "ReloadWhenShown.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

// The page reloads when the store reports a change in one of the groups:
// once per burst of writes, at once while it is visible, else once when it is
// shown again (ReloadWhenShown). Any store with the signals
// recordsChanged(Group) and recordsChangedDone() serves; the follower goes
// with the page.
template <typename Store, typename Group>
ReloadWhenShown *followStore(QWidget *page, const Store &store, std::initializer_list<Group> groups,
                             std::function<void()> reload)
{
    auto *follow = new ReloadWhenShown(page, std::move(reload));
    auto touched = std::make_shared<bool>(false);
    QObject::connect(&store, &Store::recordsChanged, follow, [touched, wanted = QList<Group>(groups)](Group group) {
        if (wanted.contains(group))
            *touched = true;
    });
    QObject::connect(&store, &Store::recordsChangedDone, follow, [touched, follow] {
        if (std::exchange(*touched, false))
            follow->changed();
    });
    return follow;
}
