/*
 * Edits the payment state of one animal and, when asked, its reservation as well: buyer,
 * appointment and remark. The constructor builds the widgets and load() fills them from the store;
 * m_fields then records what was shown, and only after that are the signals connected that
 * recompute the open amount. ok_pressed() accepts without writing when a stored entry was left
 * unchanged. Otherwise checkAmounts() turns the chosen state into stored amount strings, and these
 * go to SalePayment either as a plain payment or as a whole reservation. The radio group's status
 * id, 0, 1 or 2, is the shared state that bezahlClicked, recalc and checkAmounts read.
 */
#include "BezahlDlg.h"

#include "ADlg.h"
#include "ColumnLimit.h"
#include "ComboText.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "LitterIcons.h"
#include "MessageBoxes.h"
#include "AmountValidator.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "PlainLabel.h"
#include "ProgramSettings.h"
#include "RESERVIERUNG_.h"
#include "SalePayment.h"
#include "SettingIds.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreSales.h"
#include "ThemeIcon.h"
#include "YoungStatus.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The payment state of a reservation keeps only seven characters (Have ART).
// A young keeps its price in a wide column, an own animal in eight characters;
// a price must fit wherever a hand-over may move it (Staab PREIS).
QLineEdit *amountField(QWidget *parent, const char *name, store::TableId table, const QString &column)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    ColumnLimit::amount(edit, table, column);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QFrame *line(QWidget *parent, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::HLine | shadow);
    frame->setLineWidth(1);
    return frame;
}

// This is read from the settings on each call, so every currency label shows the setting as it
// stands when the dialog is built.
QString bezahlCurrency() { return ProgramSettings::instance().readString(int(SettingId::Curry)); }

} // namespace

BezahlDlg::BezahlDlg(bool buyerLocked, QWidget *parent, const QString &animalKey, bool withReservation)
    : QDialog(parent), m_key(animalKey.simplified()), m_withReservation(withReservation)
{
    setWindowTitle(withReservation ? tr("Reservierung/Bezahlstatus") : tr("Anzahlung/Bezahlstatus"));
    auto *layout = new QVBoxLayout(this);
    // Without a reservation, m_buyer, m_appointment and m_remark stay null; each later use of them
    // is guarded by m_withReservation or a null check, or is reached only from the reservation
    // frame.
    if (withReservation)
        layout->addWidget(buildReservation(buyerLocked));
    layout->addWidget(buildPayment());
    if (withReservation) {
        layout->addWidget(new QLabel(tr("Bemerkungen:"), this));
        m_remark = new QTextEdit(this);
        m_remark->setObjectName(QStringLiteral("remark"));
        m_remark->setAcceptRichText(false);
        m_remark->setMaximumHeight(40);
        layout->addWidget(m_remark);
    }
    layout->addWidget(line(this, QFrame::Sunken));
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &BezahlDlg::ok_pressed);
    buttons->preferCancel();
    layout->addWidget(buttons);

    // The order matters: load() fills the fields, the kept set is then recorded from them, and the
    // signals come last so that the setText calls in load() do not trigger recalc.
    load();
    m_initialStatus = m_status;
    addKeptFields();
    keepAsLoaded();
    connect(m_choice, &QButtonGroup::idClicked, this, &BezahlDlg::bezahlClicked);
    connect(m_total, &QLineEdit::textChanged, this, &BezahlDlg::recalc);
    connect(m_deposit, &QLineEdit::textChanged, this, &BezahlDlg::recalc);
}

