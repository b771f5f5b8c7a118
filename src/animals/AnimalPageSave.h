#pragma once

#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "Result.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"

#include <QString>

#include <functional>
#include <optional>

class ObjectDataStore;

// Writes what the animal page changed as one store transaction: the origin
// (a new one by its designation, the purchase record following the animal to
// it, its kennel name), the animal's row and extras, the copy a young keeps of
// it, the status panels' rows and the time of the last change. It asks
// nothing: the window asks its questions before and hands in the answers. The
// steps stop at the first failed write (told by the store), which takes back
// every write.
class AnimalPageSave
{
public:
    struct Origin
    {
        QString designation;  // as typed, or as stored in other letter case
        bool isNew = false;   // stored by its designation with the kennel name
        QString kennelName;   // as the page shows it
        QString storedOrigin; // the animal's origin ID as loaded
        bool replaceKennelName = false; // the origin keeps another kennel name: the page's replaces it
    };

    struct Input
    {
        QString key;
        std::optional<Origin> origin;
        std::optional<STAMMTIER_> animal; // the row as it is to be stored, but for its origin
        COLOR_ colour;
        STAMMEXTRA_ extra;
        std::optional<QString> originOfAnimal; // the designation whose origin the row takes
        QString young;                         // the young the animal was, empty for none
        JUNGTIER_ youngCopy;                   // only the fields that changed are set
        std::optional<COLOR_> youngColour;     // when the colour changed
    };

    // The status panels' writes; false when one failed. Empty: no status change.
    using StatusWrite = std::function<bool()>;

    explicit AnimalPageSave(ObjectDataStore &store);

    // The kennel name the origin keeps, when it differs from the page's: the
    // save replaces it only on request. Empty: nothing to ask.
    QString kennelNameToReplace(const Origin &origin) const;
    // A failure when nothing was kept.
    Result<void> save(const Input &input, const StatusWrite &statusWrite = {});

private:
    void saveOrigin(const QString &key, const Origin &origin);
    void linkKennelName(const Origin &origin);
    void saveAnimal(const Input &input);

    ObjectDataStore &m_store;
};
