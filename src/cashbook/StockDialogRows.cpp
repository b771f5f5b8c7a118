/*
 * Places the labels and fields that the stock and order dialogs share onto a caller's grid at
 * fixed rows, which leaves rows 2, 4 and 5 to the caller. The add functions may run in any order.
 * finish comes last, because it puts the filled grid and a new OK/Cancel bar into the dialog's
 * vertical layout.
 */
#include "StockDialogRows.h"

#include "BoldLabel.h"
#include "DialogButtons.h"
#include "POSTEN_.h"
#include "PlainLabel.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TextWidth.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

void StockDialogRows::addArticle(QGridLayout *grid, QWidget *parent, const POSTEN_ &article)
{
    grid->addWidget(BoldLabel::create(tr("Posten/Artikel:"), parent), 0, 0);
    // The name spans columns 1 to 5, the full width of the six-column quantity row, while the
    // category spans only columns 1 to 3.
    grid->addWidget(PlainLabel::create(article.bez, parent), 0, 1, 1, 5);
    grid->addWidget(new QLabel(tr("Kategorie:"), parent), 1, 0);
    grid->addWidget(PlainLabel::create(article.kat, parent), 1, 1, 1, 3);
}

void StockDialogRows::addQuantity(QGridLayout *grid, QWidget *parent, QWidget *quantity, const QString &suffix,
                                  QWidget *value)
{
    grid->addWidget(new QLabel(tr("Menge/Wert:"), parent), 3, 0);
    grid->addWidget(quantity, 3, 1);
    grid->addWidget(PlainLabel::create(suffix, parent), 3, 2);
    grid->addWidget(new QLabel(QStringLiteral(" / "), parent), 3, 3);
    grid->addWidget(value, 3, 4);
    // The currency text is read from the settings once, when the row is built.
    grid->addWidget(PlainLabel::create(ProgramSettings::instance().readString(SettingId::Curry), parent), 3, 5);
}

QTextEdit *StockDialogRows::addComment(QGridLayout *grid, QWidget *parent, const QString &text)
{
    auto *comment = new QTextEdit(parent);
    comment->setObjectName(QStringLiteral("comment"));
    comment->setAcceptRichText(false);
    comment->setPlainText(text);
    grid->addWidget(new QLabel(tr("Kommentar:"), parent), 6, 0, Qt::AlignTop);
    grid->addWidget(comment, 6, 1, 1, 5);
    grid->setColumnStretch(4, 20);
    return comment;
}

DialogButtons *StockDialogRows::finish(QDialog *dialog, QGridLayout *grid)
{
    DialogButtons *buttons = DialogButtons::okCancel(dialog);
    TextWidth::fix(buttons->ok(), 100);
    TextWidth::fix(buttons->cancel(), 100);
    // Constructing the layout with the dialog as parent installs it as the dialog's layout, so
    // finish belongs on a dialog that has no layout yet.
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    return buttons;
}