QWidget *BezahlDlg::buildReservation(bool buyerLocked)
{
    auto *frame = new QFrame(this);
    frame->setPalette(QPalette(QColor(235, 235, 235)));
    frame->setAutoFillBackground(true);
    auto *grid = new QGridLayout(frame);
    m_buyer = new QComboBox(frame);
    m_buyer->setObjectName(QStringLiteral("buyer"));
    // The empty first entry stands for no buyer, which a reservation without a stored buyer keeps
    // shown.
    m_buyer->addItem(QString());
    m_buyer->addItems(ObjectDataStore::instance().addresses().getAbnehmerNames());
    m_buyer->setEnabled(!buyerLocked);
    auto *add = new QPushButton(frame);
    add->setObjectName(QStringLiteral("newBuyer"));
    add->setFixedSize(22, 22);
    add->setIcon(themeIcon("contact-new", QStyle::SP_FileDialogNewFolder));
    add->setIconSize(QSize(20, 20));
    add->setToolTip(tr("Neuen Abnehmer eingeben"));
    connect(add, &QPushButton::clicked, this, &BezahlDlg::newAbnehmer);
    m_appointment = new DateEdit(frame, 0, false);
    m_appointment->setObjectName(QStringLiteral("appointment"));
    grid->addWidget(new QLabel(tr("Abnehmer:"), frame), 0, 0);
    grid->addWidget(m_buyer, 0, 1, 1, 3);
    grid->addWidget(add, 0, 4);
    grid->addWidget(new QLabel(tr("Termin am:"), frame), 1, 0);
    grid->addWidget(m_appointment, 1, 1, 1, 2);
    return frame;
}

QWidget *BezahlDlg::buildPayment()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setPalette(QPalette(QColor(235, 235, 235)));
    frame->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(new QLabel(tr("Markieren Sie bitte den Bezahlstatus:"), frame));
    layout->addWidget(line(frame, QFrame::Sunken));

    auto *totalRow = new QHBoxLayout;
    m_total = amountField(frame, "total", store::TableId::Staab, col::PREIS);
    totalRow->addWidget(new QLabel(tr("Gesamtpreis:"), frame));
    totalRow->addWidget(m_total);
    totalRow->addWidget(PlainLabel::create(bezahlCurrency(), frame));
    totalRow->addStretch();
    layout->addLayout(totalRow);

    m_choice = new QButtonGroup(this);
    auto *symbols = new QGridLayout;
    auto *notPaid = new QRadioButton(tr("...nicht bezahlt"), frame);
    notPaid->setObjectName(QStringLiteral("notPaid"));
    notPaid->setChecked(true);
    auto *paid = new QRadioButton(tr("...bezahlt"), frame);
    paid->setObjectName(QStringLiteral("paid"));
    // The button ids 0, 1 and 2 are the m_status values used throughout: not paid, paid and
    // deposit.
    m_choice->addButton(notPaid, 0);
    m_choice->addButton(paid, 1);
    m_notPaidSymbol = new QLabel(frame);
    m_notPaidSymbol->setPixmap(LitterIcons::status(YoungStatus::Reserved).pixmap(18, 18));
    m_paidSymbol = new QLabel(frame);
    m_paidSymbol->setPixmap(LitterIcons::status(YoungStatus::Paid).pixmap(20, 14));
    m_paidSymbol->hide();
    symbols->addWidget(notPaid, 0, 0);
    symbols->addWidget(paid, 1, 0);
    symbols->addWidget(m_notPaidSymbol, 0, 1, Qt::AlignCenter);
    symbols->addWidget(m_paidSymbol, 1, 1, Qt::AlignCenter);
    layout->addLayout(symbols);

    auto *amounts = new QGridLayout;
    auto *deposit = new QRadioButton(tr("...Anzahlung:"), frame);
    deposit->setObjectName(QStringLiteral("deposit"));
    m_choice->addButton(deposit, 2);
    m_deposit = amountField(frame, "depositAmount", store::TableId::Have, col::ART);
    m_deposit->setEnabled(false);
    // The open amount is computed, never typed: it is read-only and limited like the price.
    m_open = amountField(frame, "open", store::TableId::Staab, col::PREIS);
    m_open->setReadOnly(true);
    amounts->addWidget(deposit, 0, 0);
    amounts->addWidget(m_deposit, 0, 1);
    amounts->addWidget(PlainLabel::create(bezahlCurrency(), frame), 0, 2);
    amounts->addWidget(line(frame, QFrame::Raised), 1, 1, 1, 2);
    amounts->addWidget(new QLabel(tr("offen:"), frame), 2, 0, Qt::AlignRight);
    amounts->addWidget(m_open, 2, 1);
    amounts->addWidget(PlainLabel::create(bezahlCurrency(), frame), 2, 2);
    layout->addLayout(amounts);
    return frame;
}

