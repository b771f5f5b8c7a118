#pragma once

#include <functional>

// No event loop may run while a store transaction is open: a timer's or another
// window's write would join the transaction, and the user could act on a
// half-done change. Installed by the test main, the guard fails the running
// test when a message box (answered by a hook or not) or a modal window comes
// up, or a timer fires, while the probe reports an open transaction.
namespace transactionguard {

void install();
// The store's test support gives the probe; without one the guard is silent.
void setProbe(std::function<bool()> inTransaction);

} // namespace transactionguard
