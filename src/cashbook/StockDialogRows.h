#pragma once

#include <QCoreApplication>
#include <QString>

class DialogButtons;
class QDialog;
class QGridLayout;
class QTextEdit;
class QWidget;
struct POSTEN_;

// The rows the stock dialog and the order dialog share, on the same rows of
// their grids: the article's name and category (rows 0 and 1), its quantity and
// value with the unit and the currency (row 3) and the comment (row 6), then
// the OK and cancel buttons below the grid.
class StockDialogRows
{
    Q_DECLARE_TR_FUNCTIONS(StockDialogRows)

public:
    static void addArticle(QGridLayout *grid, QWidget *parent, const POSTEN_ &article);
    // The quantity and the value are the caller's fields or labels.
    static void addQuantity(QGridLayout *grid, QWidget *parent, QWidget *quantity, const QString &suffix,
                            QWidget *value);
    // The plain-text comment field ("comment") holding the text; the value column takes the room.
    static QTextEdit *addComment(QGridLayout *grid, QWidget *parent, const QString &text);
    // The grid and the buttons as the dialog's layout; the caller routes OK.
    static DialogButtons *finish(QDialog *dialog, QGridLayout *grid);
};