void BezahlDlg::load()
{
    m_total->setText(MoneyAmount::shown(ObjectDataStore::instance().sales().getAbgabePreis(m_key)));
    m_loaded = ObjectDataStore::instance().sales().getReservierung(m_key);
    const RESERVIERUNG_ &reservation = m_loaded;
    // The stored payment is a number. The two status values mean paid in full and not paid;
    // anything else is a deposit amount, which is turned into cents for display, so 25.5 gives
    // 2550.
    if (reservation.payment == YoungStatus::PaidInFull)
        m_status = 1;
    else if (reservation.payment == YoungStatus::NotPaid)
        m_status = 0;
    else {
        m_status = 2;
        m_deposit->setText(MoneyAmount::text(qRound64(reservation.payment * 100)));
    }
    // Signals are not connected yet, so bezahlClicked is called directly to set the symbols, the
    // deposit field and the open amount.
    m_choice->button(m_status)->setChecked(true);
    bezahlClicked(m_status);
    if (m_withReservation) {
        if (!reservation.buyer.trimmed().isEmpty())
            selectBuyer(ObjectDataStore::instance().addresses().getAbnehmerName(reservation.buyer));
        m_appointment->setDateText(reservation.appointmentText);
        m_remark->setPlainText(reservation.remark);
    }
}

void BezahlDlg::selectBuyer(const QString &designation)
{
    // An empty name is ignored, so the blank entry stays selected.
    if (!designation.isEmpty())
        selectOrAddText(m_buyer, designation);
}

void BezahlDlg::addKeptFields()
{
    // The radio group is compared by its status id, read through m_status, rather than by a text.
    m_fields.add(m_choice, [this] { return QString::number(m_status); });
    m_fields.add(m_deposit);
    m_fields.add(m_total);
    // The reservation widgets exist only with a reservation, so they are added only then.
    if (!m_withReservation)
        return;
    m_fields.add(m_buyer);
    m_fields.add(m_appointment);
    m_fields.add(m_remark);
}

void BezahlDlg::keepAsLoaded()
{
    // This records what every field shows now; appointment and remark also keep their stored
    // texts, which is what m_fields.written hands back for them when the user left them alone.
    m_fields.keep();
    if (!m_withReservation)
        return;
    m_fields.keep(m_appointment, m_loaded.appointmentText);
    m_fields.keep(m_remark, m_loaded.remark);
}

QString BezahlDlg::abnehmer() const { return m_buyer ? m_buyer->currentText() : QString(); }

void BezahlDlg::bezahlClicked(int status)
{
    m_status = status;
    m_deposit->setEnabled(status == 2);
    m_notPaidSymbol->setVisible(status == 0);
    m_paidSymbol->setVisible(status != 0);
    // The open amount follows the state: not paid shows the whole price, paid shows zero, and for
    // a deposit recalc works it out.
    if (status == 0)
        m_open->setText(MoneyAmount::shown(m_total->text()));
    else if (status == 1)
        m_open->setText(QStringLiteral("0.00"));
    else
        recalc();
}

void BezahlDlg::recalc(const QString &)
{
    // Nothing is computed without a price; with the deposit state, an empty or unreadable amount
    // leaves the open amount as it was.
    if (m_total->text().trimmed().isEmpty())
        return;
    if (m_status == 0) {
        m_open->setText(MoneyAmount::shown(m_total->text()));
    } else if (m_status == 1) {
        m_open->setText(QStringLiteral("0.00"));
    } else if (!m_deposit->text().trimmed().isEmpty()) {
        // The sum is worked in cents: a price of 120.00 and a deposit of 30.00 give 12000 − 3000 =
        // 9000 cents open.
        const auto total = MoneyAmount::cents(m_total->text());
        const auto deposit = MoneyAmount::cents(m_deposit->text());
        if (total && deposit)
            m_open->setText(MoneyAmount::text(*total - *deposit));
    }
}

