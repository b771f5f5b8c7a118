#pragma once

#include <QStringList>

// The file names (lower case, without folder) of every write that reaches a
// table file while it lives, in order.
class WrittenTables
{
public:
    WrittenTables();
    ~WrittenTables();
    WrittenTables(const WrittenTables &) = delete;
    WrittenTables &operator=(const WrittenTables &) = delete;

    QStringList files;
};
