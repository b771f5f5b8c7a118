/*
 * Dialog for entering or editing a purchase booking. The shared parts come from KassenBuchungDlg;
 * this dialog adds the seller box, three buttons that choose which address list fills it, and a
 * "used up at once" option. A new booking keeps its inputs disabled until a valid article is
 * chosen. OK compares the edited record with the loaded one, runs the checks and saves through
 * KassenBuchung. When an edit raises the quantity, the user may be asked about an unchanged price
 * and about the value at which the added units are booked.
 */
#include "AusKontoDlg.h"

#include "KassenBuchung.h"
#include "ColumnLimit.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "EINNAHME_.h"
#include "KassenAmount.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "StoreColumns.h"
#include "TextWidth.h"
#include "ThemeIcon.h"
#include "ProgramSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Selects the address list for a stored partner key: a key starting with 'a' gives kind 1
// (doctors), one starting with 'x' gives kind 2 (extra addresses), and any other key, empty
// included, gives kind 0 (origins).
int ausKontoPartnerKind(const QString &partnerKey)
{
    if (partnerKey.startsWith(QLatin1Char('a')))
        return 1;
    if (partnerKey.startsWith(QLatin1Char('x')))
        return 2;
    return 0;
}

} // namespace

AusKontoDlg::AusKontoDlg(QWidget *parent, const QString &id) : KassenBuchungDlg(parent, id)
{
    setWindowTitle(m_id.isEmpty() ? tr("Ausgabe-/Einkaufsbuchung eingeben...")
                                  : tr("Ausgabe-/Einkaufsbuchung bearbeiten..."));
    auto *grid = new QGridLayout;
    buildCommon(grid, 3, 6);
    ColumnLimit::text(m_menge, store::TableId::Ausbu, col::MENGE);
    ColumnLimit::text(m_preis, store::TableId::Ausbu, col::PREIS);
    m_handler = new QComboBox(this);
    m_handler->setObjectName(QStringLiteral("seller"));
    grid->addWidget(new QLabel(tr("Verkäufer:"), this), 4, 0);
    grid->addWidget(m_handler, 4, 1, 1, 4);
    m_kindButtons = new QWidget(this);
    auto *kindRow = new QHBoxLayout(m_kindButtons);
    kindRow->setContentsMargins(0, 0, 0, 0);
    m_kinds = new QButtonGroup(this);
    // Each entry holds an icon name, a fallback pixmap and a tooltip. The position in the array
    // becomes the button ID, which is the kind passed to handlerSelectClicked.
    const std::tuple<const char *, QStyle::StandardPixmap, QString> kinds[] = {
        {"go-home", QStyle::SP_DirHomeIcon, tr("Listet alle Einträge der Quibu-Kategorie:<br><center><b>Herkunft</b></center>")},
        {"help-contents", QStyle::SP_DialogHelpButton, tr("Listet alle Einträge der Quibu-Kategorie:<br><center><b>Ärzte</b></center>")},
        {"x-office-address-book", QStyle::SP_FileDialogContentsView,
         tr("Listet alle Einträge der Quibu-Kategorie:<br><center><b>Extra Adressen</b></center>")}};
    for (int kind = 0; kind < 3; ++kind) {
        auto *button = new QToolButton(m_kindButtons);
        button->setCheckable(true);
        button->setFixedSize(24, 24);
        button->setIcon(themeIcon(std::get<0>(kinds[kind]), std::get<1>(kinds[kind])));
        button->setToolTip(std::get<2>(kinds[kind]));
        m_kinds->addButton(button, kind);
        kindRow->addWidget(button);
    }
    kindRow->addStretch(1);
    grid->addWidget(m_kindButtons, 4, 5, 1, 2);
    m_sofort = new QCheckBox(tr("...sofort komplett verbraucht (d.h. als verbraucht gegenbuchen)"), this);
    m_sofort->setObjectName(QStringLiteral("usedUp"));
    grid->addWidget(m_sofort, 5, 1, 1, 6);

    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &AusKontoDlg::ok_pressed);
    TextWidth::fix(buttons->ok(), 100);
    TextWidth::fix(buttons->cancel(), 100);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // A new booking starts with its inputs disabled and the origin list shown; postenClicked
    // enables the inputs once a valid article is chosen.
    if (m_id.isEmpty()) {
        setInputsEnabled(false);
        m_kinds->button(0)->setChecked(true);
        handlerSelectClicked(0);
    } else {
        load();
    }
    connect(m_kat, &QComboBox::textActivated, this, &AusKontoDlg::kategorieClicked);
    connect(m_posten, &QComboBox::textActivated, this, &AusKontoDlg::postenClicked);
    connect(m_calc, &QToolButton::clicked, this, &AusKontoDlg::calculate);
    connect(m_kinds, &QButtonGroup::idClicked, this, &AusKontoDlg::handlerSelectClicked);
}