void BezahlDlg::newAbnehmer()
{
    ADlg editor(this, QString());
    if (editor.exec() != QDialog::Accepted || !editor.hasBezeichnung())
        return;
    // The list is refilled from the store so that it contains the new buyer, and then the new name
    // is selected.
    m_buyer->clear();
    m_buyer->addItems(ObjectDataStore::instance().addresses().getAbnehmerNames());
    selectBuyer(editor.bezeichnung());
}

void BezahlDlg::refuse(QLineEdit *field, const QString &title, const QString &text, bool focus)
{
    // The message comes from AmountValidator for that field; the text is selected and focus moves
    // only when asked.
    MessageBoxes::information(this, title, AmountValidator::refusal(*field, text));
    if (focus) {
        field->selectAll();
        field->setFocus();
    }
}

bool BezahlDlg::checkAmounts(QString &deposit, QString &total, bool focusDeposit)
{
    // Not paid, or the deposit state with an empty amount, is written as "0"; an unreadable
    // deposit or price is refused before anything is written.
    deposit = QStringLiteral("0");
    if (m_status == 1) {
        // Paid in full is written as the same amount that the message below names.
        deposit = QStringLiteral("1111");
    } else if (m_status == 2) {
        const std::optional<QString> typed = AmountValidator::stored(*m_deposit);
        if (!typed) {
            refuse(m_deposit, tr("Betrag..."), tr("Der Betrag ist inkorrekt!"), focusDeposit);
            return false;
        }
        if (!typed->isEmpty())
            deposit = *typed;
    }
    // The price is checked after the deposit, and it always takes focus when refused.
    const std::optional<QString> price = AmountValidator::stored(*m_total);
    if (!price) {
        refuse(m_total, tr("Gesamtbetrag..."), tr("Der Gesamtbetrag ist inkorrekt!"), true);
        return false;
    }
    total = *price;
    if (m_status == 2 && deposit == QLatin1String("1111")) {
        // Stored files read this amount as paid in full; the dialog says so instead of hiding it.
        MessageBoxes::information(this, tr("Betrag..."),
                                  tr("Eine Anzahlung von 1111 wird als \"vollständig bezahlt\" gespeichert."));
        m_status = 1;
    }
    return true;
}

void BezahlDlg::freeRequestOnSave(const QString &requestId)
{
    // The ID is only kept here; it goes out with the reservation in ok_pressed, and a plain
    // payment does not use it.
    m_freedRequest = requestId;
}

void BezahlDlg::ok_pressed()
{
    // The appointment must accept its typed text, and all texts must be storable, before anything
    // else is checked.
    if ((m_withReservation && !m_appointment->acceptTyped()) || !StorableText::check(this))
        return;
    // A stored reservation or payment the user left as it was is not written
    // again; of a changed one, what the user left is written back as stored,
    // and what the user emptied is written empty.
    if ((!m_loaded.animal.isEmpty() || !m_withReservation) && !m_fields.changed())
        return accept();
    QString deposit, total;
    // The deposit field takes focus on refusal only when the dialog shows a reservation.
    if (!checkAmounts(deposit, total, m_withReservation))
        return;
    if (!m_fields.changed(m_total))
        total.clear(); // leaves the price as it is
    // A write that failed has been told by the store and left the tables as
    // they were: the dialog stays with the input.
    SalePayment payment(ObjectDataStore::instance());
    if (!m_withReservation) {
        // A plain payment writes only the deposit and the price; the dialog closes only if that
        // write succeeded.
        if (payment.pay(m_key, deposit, total))
            accept();
        return;
    }
    // The buyer goes by its shown name, which is empty for the blank entry; appointment and remark
    // come from m_fields, so untouched ones go back as stored.
    const SalePayment::Reservation reservation{m_key,
                                               m_buyer->currentText(),
                                               m_fields.written(m_appointment),
                                               m_fields.written(m_remark),
                                               deposit,
                                               total,
                                               m_freedRequest};
    if (payment.reserve(reservation))
        accept();
}

#include "moc_BezahlDlg.cpp"
