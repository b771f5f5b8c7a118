#pragma once

#include "KassenListDocument.h"

#include <QString>

#include <functional>

class QWidget;

// Prints a cash-book list through the print preview or saves it as an HTML
// file: the one road of the open orders, the stock list and the calculation.
class KassenListOutput
{
public:
    // Builds the document under the busy cursor, then prints (print) or saves it.
    // An empty list is reported instead.
    static void writeList(QWidget *page, const std::function<KassenListDocument()> &build, bool print);

    // The chosen file name, with ".html" appended unless it ends in ".htm" or "html".
    static QString htmlFileName(const QString &chosen);

private:
    static void save(QWidget *page, const KassenListDocument &document);
};