void AusKontoDlg::load()
{
    // The loaded record is kept whole, so edited() can start from it and compare against it.
    m_loaded = m_store.cashBook().getAusgabe(m_id);
    const AUSGABE_ &booking = m_loaded;
    showArticle(m_store.cashBook().getPosten(booking.posid));
    m_remark->setPlainText(booking.desc);
    showPartner(booking.handler);
    m_menge->setText(booking.menge);
    m_unit->setText(booking.suffix);
    m_preis->setText(booking.preis);
    m_date->setDateText(booking.datum);
    setInputsEnabled(true);
    // Hidden when editing, because save only uses this option for a new booking.
    m_sofort->hide();
    keepShown(booking.posid, booking.datum, booking.menge, booking.suffix, booking.preis, booking.desc);
    // Records the stored partner key with the "kind/name" text shown after loading, so edited()
    // can tell whether the seller was changed.
    m_storedHandler = KeptValue(booking.handler, shownPartner());
}

QString AusKontoDlg::shownPartner() const
{
    // For example, kind 2 with the name "Shop" gives "2/Shop". Because the kind is included,
    // choosing the same name from another list counts as a change.
    return QString::number(m_kind) + QLatin1Char('/') + m_handler->currentText();
}

void AusKontoDlg::showPartner(const QString &partnerKey)
{
    const int kind = ausKontoPartnerKind(partnerKey);
    // The matching kind button is checked and its list loaded before the name is searched in it.
    m_kinds->button(kind)->setChecked(true);
    handlerSelectClicked(kind);
    const int at = m_handler->findText(m_store.addresses().getPartnerName(partnerKey),
                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
    // If the name is not in the list, the blank first entry chosen by handlerSelectClicked stays
    // selected.
    if (at >= 0)
        m_handler->setCurrentIndex(at);
}

void AusKontoDlg::setInputsEnabled(bool enabled)
{
    for (QWidget *input :
         std::initializer_list<QWidget *>{m_menge, m_unit, m_preis, m_calc, m_handler, m_remark, m_kindButtons, m_sofort})
        input->setEnabled(enabled);
}

void AusKontoDlg::kategorieClicked(const QString &category)
{
    fillArticles(category);
}

void AusKontoDlg::postenClicked(const QString &designation)
{
    // An empty designation, or an article without an ID, disables the inputs and clears the unit.
    const POSTEN_ article = designation.isEmpty() ? POSTEN_{} : chosenArticle();
    if (article.id.isEmpty()) {
        setInputsEnabled(false);
        m_unit->clear();
        return;
    }
    setInputsEnabled(true);
    m_unit->setText(article.suffix);
    // The seller box is preset to the article's stored seller.
    showPartner(article.haendler);
}

void AusKontoDlg::handlerSelectClicked(int kind)
{
    m_handler->clear();
    // A blank first entry stands for no seller; edited() turns it into an empty seller key.
    m_handler->addItem(QString());
    m_handler->addItems(kind == 0 ? m_store.addresses().getHerkunftNames() : kind == 1 ? m_store.addresses().getArztNames()
                                                                         : m_store.addresses().getExtraAdresseNames());
    m_handler->setCurrentIndex(0);
    // m_kind is set only after the list is filled; shownPartner and the seller lookup in edited()
    // read it.
    m_kind = kind;
}

void AusKontoDlg::calculate()
{
    if (!quantityToCalculate())
        return;
    calculateFromArticle(tr("Entweder wurden für den Artikel keine Preise festgelegt\noder es konnte kein gültiger "
                            "Artikel gefunden werden!"));
}

// Starts from the loaded record, so fields the dialog does not show are kept.
AUSGABE_ AusKontoDlg::edited() const
{
    AUSGABE_ booking = m_loaded;
    if (m_id.isEmpty())
        booking.x3 = QStringLiteral("");
    fillCommon(booking);
    booking.preis = writtenPrice();
    // The seller key is looked up again, by name and kind, only when kept() reports a difference
    // from the loaded state; otherwise the stored key is written back as it was.
    if (!kept(m_storedHandler, shownPartner()))
        booking.handler = m_handler->currentText().isEmpty()
                              ? QStringLiteral("")
                              : m_store
                                    .addresses()
                                    .getPartnerId(m_handler->currentText(), m_kind)
                                    .trimmed();
    return booking;
}

// A booking left as it was is accepted without a write.
void AusKontoDlg::ok_pressed()
{
    // An existing booking left unchanged is accepted without any checks.
    if (!m_id.isEmpty() && edited() == m_loaded) {
        accept();
        return;
    }
    if (!commonChecks() || !priceChecked())
        return;
    if (save(edited())) // the price check may have set an empty price to 0.00
        accept();
}

bool AusKontoDlg::save(AUSGABE_ booking)
{
    KassenBuchung buchung(m_store);
    bool atStockValue = false;
    if (!m_id.isEmpty()) {
        const AUSGABE_ old = m_store.cashBook().getAusgabe(m_id);
        booking.id = m_id;
        // The correction flag is always taken from the stored booking, whatever the edited record
        // holds.
        booking.korr = old.korr;
        // Amounts are compared as stored numbers rather than as text, so "2" and "2.00" count as
        // equal.
        const bool grew = KassenAmount::stored(booking.menge) > KassenAmount::stored(old.menge);
        if (grew && !askPrice(old, booking))
            return false;
        // Used up at once, the purchase never reaches the stock: no value of it to take.
        if (grew && buchung.counterOf(old).isEmpty())
            atStockValue = askValuation(old, booking);
    }
    // "Used up at once" applies only to a new booking. On success the result holds the booking's
    // ID.
    const Result<QString> id = buchung.savePurchase(booking, m_id.isEmpty() && m_sofort->isChecked(), atStockValue);
    // On failure the dialog stays open.
    if (!id)
        return false;
    // After a save, the dialog holds the booking's ID, so it is treated as an existing booking
    // from then on.
    m_id = *id;
    return true;
}

// More units at the price as it was may be an oversight. False: the user goes back to the price.
bool AusKontoDlg::askPrice(const AUSGABE_ &old, const AUSGABE_ &changed)
{
    // A changed price continues without a question. Otherwise the user's answer decides, and only
    // "Weiter" (button 1) continues.
    return KassenAmount::stored(changed.preis) != KassenAmount::stored(old.preis)
        || MessageBoxes::question(this, tr("Preis?"),
                                  tr("Der angesetzte Preis ist trotz neuer Mengenangabe unverändert.\nWollen Sie den "
                                     "Preis noch anpassen oder fortfahren?"),
                                  {tr("&Anpassen"), tr("&Weiter")})
               == 1;
}

// Whether the added units are valued at the stock's value per unit (taken
// without the old booking): so without asking when the typed price per unit
// is exactly that, else as the user answers.
bool AusKontoDlg::askValuation(const AUSGABE_ &old, const AUSGABE_ &changed)
{
    const KassenBuchung::Ratio ratio = KassenBuchung(m_store).purchaseRatio(old, changed);
    // A matching ratio uses the stock's value per unit without asking.
    if (ratio.equal)
        return true;
    const qint64 quantity = KassenAmount::stored(changed.menge);
    const qint64 price = KassenAmount::stored(changed.preis);
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    // The price per unit, scaled by 100 and rounded half up. The arithmetic is widened so that
    // price*100 cannot overflow. For example, quantity 300 and price 1000 give (100000 + 150) /
    // 300 = 333.
    const qint64 perUnit = qint64((__int128(price) * 100 + quantity / 2) / quantity);
    // Answering with the first button (index 0) books the added units at the stock's value per
    // unit.
    return MessageBoxes::question(
               this, tr("Verrechnungswert..."),
               tr("Das Verhältnis von Menge/Preis entspricht nicht dem des Bestands.\n\nSoll für die Änderung "
                  "der Menge der Verrechnungswert des Gesamtbestands (%1 %2)\nherangezogen werden oder dieser "
                  "Werte: %3/%4 = %5 %6?")
                   .arg(KassenAmount::text(ratio.priceOf(100)), currency, KassenAmount::text(quantity),
                        KassenAmount::text(price), KassenAmount::text(perUnit), currency),
               {tr("&Verrechnungswert d. Bestands"), tr("&aktuelle Werte")})
        == 0;
}

#include "moc_AusKontoDlg.cpp"
