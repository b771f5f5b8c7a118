/*
 * Asks for a new animal name, with the proposal preselected and input limited to the Basis table's
 * NAME column. OK checks the simplified text. An empty name asks whether to enter one or close;
 * closing rejects the dialog, which the message says aborts the import. A name already used in the
 * stock shows a hint and keeps the dialog open. Otherwise the dialog accepts and the caller reads
 * name().
 */
#include "NameDialog.h"

#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreColumns.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

NameDialog::NameDialog(QWidget *parent, const QString &proposal) : QDialog(parent)
{
    setWindowTitle(tr("Legen Sie bitte einen neuen Namen fest..."));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("name"));
    ColumnLimit::text(m_name, store::TableId::Basis, col::NAME);
    m_name->setText(proposal);
    m_name->selectAll();
    m_name->setCursorPosition(0);
    m_name->selectAll();
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Name:"), this));
    nameRow->addWidget(m_name);
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &NameDialog::ok_pressed);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(buttons);
    m_name->setFocus();
}

// Simplified text trims the ends and collapses inner runs of blanks, so "  Max   Muster " becomes
// "Max Muster". The duplicate check uses this same form.
QString NameDialog::name() const { return m_name->text().simplified(); }

void NameDialog::ok_pressed()
{
    const QString entered = name();
    if (entered.isEmpty()) {
        // Ends the latest wait cursor so it does not sit over the modal question.
        WaitCursor::endLatest();
        const int answer = MessageBoxes::question(
            this, tr("Keine Name"),
            tr("<qt>Sie haben keinen Namen gewählt?! Wollen Sie einen Namen eintragen oder das Fenster schließen "
               "und\ndamit den Import abbrechen?</qt>"),
            {tr("&Eintragen"), tr("&Schließen")});
        // Answer 1 is "Schließen" and rejects. Answer 0 simply returns and leaves the dialog open
        // for editing.
        if (answer == 1)
            reject();
        return;
    }
    if (ObjectDataStore::instance().stockNames().hasStammName(entered)) {
        WaitCursor::endLatest();
        const QString shown = entered.toHtmlEscaped();
        // The suggestion appends a 2 to the entered name, so "Bello" gives the hint "Bello2".
        MessageBoxes::information(
            this, tr("Oupss"),
            fillTemplate(tr("<qt>Es ist nicht möglich zwei Tiere mit gleichem Namen anzulegen!? Versuchen Sie es "
                            "doch mit einem Zahlanhang statt <b>%1</b> z.B. <b>\"%2\"</b>. Ändern Sie bitte den "
                            "Namen!</qt>"),
                         {shown, shown + QStringLiteral("2")}));
        // The text is reselected so typing replaces the rejected name straight away.
        m_name->selectAll();
        m_name->setFocus();
        return;
    }
    accept();
}

#include "moc_NameDialog.cpp"
