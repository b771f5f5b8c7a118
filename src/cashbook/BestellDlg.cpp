#include "BestellDlg.h"

#include "BESTAND_.h"
#include "BestellSave.h"
#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "StockDialogRows.h"
#include "StorableText.h"
#include "StoreCashBook.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTextEdit>

BestellDlg::BestellDlg(QWidget *parent, const QString &id) : QDialog(parent), m_id(id.simplified())
{
    setWindowTitle(tr("Bestellung eingeben bzw. ändern..."));
    ObjectDataStore &store = ObjectDataStore::instance();
    const POSTEN_ posten = m_id.isEmpty() ? POSTEN_{} : store.cashBook().getPosten(m_id);
    const BESTAND_ stock = m_id.isEmpty() ? BESTAND_{} : store.cashBook().getBestand(m_id);

    auto *grid = new QGridLayout;
    StockDialogRows::addArticle(grid, this, posten);
    m_korrektur = new QCheckBox(tr("Bestellung korrigieren..."), this);
    connect(m_korrektur, &QCheckBox::toggled, this, &BestellDlg::korrekturClicked);
    grid->addWidget(m_korrektur, 2, 0, 1, 6);
    // The stock's quantity and value change only through bookings, so that the
    // lists and the calculation see them; an order has no place of its own for them.
    m_menge = new QLineEdit(stock.menge, this);
    m_menge->setReadOnly(true);
    m_wert = new QLineEdit(stock.wert, this);
    m_wert->setReadOnly(true);
    StockDialogRows::addQuantity(grid, this, m_menge, posten.suffix, m_wert);
    m_unterschritten = new QCheckBox(tr("Mindestmenge unterschritten"), this);
    m_unterschritten->setChecked(stock.nach.trimmed().toInt() != 0);
    grid->addWidget(m_unterschritten, 4, 1, 1, 2);
    m_comment = StockDialogRows::addComment(grid, this, stock.desc);

    m_korrektur->setObjectName(QStringLiteral("correct"));
    m_menge->setObjectName(QStringLiteral("quantity"));
    m_wert->setObjectName(QStringLiteral("value"));
    m_unterschritten->setObjectName(QStringLiteral("belowMinimum"));

    m_storedMark = KeptValue(stock.nach, shownMark());
    m_storedComment = KeptValue(stock.desc, m_comment->toPlainText());
    StockDialogRows::finish(this, grid)->onOk(this, &BestellDlg::ok_pressed);
    korrekturClicked();
}

QString BestellDlg::shownMark() const
{
    return m_unterschritten->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void BestellDlg::korrekturClicked()
{
    m_unterschritten->setEnabled(m_korrektur->isChecked());
}

// A failed write keeps the dialog open with its input; the store has told the user.
void BestellDlg::ok_pressed()
{
    if (StorableText::check(this) && save())
        accept();
}

// The comment, and the minimum-stock mark when the order was corrected, on the
// article's stock row: both or neither. What the user left as it was stays as
// stored (a mark of another form, such as "J"), and an order left as it was writes nothing.
bool BestellDlg::save()
{
    const bool marked = m_korrektur->isChecked() && m_storedMark.changed(shownMark());
    const bool commented = m_storedComment.changed(m_comment->toPlainText());
    if (!marked && !commented)
        return true;
    const std::optional<bool> belowMinimum = marked ? std::optional<bool>(m_unterschritten->isChecked()) : std::nullopt;
    return BestellSave(ObjectDataStore::instance())
        .save(m_id, m_storedComment.written(m_comment->toPlainText()), belowMinimum)
        .hasValue();
}

#include "moc_BestellDlg.cpp"
