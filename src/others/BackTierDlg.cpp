/*
 * Shows an animal's current hand-over read-only: buyer, date, price and remark. It lets the user
 * enter a take-back's date, price and remark. The entry frame and OK stay disabled until the check
 * box is ticked by a click, so the dialog can be accepted only with a take-back entered and
 * checked. Nothing is written here. After exec, the caller reads isTakenBack and takes the record
 * from ruecknahme(). That record combines the entries with the hand-over values in the labels and
 * turns the buyer's name back into a key.
 */
#include "BackTierDlg.h"

#include "ABGABE_.h"
#include "AmountValidator.h"
#include "ColumnLimit.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RUECKNAHME_.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreSales.h"
#include "TakeBackChecks.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

BackTierDlg::BackTierDlg(QWidget *parent, const QString &animal) : QDialog(parent), m_animal(animal)
{
    setWindowTitle(tr("Abgabedaten ändern für das Tier..."));
    setMinimumWidth(400);
    // Read once, it is shown both beside the entered price and beside the hand-over price.
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);

    auto *info = new QLabel(this);
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    info->setToolTip(tr("Bitte einen Haken setzen, sofern das abgegebene Tier\nzurückgenommen oder zurückgekauft wurde...."));
    m_back = new QCheckBox(tr("...zurückgekauft/-genommen:"), this);
    m_back->setObjectName(QStringLiteral("takenBack"));
    auto *top = new QHBoxLayout;
    top->addWidget(info);
    top->addWidget(m_back);
    top->addStretch();

    m_frame = new QFrame(this);
    m_frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paintTakeBackFrame(m_frame);
    m_date = new DateEdit(m_frame);
    m_date->setObjectName(QStringLiteral("backDate"));
    m_price = new QLineEdit(m_frame);
    m_price->setObjectName(QStringLiteral("backPrice"));
    // Limits the entry to what the price column of the take-back table holds.
    ColumnLimit::amount(m_price, store::TableId::Backrev, col::ZPREIS);
    m_remark = new QTextEdit(m_frame);
    m_remark->setObjectName(QStringLiteral("backRemark"));
    auto *grid = new QGridLayout(m_frame);
    grid->addWidget(new QLabel(tr("am:"), m_frame), 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(new QLabel(tr("Preis:"), m_frame), 1, 0);
    grid->addWidget(m_price, 1, 1);
    grid->addWidget(new QLabel(currency, m_frame), 1, 2);
    grid->addWidget(new QLabel(tr("Bemerkungen:"), m_frame), 2, 0, Qt::AlignTop);
    grid->addWidget(m_remark, 2, 1, 1, 3);
    grid->setColumnStretch(3, 10);

    auto *current = new QGridLayout;
    // ruecknahme() reads the hand-over values back from these labels, so whatever text is set here
    // goes into the take-back record.
    m_buyer = valueLabel("buyer");
    m_handOverDate = valueLabel("handOverDate");
    m_handOverPrice = valueLabel("handOverPrice");
    m_handOverRemark = valueLabel("handOverRemark");
    current->addWidget(new QLabel(tr("Abnehmer:"), this), 0, 0);
    current->addWidget(m_buyer, 0, 1, 1, 2);
    current->addWidget(new QLabel(tr("Abgabetermin:"), this), 1, 0);
    current->addWidget(m_handOverDate, 1, 1, 1, 2);
    current->addWidget(new QLabel(tr("Preis:"), this), 2, 0);
    current->addWidget(m_handOverPrice, 2, 1);
    current->addWidget(new QLabel(currency, this), 2, 2);
    current->addWidget(new QLabel(tr("Anmerkungen:"), this), 3, 0, Qt::AlignTop);
    current->addWidget(m_handOverRemark, 3, 1, 1, 2);
    current->setColumnStretch(1, 10);

    auto *buttons = DialogButtons::okCancel(this);
    m_ok = buttons->ok();
    m_ok->setDefault(true);
    buttons->onOk(this, &BackTierDlg::ok_pressed);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_frame);
    layout->addLayout(current);
    layout->addWidget(buttons);

    // Both start disabled. clicked fires only on a user's click, so a programmatic setChecked
    // would leave them as they are.
    m_frame->setEnabled(false);
    m_ok->setEnabled(false);
    connect(m_back, &QCheckBox::clicked, this, &BackTierDlg::zurueck_checked);

    if (!animal.isEmpty()) {
        ObjectDataStore &store = ObjectDataStore::instance();
        // An empty ID means no hand-over was found, and all four labels then stay empty.
        const ABGABE_ handOver = store.sales().getAbgabe(animal, true);
        if (!handOver.id.isEmpty()) {
            const QString buyer = handOver.buyer.trimmed();
            // The name is looked up only for a non-empty key.
            m_buyer->setText(buyer.isEmpty() ? QString() : store.addresses().getAbnehmerName(buyer));
            m_handOverPrice->setText(handOver.price);
            m_handOverRemark->setText(handOver.remark.simplified());
            // The date is shown only when its text starts with a digit. Any other text leaves the
            // label empty, and the take-back then gets an empty hand-over date.
            if (!handOver.dateText.isEmpty() && handOver.dateText.at(0).isDigit())
                m_handOverDate->setText(handOver.dateText);
        }
    }
    m_ok->setFocus();
}

// Plain text keeps a stored remark or name from being read as rich text. The white palette colour
// is painted only because autoFillBackground is set.
QLabel *BackTierDlg::valueLabel(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    label->setPalette(white);
    label->setAutoFillBackground(true);
    return label;
}

void BackTierDlg::zurueck_checked()
{
    const bool on = m_back->isChecked();
    m_frame->setEnabled(on);
    m_ok->setEnabled(on);
}

void BackTierDlg::ok_pressed()
{
    // Only valid entries close the dialog; the record itself is built later, in ruecknahme().
    if (takeBackEntryAccepted(this, m_date, m_price))
        accept();
}

bool BackTierDlg::isTakenBack() const
{
    return m_back->isChecked();
}

RUECKNAHME_ BackTierDlg::ruecknahme() const
{
    RUECKNAHME_ takeBack;
    takeBack.animal = m_animal;
    takeBack.backText = m_date->dateText();
    // The stored form from AmountValidator is used when there is one; otherwise the typed text is
    // kept.
    takeBack.backPrice = AmountValidator::stored(*m_price).value_or(m_price->text());
    takeBack.handOverText = m_handOverDate->text();
    takeBack.handOverPrice = m_handOverPrice->text();
    const QString buyer = m_buyer->text();
    // The key comes from a lookup by the name shown, not from the hand-over record itself.
    takeBack.buyer = buyer.isEmpty() ? QString() : ObjectDataStore::instance().addresses().getAbnehmerIdByName(buyer).trimmed();
    takeBack.remark = m_remark->toPlainText();
    return takeBack;
}

#include "moc_BackTierDlg.cpp"
