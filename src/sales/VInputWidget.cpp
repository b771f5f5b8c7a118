/*
 * Holds the contract's current choices and passes them on through signals. The buyer combo and the
 * animal combo each start with an empty entry. The animal list holds either stock names or
 * available young animals; the toggle button swaps them, and m_stockMode tracks which is shown.
 * Picking an animal turns its text into a key, emits newTier, copies price, hand-over date,
 * deposit and buyer into m_terms, then emits newZModal. Each section button opens its layout
 * dialog modally and emits updateView when it is accepted, while the payment dialog emits the
 * edited terms instead.
 */
#include "VInputWidget.h"

#include "ABGABE_.h"
#include "AnimalKey.h"
#include "JUNGTIER_.h"
#include "ListKindIcon.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "RESERVIERUNG_.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TextWidth.h"
#include "ThemeIcon.h"
#include "VAddressDlg.h"
#include "VTextDlg.h"
#include "VTierDlg.h"
#include "VTitleDlg.h"
#include "VZahlDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Splits a young animal's entry: the text before the first separator is its key, and an entry
// containing the separator counts as a young animal.
const QString vInputYoungSeparator = QStringLiteral(" - ");

// The section's green; a section is boxed, the label inside a frame is not.
QLabel *vInputSection(QWidget *parent, const QString &text, bool boxed = true)
{
    auto *label = new QLabel(text, parent);
    if (boxed) {
        label->setFrameStyle(QFrame::Box | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
    }
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(217, 237, 216));
    label->setPalette(palette);
    return label;
}

} // namespace

VInputWidget::VInputWidget(QWidget *parent) : QWidget(parent)
{
    setFixedWidth(350);
    ObjectDataStore &store = ObjectDataStore::instance();
    m_buyers = new QComboBox(this);
    m_buyers->setObjectName(QStringLiteral("buyer"));
    m_buyers->addItem(QString());
    m_buyers->addItems(store.addresses().getAbnehmerNames());
    m_buyers->setCurrentIndex(0);
    m_animals = new QComboBox(this);
    m_animals->setObjectName(QStringLiteral("animal"));
    m_animals->setMinimumWidth(120);
    m_animals->addItem(QString());
    m_animals->addItems(store.stockNames().getStammNamesForContract());
    m_animals->setCurrentIndex(0);
    m_toggle = new QPushButton(ListKindIcon::stock(), QString(), this);
    m_toggle->setObjectName(QStringLiteral("listToggle"));
    m_toggle->setFixedSize(18, 18);

    auto *grid = new QGridLayout(this);
    const QIcon icon = themeIcon("document-edit", QStyle::SP_FileDialogDetailedView);
    using Slot = void (VInputWidget::*)();
    const auto addRow = [&](int row, QWidget *section, Slot slot) {
        grid->addWidget(section, row, 0, 1, 4);
        auto *button = new QPushButton(icon, QString(), this);
        // The buttons are named section0 to section6 after their grid row.
        button->setObjectName(QStringLiteral("section%1").arg(row));
        button->setFixedSize(27, 27);
        grid->addWidget(button, row, 4);
        connect(button, &QPushButton::clicked, this, slot);
    };
    const auto comboFrame = [&](const QString &text, QComboBox *box, QWidget *extra) {
        QLabel *frame = vInputSection(this, QString());
        frame->setMinimumHeight(40);
        auto *row = new QHBoxLayout(frame);
        row->setSpacing(20);
        QLabel *caption = vInputSection(frame, text, false);
        TextWidth::atLeast(caption);
        row->addWidget(caption);
        row->addWidget(box, 20);
        if (extra)
            row->addWidget(extra);
        return frame;
    };
    addRow(0, vInputSection(this, tr("Logo/Titel")), &VInputWidget::setLogo);
    addRow(1, vInputSection(this, tr("Vertragsart/Text")), &VInputWidget::setVertrag);
    addRow(2, vInputSection(this, tr("Züchterdaten")), &VInputWidget::setZuchter);
    addRow(3, comboFrame(tr("Abnehmer:"), m_buyers, nullptr), &VInputWidget::setAbnehmer);
    addRow(4, comboFrame(tr("Stamm-/Jungtier:"), m_animals, m_toggle), &VInputWidget::setTier);
    addRow(5, vInputSection(this, tr("Zahlungsmodalitäten")), &VInputWidget::setPreis);
    addRow(6, vInputSection(this, tr("freier Textbereich")), &VInputWidget::setText);

    // textActivated fires only on a user's choice, not on setCurrentIndex, so chooseBuyer emits
    // newAbnehmer itself.
    connect(m_buyers, &QComboBox::textActivated, this, &VInputWidget::abnehmerSelected);
    connect(m_animals, &QComboBox::textActivated, this, &VInputWidget::tierSelected);
    connect(m_toggle, &QPushButton::clicked, this, &VInputWidget::stammJungChanged);
}

