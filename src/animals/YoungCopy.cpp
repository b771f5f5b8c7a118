#include "YoungCopy.h"

#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "WriteCheck.h"

bool writeYoungCopy(const QString &young, const JUNGTIER_ &fields, const COLOR_ &colour)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    store.modJungtierFromStamm(young, fields);
    if (!check.ok())
        return false;
    store.modJungtierColor(young, colour);
    if (!check.ok())
        return false;
    STAMMEXTRA_ extra;
    extra.id = young;
    extra.skin = colour.skin;
    store.modStammExtra(extra);
    return check.ok();
}
