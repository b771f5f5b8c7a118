#pragma once

#include <QList>
#include <QString>

#include <array>

class QMenu;
class QAction;
class QWidget;

// The values of one stable card: the animal's name, its kennel and the eight
// data rows both card forms (HTML and painted) print under fixed English captions.
struct StableCard
{
    enum Row { Breeder, BreedColour, Birth, Sex, Dam, Sire, Group, Status, RowCount };
    // The HTML cards name parents with their young keys and show the plain
    // status; the painted cards show plain parent names and the sub-status.
    enum Form { Html, Painted };

    static const std::array<QString, RowCount> Captions;
    // The settings menu's entries that switch the rows on and off, untranslated.
    static const std::array<const char *, RowCount> RowEntries;

    // A blank key, or one that names no stock animal, gives empty texts.
    static StableCard read(const QString &key, Form form);

    // The row flags stored under a settings key, eight of them.
    static QList<bool> readRows(int settingsKey);
    static void writeRows(int settingsKey, const QList<bool> &rows);

    QString name;
    QString kennel;
    std::array<QString, RowCount> values;
    bool female = false;
};
