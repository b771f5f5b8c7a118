#include "ObjectDataStore.h"
#include "TransactionGuard.h"

// Every program linking this library links this file (CMakeLists.txt names the
// symbol), so that its tests' guard learns of the store's open transactions.
extern "C" const int quiekTransactionProbe = [] {
    transactionguard::setProbe([] { return ObjectDataStore::instance().inTransaction(); });
    return 1;
}();
