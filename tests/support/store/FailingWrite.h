#pragma once

// The n-th write to a table file from now fails, once, while this lives.
class FailingWrite
{
public:
    explicit FailingWrite(int nth = 1);
    ~FailingWrite();
    FailingWrite(const FailingWrite &) = delete;
    FailingWrite &operator=(const FailingWrite &) = delete;
};
