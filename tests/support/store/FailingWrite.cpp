/*
 * Arms DiskFile to fail a write while this object lives, and sets zero to disarm it on
 * destruction.
 */
#include "FailingWrite.h"

#include "DiskFile.h"

FailingWrite::FailingWrite(int nth)
{
    xbase::DiskFile::failWriteAfter(nth);
}

FailingWrite::~FailingWrite()
{
    xbase::DiskFile::failWriteAfter(0);
}
