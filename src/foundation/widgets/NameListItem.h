#pragma once

#include <QListWidgetItem>

// An entry of a list of names (buyers, origins, addresses) that sorts the way
// a German reader looks names up: "Käufer" before "Krüger".
class NameListItem : public QListWidgetItem
{
public:
    NameListItem(const QIcon &icon, const QString &name, QListWidget *list);

    bool operator<(const QListWidgetItem &other) const override;
};