// The dialog lives on the stack, with this widget as parent followed by the arguments; for example
// runSection<VAddressDlg>(false) builds VAddressDlg(this, false). A cancelled dialog emits
// nothing.
template <typename Dialog, typename... Args> void VInputWidget::runSection(Args... args)
{
    Dialog dialog(this, args...);
    if (dialog.exec() == QDialog::Accepted)
        emit updateView();
}

void VInputWidget::setLogo() { runSection<VTitleDlg>(); }
void VInputWidget::setVertrag() { runSection<VTextDlg>(true); }
void VInputWidget::setZuchter() { runSection<VAddressDlg>(true); }
void VInputWidget::setAbnehmer() { runSection<VAddressDlg>(false); }
void VInputWidget::setTier() { runSection<VTierDlg>(); }
void VInputWidget::setText() { runSection<VTextDlg>(false); }

void VInputWidget::setPreis()
{
    // In young-animal mode the payment dialog opens only once an entry containing " - " is chosen;
    // in stock mode it always opens, even on the empty entry.
    if (!m_stockMode && !m_animals->currentText().contains(vInputYoungSeparator))
        return;
    VZahlDlg dialog(this);
    dialog.setZahlModal(m_terms);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_terms = dialog.zahlModal();
    emit newZModal(m_terms);
}

void VInputWidget::stammJungChanged()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The list is refilled before m_stockMode flips: while the flag is still true the young
    // animals are loaded, so after the flip the flag names the list now shown.
    m_animals->clear();
    m_animals->addItem(QString());
    if (m_stockMode) {
        m_animals->addItems(store.litters().getVerfuegbareJungtierTexts());
        m_toggle->setIcon(ListKindIcon::young());
    } else {
        m_animals->addItems(store.stockNames().getStammNamesForContract());
        m_toggle->setIcon(ListKindIcon::stock());
    }
    m_animals->setCurrentIndex(0);
    m_stockMode = !m_stockMode;
    // The empty key reports that no animal is chosen, matching the combo's empty entry.
    emit newTier(QString());
}

void VInputWidget::abnehmerSelected(const QString &designation)
{
    emit newAbnehmer(designation);
}

// Fields the chosen animal does not supply keep what they held.
void VInputWidget::tierSelected(const QString &text)
{
    QString key;
    if (m_stockMode) {
        // In stock mode the key is looked up from the displayed name. In young mode an entry
        // without " - ", such as the empty one, is ignored and no signal is sent.
        key = ObjectDataStore::instance().stockNames().getStammIdByName(text).trimmed();
    } else {
        if (!text.contains(vInputYoungSeparator))
            return;
        // For "A - B - C" the key is "A".
        key = text.section(vInputYoungSeparator, 0, 0);
    }
    emit newTier(key);
    // The key, not the current mode, decides whether young-animal or stock data is read.
    if (AnimalKey::isYoung(key))
        takeYoung(key);
    else
        takeStock(key);
    emit newZModal(m_terms);
}

// A reservation's mark 0 is unpaid and 1111 paid in full; anything else is the deposit.
void VInputWidget::takeYoung(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const JUNGTIER_ young = store.litters().getJungtier(key);
    m_terms.handOverDate = young.handOverText;
    m_terms.total = MoneyAmount::shown(young.ex3);
    const double mark = store.sales().getReservierung(key).payment;
    // With mark 50 the deposit becomes "50.00"; with 0 or 1111 the deposit keeps its previous
    // value.
    if (mark != 0 && mark != 1111)
        m_terms.deposit = QString::number(mark, 'f', 2);
    if (!young.abnehmer.isEmpty())
        chooseBuyer(young.abnehmer);
}

void VInputWidget::takeStock(const QString &key)
{
    if (key.isEmpty()) {
        m_terms.total.clear(); // the empty entry has no price
        return;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    const ABGABE_ handOver = store.sales().getAbgabe(key, true);
    // The date is taken only when it starts with a digit; otherwise the previous hand-over date
    // stays.
    if (!handOver.dateText.isEmpty() && handOver.dateText.at(0).isDigit())
        m_terms.handOverDate = handOver.dateText;
    m_terms.total = MoneyAmount::shown(handOver.price);
    // The stored buyer is turned into the designation the buyer combo lists before it is chosen.
    if (!handOver.buyer.trimmed().isEmpty())
        chooseBuyer(store.addresses().getAbnehmerName(handOver.buyer));
}

void VInputWidget::chooseBuyer(const QString &designation)
{
    // MatchFixedString compares case-insensitively. A designation missing from the list gives
    // index -1 and leaves no entry selected, yet the signal still carries the designation.
    m_buyers->setCurrentIndex(m_buyers->findText(designation, Qt::MatchFixedString));
    emit newAbnehmer(designation);
}

#include "moc_VInputWidget.cpp"
