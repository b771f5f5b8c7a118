/*
 * Runs the dialog that enters or changes an issue booking: goods leaving the stock as own
 * consumption or as a sale to a customer. The constructor builds the shared fields through the
 * base class and adds the own-use box, a stock label and a customer combo. For an existing id,
 * load fills the fields and records what was shown. edited turns the fields back into a booking,
 * keeping stored values the user did not touch. ok_pressed skips the write when nothing changed,
 * otherwise checks the fields and passes the booking to KassenBuchung::saveIssue. Input stays
 * locked until an article with stock is chosen.
 */
#include "InKontoDlg.h"

#include "BESTAND_.h"
#include "BestandBewertung.h"
#include "ColumnLimit.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "KassenAmount.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PlainLabel.h"
#include "POSTEN_.h"
#include "KassenBuchung.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "StoreColumns.h"
#include "TextWidth.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

InKontoDlg::InKontoDlg(QWidget *parent, const QString &id) : KassenBuchungDlg(parent, id)
{
    setWindowTitle(m_id.isEmpty() ? tr("Verbrauch-/Verkaufsbuchung eingeben...")
                                  : tr("Verbrauch-/Verkaufsbuchung bearbeiten..."));
    auto *grid = new QGridLayout;
    buildCommon(grid, 4, 6);
    // Quantity and price input are limited to the sizes of their columns in the Einbu table.
    ColumnLimit::text(m_menge, store::TableId::Einbu, col::MENGE);
    ColumnLimit::text(m_preis, store::TableId::Einbu, col::PREIS);
    m_eigen = new QCheckBox(tr("eigener Verbrauch"), this);
    m_eigen->setObjectName(QStringLiteral("ownUse"));
    m_eigen->setChecked(true);
    grid->addWidget(m_eigen, 3, 0, 1, 3);
    m_stock = PlainLabel::create(this);
    m_stock->setObjectName(QStringLiteral("stock"));
    grid->addWidget(m_stock, 3, 3, 1, 4, Qt::AlignRight);
    m_kunde = new QComboBox(this);
    m_kunde->setObjectName(QStringLiteral("customer"));
    // The empty first entry means "no customer". setEigenverbrauch falls back to it, and load
    // falls back to it when a stored customer name is not found.
    m_kunde->addItem(QString());
    m_kunde->addItems(m_store.addresses().getAbnehmerNames());
    m_kunde->setEnabled(false);
    grid->addWidget(new QLabel(tr("Kunde:"), this), 5, 0);
    grid->addWidget(m_kunde, 5, 1, 1, 6);

    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &InKontoDlg::ok_pressed);
    TextWidth::fix(buttons->ok(), 100);
    TextWidth::fix(buttons->cancel(), 100);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // A new booking starts locked until postenClicked finds stock for the chosen article. An
    // existing one is loaded and unlocked.
    if (m_id.isEmpty())
        setInputEnabled(false);
    else
        load();
    connect(m_kat, &QComboBox::textActivated, this, &InKontoDlg::kategorieClicked);
    connect(m_posten, &QComboBox::textActivated, this, &InKontoDlg::postenClicked);
    connect(m_eigen, &QCheckBox::clicked, this, &InKontoDlg::setEigenverbrauch);
    connect(m_calc, &QToolButton::clicked, this, &InKontoDlg::calculate);
}

void InKontoDlg::load()
{
    m_loaded = m_store.cashBook().getEinnahme(m_id);
    const EINNAHME_ &booking = m_loaded;
    const POSTEN_ article = m_store.cashBook().getPosten(booking.posid);
    showArticle(article);
    m_remark->setPlainText(booking.desc);
    m_eigen->setChecked(booking.verbrauch);
    // The customer is looked up by exact, case-sensitive name. If it is not found, findText gives
    // -1 and std::max turns that into the empty entry.
    if (!booking.verbrauch)
        m_kunde->setCurrentIndex(std::max(0, m_kunde->findText(m_store.addresses().getAbnehmerName(booking.kunde),
                                                               Qt::MatchExactly | Qt::MatchCaseSensitive)));
    m_menge->setText(booking.menge);
    m_unit->setText(booking.suffix);
    m_preis->setText(booking.preis);
    showStock(booking.posid, article.suffix);
    m_date->setDateText(booking.datum);
    setInputEnabled(true);
    // The shown values are recorded so that edited can tell a field the user left as it was from
    // one they changed.
    keepShown(booking.posid, booking.datum, booking.menge, booking.suffix, booking.preis, booking.desc);
    // Holds the stored customer id together with the name shown for it, so an untouched combo
    // keeps the stored id.
    m_storedKunde = KeptValue(booking.kunde, m_kunde->currentText());
}

void InKontoDlg::showStock(const QString &article, const QString &unit)
{
    m_stock->setText(tr("aktueller Bestand: %1 %2").arg(m_store.cashBook().getBestand(article).menge, unit));
}

void InKontoDlg::setInputEnabled(bool enabled)
{
    // The customer combo and the price are not in this list. On enabling, setEigenverbrauch sets
    // them from the own-use box. On disabling, only the price is locked.
    for (QWidget *input : std::initializer_list<QWidget *>{m_menge, m_unit, m_eigen, m_calc, m_remark})
        input->setEnabled(enabled);
    if (enabled)
        setEigenverbrauch();
    else
        m_preis->setEnabled(false);
}

