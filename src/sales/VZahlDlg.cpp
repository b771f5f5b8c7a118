/*
 * Builds the dialog for the contract's payment terms and hands them back to the caller. The
 * constructor places the inherited style rows first, then a framed grid with three amount rows
 * (total, deposit, remainder), each followed by the currency and a date, and a hand-over date,
 * then the inherited button row. setZahlModal copies a ZAHLMODAL_ into the widgets and zahlModal
 * reads the same seven fields back. saveOk checks the typed dates before it stores the block's
 * style and closes the dialog.
 */
#include "VZahlDlg.h"

#include "DateEdit.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SunkenLine.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// 51, 52 and 53 are the indices that VertragHtml reads as the payment block's font, size and
// colour (MoFont, MoSize, MoColor).
VZahlDlg::VZahlDlg(QWidget *parent) : VBlockDlg(parent, 51, 52, 53)
{
    setWindowTitle(tr("Zahlungsmodalitäten..."));
    auto *layout = new QVBoxLayout(this);
    // The order of the calls sets the vertical order: style rows at the top, the terms frame in
    // the middle, the buttons below.
    addStyleRows(layout);
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *grid = new QGridLayout(frame);
    // Read once, so a currency changed while the dialog is open is not shown until it is opened
    // again.
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    // The pointers are taken by reference so that the lambda fills the member fields; the date
    // editor's object name is the amount's name plus "Date", for example "totalDate".
    const auto amountRow = [&](int row, const QString &label, const char *name, QLineEdit *&amount, DateEdit *&date) {
        amount = new QLineEdit(frame);
        amount->setObjectName(QLatin1String(name));
        date = new DateEdit(frame);
        date->setObjectName(QLatin1String(name) + QStringLiteral("Date"));
        grid->addWidget(new QLabel(label, frame), row, 0);
        grid->addWidget(amount, row, 1);
        grid->addWidget(new QLabel(currency, frame), row, 2);
        grid->addWidget(new QLabel(tr("am"), frame), row, 3);
        grid->addWidget(date, row, 4);
    };
    amountRow(0, tr("Gesamtbetrag:"), "total", m_total, m_totalDate);
    amountRow(1, tr("Anzahlung:"), "deposit", m_deposit, m_depositDate);
    amountRow(2, tr("Restzahlumg:"), "remainder", m_remainder, m_remainderDate);
    // The line spans six columns, one more than the five that the amount rows use.
    grid->addWidget(SunkenLine::create(frame), 3, 0, 1, 6);
    m_handOverDate = new DateEdit(frame);
    m_handOverDate->setObjectName(QStringLiteral("handOverDate"));
    grid->addWidget(new QLabel(tr("Abgabedatum:"), frame), 4, 0);
    // Column 4 lines the hand-over date up with the three payment dates above it.
    grid->addWidget(m_handOverDate, 4, 4);
    layout->addWidget(frame);
    addButtonRow(layout);
}

void VZahlDlg::setZahlModal(const ZAHLMODAL_ &terms)
{
    m_total->setText(terms.total);
    m_deposit->setText(terms.deposit);
    m_remainder->setText(terms.remainder);
    m_totalDate->setDateText(terms.totalDate);
    m_depositDate->setDateText(terms.depositDate);
    m_remainderDate->setDateText(terms.remainderDate);
    m_handOverDate->setDateText(terms.handOverDate);
}

ZAHLMODAL_ VZahlDlg::zahlModal() const
{
    // The braces fill ZAHLMODAL_ in member order, so this order must match its declaration: three
    // amounts, their three dates, then the hand-over date.
    return {m_total->text(),          m_deposit->text(),           m_remainder->text(),
            m_totalDate->dateText(),  m_depositDate->dateText(),   m_remainderDate->dateText(),
            m_handOverDate->dateText()};
}

void VZahlDlg::saveOk()
{
    // If any of the four typed dates is refused, the dialog stays open and the style is not
    // stored.
    if (!DateEdit::acceptTyped({m_totalDate, m_depositDate, m_remainderDate, m_handOverDate}))
        return;
    storeStyle();
    accept();
}

#include "moc_VZahlDlg.cpp"
