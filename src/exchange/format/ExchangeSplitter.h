#pragma once

#include "ExchangeSections.h"

#include <QByteArray>
#include <QStringView>

// Cuts an exchange file into its sections. A line that holds a section tag makes
// that section the current one, a line with "<from>" ends it, and every other
// non-empty line belongs to the current section; lines outside any section are
// dropped. Whatever the bytes, the result is some sections: nothing is refused.
class ExchangeSplitter
{
public:
    // Peers write Windows-1252 with "\n" line ends; a "\r" before it is dropped.
    static ExchangeSections split(const QByteArray &bytes);
    static ExchangeSections split(QStringView text);
};
