/*
 * Shows one article's stock with its comment and, once the correction box is checked, an editable
 * quantity. On OK, a changed count and the comment go together to KassenBuchung::correct, which
 * books the difference. KeptValue pairs keep the stored and the shown text, so fields the user
 * left as they were are written back in their stored form.
 */
#include "BestandDlg.h"

#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "ColumnLimit.h"
#include "KassenBuchung.h"
#include "DatePicture.h"
#include "DialogButtons.h"
#include "EINNAHME_.h"
#include "KassenAmount.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PlainLabel.h"
#include "ProgramSettings.h"
#include "StockDialogRows.h"
#include "StorableText.h"
#include "StoreCashBook.h"
#include "StoreColumns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

BestandDlg::BestandDlg(QWidget *parent, const QString &id) : QDialog(parent), m_id(id.simplified())
{
    setWindowTitle(tr("Bestand/Artikel eingeben bzw. ändern..."));
    ObjectDataStore &store = ObjectDataStore::instance();
    // An empty id opens with blank article and stock rows.
    const POSTEN_ article = m_id.isEmpty() ? POSTEN_{} : store.cashBook().getPosten(m_id);
    const BESTAND_ stock = m_id.isEmpty() ? BESTAND_{} : store.cashBook().getBestand(m_id);

    auto *grid = new QGridLayout;
    StockDialogRows::addArticle(grid, this, article);
    m_korrektur = new QCheckBox(tr("Bestand korrigieren..."), this);
    m_korrektur->setObjectName(QStringLiteral("correct"));
    connect(m_korrektur, &QCheckBox::clicked, this, &BestandDlg::korrekturClicked);
    grid->addWidget(m_korrektur, 2, 0, 1, 5);
    m_menge = new QLineEdit(stock.menge, this);
    m_menge->setObjectName(QStringLiteral("quantity"));
    ColumnLimit::text(m_menge, store::TableId::Bestman, col::MENGE);
    StockDialogRows::addQuantity(grid, this, m_menge, article.suffix, PlainLabel::create(stock.wert, this));
    m_comment = StockDialogRows::addComment(grid, this, stock.desc);
    // KeptValue keeps both the stored text and the text as shown, so changed() compares against
    // what the user saw.
    m_storedMenge = KeptValue(stock.menge, m_menge->text());
    m_storedComment = KeptValue(stock.desc, m_comment->toPlainText());
    StockDialogRows::finish(this, grid)->onOk(this, &BestandDlg::ok_pressed);
    // Called once so the quantity field starts enabled or disabled to match the check box.
    korrekturClicked();
}

void BestandDlg::korrekturClicked()
{
    m_menge->setEnabled(m_korrektur->isChecked());
}

// A quantity left as it was corrects nothing, in whatever form it is stored.
void BestandDlg::ok_pressed()
{
    if (!StorableText::check(this))
        return;
    // A correction needs both the box checked and the quantity edited; a checked box with the
    // shown text untouched corrects nothing.
    const bool correcting = m_korrektur->isChecked() && m_storedMenge.changed(m_menge->text());
    if (correcting && m_menge->text().isEmpty()) {
        const int answer = MessageBoxes::question(
            this, tr("Keine Bestandsangabe..."),
            tr("Sie haben keinen Bestand angegeben!\n\nSoll der Bestand automatisch auf \"0\" gesetzt werden "
               "oder\nwollen Sie einen anderen Bestand einsetzen?"),
            {tr("&Automatisch"), tr("&Nein, anderen Wert")});
        // The second button returns the user to the field; otherwise the quantity is set to "0"
        // and checked like typed input.
        if (answer == 1)
            return;
        m_menge->setText(QStringLiteral("0"));
    }
    // A counted stock passes the rule of every quantity: a number from 0 on.
    const std::optional<qint64> counted = KassenAmount::typed(m_menge->text().simplified());
    if (correcting && !counted) {
        MessageBoxes::information(this, tr("Format..."),
                                  tr("<qt>Bitte verwenden Sie für die Mengenangabe folgendes Format:<br><br><p>z.B. "
                                     "<b>112.99</b> oder einfach <b>55</b><br><br><p>Bitte verwenden Sie einen Punkt "
                                     "zum Kenntlichmachen der Dezimalstellen!"));
        return;
    }
    // Without a correction only the comment is saved.
    if (save(correcting ? counted : std::nullopt))
        accept();
}

// The correction booking, if any, the stock it leaves and the comment, as one change.
bool BestandDlg::save(std::optional<qint64> counted)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // With no count, the current stock is passed as the count: a stock of 12.00 goes in as 1200,
    // so there is no difference to book.
    const qint64 stock = KassenAmount::stored(store.cashBook().getBestand(m_id).menge);
    const QString today = DatePicture::format(DatePicture::today(),
                                              QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1()));
    // written gives the stored text when the comment was left as shown.
    return KassenBuchung(store).correct(m_id, counted.value_or(stock), m_storedComment.written(m_comment->toPlainText()),
                                        today)
        .hasValue();
}

#include "moc_BestandDlg.cpp"
