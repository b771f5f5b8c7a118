#pragma once

#include "HERKUNFT_.h"
#include "Result.h"
#include "SettingIds.h"

#include <QString>
#include <QStringList>

#include <array>

class ObjectDataStore;

// The breeder's own data as one change: the breeding name in the info table,
// the town and contact columns of the origin that stands for the own breeding,
// and the owner's address lines in the settings, which follow the tables
// (ObjectDataStore::writeSettings). A failed write (told by the store) leaves
// all of them as they were.
class OwnDataSave
{
public:
    // What the user changed; a null text is left as stored, an empty one empties the column or line.
    struct Input
    {
        QStringList owner; // one line per owner key
        QString breedingName;
        HERKUNFT_ contacts; // town and contact columns; the ID is the save's
    };

    // Where the owner's lines and the breeding name are kept.
    static constexpr std::array<SettingId, 4> OwnerKeys{SettingId::OwnerName, SettingId::OwnerStreet,
                                                        SettingId::OwnerPostcode, SettingId::OwnerTown};
    static QString breedingNameKey() { return QStringLiteral("CLAN_MAN"); }

    explicit OwnDataSave(ObjectDataStore &store);

    Result<void> save(const Input &input);

private:
    ObjectDataStore &m_store;
};
