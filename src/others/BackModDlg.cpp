/*
 * Changes the return date, price and remark of one stored take-back and writes it back. The
 * constructor loads the record by ID and fills the three fields. For each field, a KeptValue is
 * built from the stored text and the text the widget shows once filled, and edited() passes the
 * current text to them. ok_pressed checks the entries and compares the edited record with the
 * loaded one. It writes through the store's sales only when they differ, and closes only when that
 * write succeeded.
 */
#include "BackModDlg.h"

#include "AmountValidator.h"
#include "ColumnLimit.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RUECKNAHME_.h"
#include "StoreColumns.h"
#include "StoreSales.h"
#include "TakeBackChecks.h"
#include "WriteCheck.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

BackModDlg::BackModDlg(QWidget *parent, const QString &takeBackId) : QDialog(parent), m_id(takeBackId)
{
    setWindowTitle(tr("Rücknahme/-kauf-Daten ändern..."));
    setMinimumWidth(400);
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    paintTakeBackFrame(frame);
    m_date = new DateEdit(frame);
    m_date->setObjectName(QStringLiteral("backDate"));
    m_price = new QLineEdit(frame);
    m_price->setObjectName(QStringLiteral("backPrice"));
    // Limits the entry to what the price column of the take-back table holds.
    ColumnLimit::amount(m_price, store::TableId::Backrev, col::ZPREIS);
    m_remark = new QTextEdit(frame);
    m_remark->setObjectName(QStringLiteral("backRemark"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(tr("am:"), frame), 0, 0);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(new QLabel(tr("Preis:"), frame), 1, 0);
    grid->addWidget(m_price, 1, 1);
    grid->addWidget(new QLabel(ProgramSettings::instance().readString(SettingId::Curry), frame), 1, 2);
    grid->addWidget(new QLabel(tr("Bemerkungen:"), frame), 2, 0, Qt::AlignTop);
    grid->addWidget(m_remark, 2, 1, 1, 3);
    grid->setColumnStretch(3, 10);

    auto *buttons = DialogButtons::okCancel(this);
    buttons->ok()->setDefault(true);
    buttons->onOk(this, &BackModDlg::ok_pressed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);

    // Loaded after the widgets exist, because they are filled from the record.
    m_loaded = ObjectDataStore::instance().sales().getRuecknahme(takeBackId);
    m_date->setDateText(m_loaded.backText);
    m_price->setText(m_loaded.backPrice);
    m_remark->setPlainText(m_loaded.remark);
    // Built after filling, so each pair holds the stored text next to the text the widget actually
    // shows.
    m_backText = KeptValue(m_loaded.backText, m_date->dateText());
    m_backPrice = KeptValue(m_loaded.backPrice, m_price->text());
    m_remarkText = KeptValue(m_loaded.remark, m_remark->toPlainText());
    buttons->ok()->setFocus();
}

RUECKNAHME_ BackModDlg::edited() const
{
    RUECKNAHME_ takeBack = m_loaded;
    takeBack.backText = m_backText.written(m_date->dateText());
    // written gets the typed text and the stored form AmountValidator derives from it. When the
    // validator yields none, the typed text is used.
    takeBack.backPrice =
        m_backPrice.written(m_price->text(), AmountValidator::stored(*m_price).value_or(m_price->text()));
    takeBack.remark = m_remarkText.written(m_remark->toPlainText());
    return takeBack;
}

void BackModDlg::ok_pressed()
{
    // Invalid entries keep the dialog open for correction.
    if (!takeBackEntryAccepted(this, m_date, m_price))
        return;
    const RUECKNAHME_ takeBack = edited();
    // An unchanged dialog closes as accepted without a write, and BackDirectDlg then still shows
    // that remark whole.
    if (takeBack == m_loaded)
        return accept(); // nothing changed: nothing to write
    ObjectDataStore &store = ObjectDataStore::instance();
    // Set up before the write so it can tell afterwards whether that write failed.
    const WriteCheck check(store);
    store.sales().modRuecknahme(m_id, takeBack);
    // The store has told the failure; the entries stay for another try.
    if (!check.ok())
        return;
    accept();
}

#include "moc_BackModDlg.cpp"
