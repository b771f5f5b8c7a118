#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The five categories of the notebook, by index; what a note stores as BOOK.
// Category 0 holds medications, which the illness dialog offers.
class NotizBooks
{
    Q_DECLARE_TR_FUNCTIONS(NotizBooks)

public:
    static constexpr int Medicine = 0;
    static constexpr int Count = 5;

    // The untranslated names of the category list and the window title.
    static const QStringList &names();
    // The menu entries, translated.
    static QString menuText(int book);
    // The labels of the title and short-text fields; medications name medicines.
    static QString titleLabel(int book);
    static QString shortLabel(int book);
};