void InKontoDlg::setEigenverbrauch()
{
    // Own use means no customer and no typed price: the combo is reset and both are locked. A sale
    // unlocks them.
    const bool ownUse = m_eigen->isChecked();
    if (ownUse)
        m_kunde->setCurrentIndex(0);
    m_kunde->setEnabled(!ownUse);
    m_preis->setEnabled(!ownUse);
}

void InKontoDlg::kategorieClicked(const QString &category)
{
    fillArticles(category);
}

void InKontoDlg::postenClicked(const QString &designation)
{
    // An empty designation gives an empty article without a lookup, and that takes the same locked
    // path as an article that is not found.
    const POSTEN_ article = designation.isEmpty() ? POSTEN_{} : chosenArticle();
    if (article.id.isEmpty()) {
        setInputEnabled(false);
        m_unit->clear();
        m_stock->setText(tr("aktueller Bestand: ---"));
        return;
    }
    const BESTAND_ stock = m_store.cashBook().getBestand(article.id);
    m_unit->setText(article.suffix);
    showStock(article.id, article.suffix);
    // Only stock above zero unlocks input. For example, a stored quantity of 0.00 leads to the
    // message and the locked state.
    if (KassenAmount::stored(stock.menge) > 0) {
        setInputEnabled(true);
        return;
    }
    MessageBoxes::information(this, tr("Kein Bestand..."),
                              tr("Der Bestand dieses Postens/Artikels liegt bei: %1 %2\n\nBitte gehen Sie in den "
                                 "Bereich Einkauf/Ausgabe und buchen Sie bitte dem Bestand\ndie gewünschte Menge zu, "
                                 "bevor Sie sie abbuchen.")
                                  .arg(stock.menge, article.suffix));
    setInputEnabled(false);
}

void InKontoDlg::calculate()
{
    if (!quantityToCalculate())
        return;
    // Own consumption is priced from the stock valuation for the quantity entered. A sale is
    // priced from the article through the base class, which gets its own message text.
    if (m_eigen->isChecked()) {
        const QString article = chosenArticleId();
        if (article.isEmpty()) {
            MessageBoxes::information(this, tr("Fehlende Angabe..."),
                                      tr("Es wurde für die Buchung keine Mengenangabe festgelegt!"));
            return;
        }
        m_preis->setText(KassenAmount::text(BestandBewertung::valueOf(article, quantity())));
        return;
    }
    calculateFromArticle(tr("Entweder wurde für die Buchung kein Preis festgelegt\noder es konnte kein gültiger "
                            "Artikel gefunden werden!"));
}

// Own consumption is priced by the stock when the booking is saved, unless
// its stored price stays.
EINNAHME_ InKontoDlg::edited() const
{
    const bool ownUse = m_eigen->isChecked();
    // Starting from the stored booking keeps fields the dialog does not show. For a new booking,
    // x3 is set to an empty string.
    EINNAHME_ booking = m_loaded;
    if (m_id.isEmpty())
        booking.x3 = QStringLiteral("");
    fillCommon(booking);
    booking.verbrauch = ownUse;
    // The customer is only worked out again when the combo changed or the own-use flag flipped.
    // Own use, or an empty choice, stores an empty id.
    if (!kept(m_storedKunde, m_kunde->currentText()) || ownUse != m_loaded.verbrauch)
        booking.kunde = ownUse || m_kunde->currentText().isEmpty()
                            ? QStringLiteral("")
                            : m_store
                                  .addresses()
                                  .getAbnehmerIdByName(m_kunde->currentText())
                                  .trimmed();
    // For own use the price is emptied unless the user kept the stored one.
    booking.preis = ownUse && !priceKept() ? QString() : writtenPrice();
    return booking;
}

// A booking left as it was is accepted without a write.
void InKontoDlg::ok_pressed()
{
    const EINNAHME_ booking = edited();
    // An existing booking that matches what was stored is accepted without any checks or write.
    if (!m_id.isEmpty() && booking == m_loaded) {
        accept();
        return;
    }
    if (!commonChecks())
        return;
    // Only a sale needs a price check. Own consumption is priced from the stock.
    if (!booking.verbrauch && !priceChecked())
        return;
    if (save(edited())) // the price check may have set an empty price to 0.00
        accept();
}

bool InKontoDlg::save(EINNAHME_ booking)
{
    // For an existing booking the id is set, and the correction flag is read fresh from the store
    // instead of taken from the loaded copy.
    if (!m_id.isEmpty()) {
        booking.id = m_id;
        booking.korr = m_store.cashBook().getEinnahme(m_id).korr;
    }
    const Result<void> saved = KassenBuchung(m_store).saveIssue(booking);
    if (!saved) {
        // A failed write the store has told; a stock too small is told here.
        if (saved.error().kind == Error::User)
            MessageBoxes::information(this, tr("Fehlmenge..."), saved.error().text);
        return false;
    }
    // After a successful save, m_id takes the id the booking carries.
    m_id = booking.id;
    return true;
}

#include "moc_InKontoDlg.cpp"
