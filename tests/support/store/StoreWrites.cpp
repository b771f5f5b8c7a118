/*
 * Counts "write" and "pending" steps through DiskFile's hook while the object lives, and reports
 * that count together with the store's transaction state.
 */
#include "StoreWrites.h"

#include "DiskFile.h"
#include "ObjectDataStore.h"

#include <cstring>

StoreWrites::StoreWrites()
{
    xbase::DiskFile::setStepHook([this](const char *step) {
        // The comparison yields a bool, so each matching step adds one and any other step adds
        // zero.
        count += std::strcmp(step, "write") == 0 || std::strcmp(step, "pending") == 0;
    });
}

StoreWrites::~StoreWrites()
{
    xbase::DiskFile::setStepHook({});
}

QString StoreWrites::now() const
{
    const QString writes = QString::number(count) + QStringLiteral(" writes");
    return ObjectDataStore::instance().inTransaction() ? writes + QStringLiteral(", transaction open") : writes;
}
