#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The rich text of a booking card, built from the data store: a picture and a
// heading over a table of labelled values. Every stored value is escaped.
class AnzeigeCard
{
public:
    // The card of that kind for the key (see AnzeigeDataField); empty for an unknown kind.
    static QString html(const QString &key, int kind);

private:
    using Lines = QList<QPair<QString, QString>>;

    static QString article(const QString &id);
    static QString consumption(const QString &id);
    static QString expense(const QString &id);
    static QString stock(const QString &id);
    static QString card(const QString &picture, const QString &heading, const Lines &lines);
};
