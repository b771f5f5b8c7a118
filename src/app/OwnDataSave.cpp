#include "OwnDataSave.h"

#include "ObjectDataStore.h"
#include "SettingsChange.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StoreTransaction.h"
#include "StringTables.h"

OwnDataSave::OwnDataSave(ObjectDataStore &store)
    : m_store(store)
{
}

namespace {
// A column the input sets is not null; an emptied one is set, to the empty text.
bool setsAContact(const HERKUNFT_ &contacts)
{
    return !contacts.ort.isNull() || !contacts.teld.isNull() || !contacts.telp.isNull() || !contacts.fax.isNull()
           || !contacts.mail.isNull() || !contacts.http.isNull();
}
} // namespace

// Only what the input sets is written: the town and contact columns of the own
// breeding's row that changed (its other columns and its remark belong to it,
// not to this save), the owner lines that changed, the breeding name when it did.
Result<void> OwnDataSave::save(const Input &input)
{
    StoreTransaction transaction(m_store);
    SettingsChange owner;
    for (size_t i = 0; i < OwnerKeys.size(); ++i)
        if (const QString line = input.owner.value(qsizetype(i)); !line.isNull())
            owner.set(OwnerKeys[i], line);
    if (!owner.isEmpty())
        m_store.writeSettings(owner);
    if (!input.breedingName.isNull())
        m_store.info().setInfo(breedingNameKey(), input.breedingName);
    HERKUNFT_ own = input.contacts;
    own.id = m_store.addresses().getHerkunftIdByName(MyBreeding);
    if (!own.id.isNull() && setsAContact(input.contacts))
        m_store.addresses().modHerkunftContacts(own);
    return transaction.commit();
}
