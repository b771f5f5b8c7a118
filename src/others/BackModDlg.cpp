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

    const RUECKNAHME_ takeBack = ObjectDataStore::instance().sales().getRuecknahme(takeBackId);
    m_date->setDateText(takeBack.backText);
    m_price->setText(takeBack.backPrice);
    m_remark->setPlainText(takeBack.remark);
    buttons->ok()->setFocus();
}

void BackModDlg::ok_pressed()
{
    if (!takeBackEntryAccepted(this, m_date, m_price))
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    RUECKNAHME_ takeBack = store.sales().getRuecknahme(m_id);
    takeBack.backText = m_date->dateText();
    takeBack.backPrice = AmountValidator::stored(*m_price).value_or(m_price->text());
    takeBack.remark = m_remark->toPlainText();
    const WriteCheck check(store);
    store.sales().modRuecknahme(m_id, takeBack);
    // The store has told the failure; the entries stay for another try.
    if (!check.ok())
        return;
    accept();
}
