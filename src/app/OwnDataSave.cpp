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

// Only the town and contact columns of the own breeding's row change: its other
// columns and its remark belong to it, not to this save.
Result<void> OwnDataSave::save(const Input &input)
{
    StoreTransaction transaction(m_store);
    SettingsChange owner;
    for (size_t i = 0; i < OwnerKeys.size(); ++i)
        owner.set(OwnerKeys[i], input.owner.value(qsizetype(i)));
    m_store.writeSettings(owner);
    m_store.info().setInfo(breedingNameKey(), input.breedingName);
    HERKUNFT_ own = input.contacts;
    own.id = m_store.addresses().getHerkunftIdByName(MyBreeding);
    if (!own.id.isNull())
        m_store.addresses().modHerkunftContacts(own);
    return transaction.commit();
}
