/*
 * Records, corrects or undoes the hand-over of one animal to a buyer. The constructor builds the
 * buy-back block only for a correction, then the hand-over block, then preload fills the fields
 * from the store: the litter record or stored hand-over when correcting, otherwise the
 * reservation. keepShown pairs each stored value with what its field shows, so ok_pressed can tell
 * which values the user changed and keep untouched ones in stored form. ok_pressed checks every
 * input it will write, then writes either a take-back through SaleTakeBack or a hand-over through
 * SaleHandOver, and accepts only when that write succeeds.
 */
#include "AbtierAbDlg.h"

#include "ABGABE_.h"
#include "AmountValidator.h"
#include "AnimalKey.h"
#include "ColumnLimit.h"
#include "ComboText.h"
#include "DateCheck.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "PlainLabel.h"
#include "ProgramSettings.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "SaleHandOver.h"
#include "SaleTakeBack.h"
#include "SettingIds.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreLitters.h"
#include "StoreSales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The currency text from the program settings, shown beside both price fields.
QString currency() { return ProgramSettings::instance().readString(int(SettingId::Curry)); }

QLabel *topLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

// Correction mode needs both the modify flag and a non-null key; a null key always opens a new
// hand-over. The key is stored simplified.
AbtierAbDlg::AbtierAbDlg(QWidget *parent, bool modify, const QString &animalKey, const QString &presetBuyer)
    : QDialog(parent), m_key(animalKey.simplified()), m_modify(modify && !animalKey.isNull())
{
    setWindowTitle(m_modify ? tr("Abgabedaten ändern für das Tier...") : tr("Abgabe"));
    setMinimumWidth(400);
    auto *layout = new QVBoxLayout(this);
    // Without a correction the buy-back widgets are never created and their pointers stay null,
    // which boughtBack relies on.
    if (m_modify)
        layout->addWidget(buildBuyBack());
    layout->addWidget(buildHandOver());
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &AbtierAbDlg::ok_pressed);
    buttons->ok()->setDefault(true);
    buttons->ok()->setFocus();
    layout->addWidget(buttons);
    // Preloading comes last because it reads and sets fields that the build steps create.
    preload(presetBuyer);
}

QWidget *AbtierAbDlg::buildBuyBack()
{
    auto *block = new QWidget(this);
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *info = new QLabel(block);
    info->setFixedSize(30, 16);
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    info->setToolTip(tr("Bitte einen Haken setzen, sofern das abgegebene Tier\nzurückgenommen oder zurückgekauft "
                        "wurde...."));
    m_back = new QCheckBox(tr("...zurückgekauft/-genommen:"), block);
    m_back->setObjectName(QStringLiteral("boughtBack"));
    connect(m_back, &QCheckBox::clicked, this, &AbtierAbDlg::zurueckClicked);
    grid->addWidget(info, 0, 0);
    grid->addWidget(m_back, 0, 1);
    grid->setColumnStretch(1, 10);

    m_backPanel = new QFrame(block);
    m_backPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette palette = m_backPanel->palette();
    palette.setColor(QPalette::Window, QColor(255, 196, 202));
    m_backPanel->setPalette(palette);
    m_backPanel->setAutoFillBackground(true);
    auto *panel = new QGridLayout(m_backPanel);
    m_backDate = new DateEdit(m_backPanel, 0, false);
    m_backDate->setObjectName(QStringLiteral("backDate"));
    m_backPrice = new QLineEdit(m_backPanel);
    m_backPrice->setObjectName(QStringLiteral("backPrice"));
    // Both price fields are tied to columns of the Backrev table: ZPREIS for the back price, PREIS
    // for the hand-over price.
    ColumnLimit::amount(m_backPrice, store::TableId::Backrev, col::ZPREIS);
    m_backRemark = new QTextEdit(m_backPanel);
    m_backRemark->setObjectName(QStringLiteral("backRemark"));
    m_backRemark->setAcceptRichText(false);
    panel->addWidget(new QLabel(tr("am:"), m_backPanel), 1, 0);
    panel->addWidget(m_backDate, 1, 1);
    panel->addWidget(new QLabel(tr("Preis:"), m_backPanel), 2, 0);
    panel->addWidget(m_backPrice, 2, 1);
    panel->addWidget(PlainLabel::create(currency(), m_backPanel), 2, 2);
    panel->addWidget(topLabel(tr("Bemerkungen:"), m_backPanel), 3, 0);
    panel->addWidget(m_backRemark, 3, 1, 1, 3);
    panel->setColumnStretch(3, 10);
    grid->addWidget(m_backPanel, 1, 0, 1, 2);
    // The panel stays hidden until the check box is ticked; zurueckClicked shows it.
    m_backPanel->hide();
    return block;
}

