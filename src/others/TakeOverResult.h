#pragma once

#include <QString>

// What taking an animal into the own stock came to.
struct TakeOverResult
{
    QString stockId;       // empty when no stock animal was stored
    bool complete = false; // every write reached the tables; else none did (the store has told why)
};
