#include "HugePageHeap.h"
#include "StartUp.h"
#include "TerminationSignals.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Before any thread exists, so that only the main thread takes these signals.
    TerminationSignals::block();
    HugePageHeap::reserve(HugePageHeap::ProgramReserve);
    QApplication app(argc, argv);
    return StartUp().run(app);
}