QWidget *AbtierAbDlg::buildHandOver()
{
    auto *block = new QWidget(this);
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    m_buyer = new QComboBox(block);
    m_buyer->setObjectName(QStringLiteral("buyer"));
    // The empty first entry stands for no buyer and is what an empty designation leaves selected.
    m_buyer->addItem(QString());
    m_buyer->addItems(ObjectDataStore::instance().addresses().getAbnehmerNames());
    m_date = new DateEdit(block, 0, false);
    m_date->setObjectName(QStringLiteral("handOverDate"));
    m_price = new QLineEdit(block);
    m_price->setObjectName(QStringLiteral("price"));
    ColumnLimit::amount(m_price, store::TableId::Backrev, col::PREIS);
    m_remark = new QTextEdit(block);
    m_remark->setObjectName(QStringLiteral("remark"));
    m_remark->setAcceptRichText(false);
    m_remark->setMaximumHeight(45);
    grid->addWidget(new QLabel(tr("Abnehmer:"), block), 0, 0);
    grid->addWidget(m_buyer, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Abgabetermin:"), block), 1, 0);
    grid->addWidget(m_date, 1, 1);
    grid->addWidget(new QLabel(tr("Preis:"), block), 2, 0);
    grid->addWidget(m_price, 2, 1);
    grid->addWidget(PlainLabel::create(currency(), block), 2, 2);
    grid->addWidget(topLabel(tr("Anmerkungen:"), block), 3, 0);
    grid->addWidget(m_remark, 3, 1, 1, 3);
    grid->setColumnStretch(3, 10);
    return block;
}

void AbtierAbDlg::selectBuyer(const QString &designation)
{
    // An empty designation leaves the combo as it is.
    if (!designation.isEmpty())
        selectOrAddText(m_buyer, designation);
}

void AbtierAbDlg::preload(const QString &presetBuyer)
{
    // A young animal's hand-over lives in its litter record with the buyer kept by designation, so
    // keepShown gets an empty buyer id.
    if (m_modify && AnimalKey::isYoung(m_key)) {
        const JUNGTIER_ young = ObjectDataStore::instance().litters().getJungtier(m_key);
        selectBuyer(young.abnehmer.trimmed());
        m_date->setDateText(young.handOverText);
        m_price->setText(MoneyAmount::shown(young.ex3));
        m_remark->setPlainText(young.remark);
        keepShown(QString(), young.handOverText, young.ex3, young.remark);
    } else if (m_modify) {
        const ABGABE_ handOver = ObjectDataStore::instance().sales().getAbgabe(m_key, true);
        selectBuyer(ObjectDataStore::instance().addresses().getAbnehmerName(handOver.buyer));
        m_date->setDateText(handOver.dateText);
        m_price->setText(MoneyAmount::shown(handOver.price));
        m_remark->setPlainText(handOver.remark);
        keepShown(handOver.buyer, handOver.dateText, handOver.price, handOver.remark);
    } else if (!m_key.isEmpty()) {
        const RESERVIERUNG_ reservation = ObjectDataStore::instance().sales().getReservierung(m_key);
        const QString reserved = reservation.buyer.trimmed().isEmpty()
                                     ? QString()
                                     : ObjectDataStore::instance().addresses().getAbnehmerName(reservation.buyer);
        selectBuyer(reserved.isEmpty() ? presetBuyer : reserved);
        m_date->setDateText(reservation.appointmentText);
        m_remark->setPlainText(reservation.remark);
        m_price->setText(MoneyAmount::shown(AnimalKey::isYoung(m_key)
                                                ? ObjectDataStore::instance().litters().getJungtier(m_key).ex3
                                                : ObjectDataStore::instance().sales().getAbgabe(m_key, true).price));
    }
    // A non-null preset buyer, even an empty one, locks the buyer combo, also when the reservation
    // chose a different buyer.
    if (!presetBuyer.isNull())
        m_buyer->setEnabled(false);
}

// Must run after the fields were filled, because the shown half of each pair is read back from the
// widgets.
void AbtierAbDlg::keepShown(const QString &buyerId, const QString &date, const QString &price, const QString &remark)
{
    m_loadedBuyerId = buyerId;
    m_shownBuyer = KeptValue(buyerId, m_buyer->currentText());
    m_shownDate = KeptValue(date, m_date->dateText());
    m_shownPrice = KeptValue(price, m_price->text());
    m_shownRemark = KeptValue(remark, m_remark->toPlainText());
}

// True when any of the four hand-over fields differs from what was loaded.
bool AbtierAbDlg::correctionChanged() const
{
    return m_shownBuyer.changed(m_buyer->currentText()) || m_shownDate.changed(m_date->dateText())
           || m_shownPrice.changed(m_price->text()) || m_shownRemark.changed(m_remark->toPlainText());
}

// False when no buy-back block exists, so a new hand-over never counts as bought back.
bool AbtierAbDlg::boughtBack() const { return m_back && m_back->isChecked(); }

// Ticking disables the hand-over fields, whose values then describe the undone hand-over, and
// shows the buy-back panel; unticking reverses both.
void AbtierAbDlg::zurueckClicked()
{
    const bool back = m_back->isChecked();
    for (QWidget *field : {static_cast<QWidget *>(m_date), static_cast<QWidget *>(m_price),
                           static_cast<QWidget *>(m_remark), static_cast<QWidget *>(m_buyer)})
        field->setEnabled(!back);
    m_backPanel->setVisible(back);
}

// An empty date passes; otherwise DateCheck must accept it, or the user is warned and the field
// gets the focus.
bool AbtierAbDlg::checkDate(DateEdit *field, const QString &what)
{
    const QString text = field->dateText();
    if (text.isEmpty() || DateCheck(text).valid)
        return true;
    MessageBoxes::warning(this, tr("Ouupss..."),
                          what + tr("\nDas kann für das Datum selbst oder dessen Format gelten.\nEs wird folgendes "
                                    "Format erwartet:\n\nTT.MM.JJJJ\n\nBitte verbessern Sie Ihre Eingabe!"));
    field->setFocus();
    return false;
}

// On success the amount's stored form comes back through stored; on refusal AmountValidator tells
// the user and the dialog stays open.
bool AbtierAbDlg::checkAmount(QLineEdit *field, const QString &what, QString &stored)
{
    const std::optional<QString> amount = AmountValidator::stored(*field);
    if (amount) {
        stored = *amount;
        return true;
    }
    AmountValidator::refuse(field, tr("Betrag..."), what);
    return false;
}

void AbtierAbDlg::ok_pressed()
{
    if (!StorableText::check(this))
        return;
    // A new hand-over with neither buyer nor date asks first: answer 0 returns to the input, 1
    // rejects the dialog, and any other answer goes on with the empty entry.
    if (!m_modify && m_buyer->currentText().isEmpty() && m_date->dateText().isEmpty()) {
        const int answer = MessageBoxes::information(
            this, tr("Fehlende Angaben"),
            tr("Es fehlen die Daten des Käufers bzw. des Abgabedatums.\nWollen Sie diese ergänzen oder den Vorgang "
               "abbrechen?"),
            {tr("&Ergänzen"), tr("&Abbrechen")});
        if (answer == 0)
            return;
        if (answer == 1) {
            reject();
            return;
        }
    }
    if (m_modify && !boughtBack() && !correctionChanged())
        return accept(); // nothing changed: nothing to write
    // A stored price the check would refuse is kept while the user leaves it.
    const bool priceKept = m_modify && !m_shownPrice.changed(m_price->text());
    QString price, backPrice;
    // For a buy-back only the back date and back price are checked, since the hand-over fields are
    // disabled.
    if (boughtBack()) {
        if (!checkDate(m_backDate, tr("Das Rückkaufdatum ist inkorrekt?!"))
            || !checkAmount(m_backPrice, tr("Der Rückkauf-Betrag ist inkorrekt!"), backPrice))
            return;
        // The undone hand-over's price moves into the take-back row in its stored form.
        price = priceKept ? m_shownPrice.stored() : AmountValidator::stored(*m_price).value_or(m_price->text().trimmed());
    } else if (!checkDate(m_date, tr("Das Abgabedatum ist inkorrekt?!"))
               || (!priceKept && !checkAmount(m_price, tr("Der Betrag ist inkorrekt!"), price))) {
        return;
    }

    const QString designation = m_buyer->currentText();
    // An unchanged buyer keeps its loaded id; a young animal, whose loaded id is empty, or a
    // changed buyer is looked up by designation, and an empty designation gives an empty id.
    const bool buyerKept = m_modify && !m_shownBuyer.changed(designation) && !m_loadedBuyerId.isEmpty();
    const QString buyerId = buyerKept              ? m_loadedBuyerId
                            : designation.isEmpty() ? QString()
                                                    : ObjectDataStore::instance().addresses().getAbnehmerIdByName(designation);
    // A write that failed has been told by the store and left the tables as
    // they were: the dialog stays with the input.
    if (boughtBack()) {
        // The take-back record carries the undone hand-over's date, buyer and price beside the
        // back date, price and remark.
        RUECKNAHME_ back;
        back.animal = m_key;
        back.backText = m_backDate->dateText();
        back.backPrice = backPrice;
        back.handOverText = m_date->dateText();
        back.buyer = buyerId;
        back.handOverPrice = price;
        back.remark = m_backRemark->toPlainText();
        if (SaleTakeBack(ObjectDataStore::instance()).write(back))
            accept();
        return;
    }
    // A correction writes what the user changed; an untouched price or remark
    // (null) keeps what is stored.
    ABGABE_ handOver;
    handOver.id = m_key;
    // In a correction the date goes through the kept pair, so an unchanged date is written as it
    // was stored.
    handOver.dateText = m_modify ? m_shownDate.written(m_date->dateText()) : m_date->dateText();
    handOver.buyer = buyerId;
    if (!priceKept)
        handOver.price = price;
    // A new hand-over always writes the remark; a correction writes it only when the user changed
    // it.
    if (!m_modify || m_shownRemark.changed(m_remark->toPlainText()))
        handOver.remark = m_remark->toPlainText();
    if (SaleHandOver(ObjectDataStore::instance()).write(handOver, m_modify))
        accept();
}

#include "moc_AbtierAbDlg.cpp"
