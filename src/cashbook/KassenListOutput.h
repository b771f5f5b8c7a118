#pragma once

#include "HtmlFragment.h"
#include "ListDocument.h"

#include <QList>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

// Prints a cash-book list through the print preview or saves it as an HTML
// file: the one road of the open orders, the stock list and the calculation.
class KassenListOutput
{
public:
    // Builds the document under the busy cursor, then prints (print) or saves it,
    // a saved file with savedHead before it. An empty list is reported instead.
    static void writeList(QWidget *page, const std::function<ListDocument()> &build, bool print,
                          const HtmlFragment &savedHead = HtmlFragment());

    // The print and save buttons of a list page; they call write with true (print) or false (save).
    static QList<QPushButton *> buttons(QWidget *page, const std::function<void(bool print)> &write);

    // The chosen file name, with ".html" appended unless it ends in ".htm" or "html".
    static QString htmlFileName(const QString &chosen);

private:
    static void save(QWidget *page, const ListDocument &document, const HtmlFragment &savedHead);
};
