#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The rich-text data sheet of one animal of any kind: name, breeder (and owner
// of a foreign-bred animal) as origin links, sex, birth, colour, studbook
// number, the parents as animal links and the picture. Stored values are
// escaped and each template filled in one pass.
class AnimalDataSheet
{
    Q_DECLARE_TR_FUNCTIONS(AnimalDataSheet)
public:
    static QString html(const QString &key);

private:
    // Head and body of a sheet; the parents' keys and names and the picture path for its foot.
    static QString foreign(const QString &key, QStringList &parents, QString &picture);
    static QString young(const QString &key, QStringList &parents, QString &picture);
    static QString stock(const QString &key, QStringList &parents, QString &picture);
};
