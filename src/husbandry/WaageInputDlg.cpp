/*
 * Enters a new weighing for one animal or changes a stored one. When changing, the constructor
 * loads the weighing and keeps the stored date and remarks, in KeptValue pairs, beside what the
 * fields show. On OK, checkDate validates a new or changed date and asks about future dates.
 * edited then builds the record from the loaded one plus the user's changes. ok_pressed adds or
 * modifies it, accepting after a successful write or when nothing changed.
 */
#include "WaageInputDlg.h"

#include "Clock.h"
#include "DateCheck.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StammField.h"
#include "StorableText.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "StoredSpinBox.h"
#include "TemplateText.h"
#include "WriteCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

WaageInputDlg::WaageInputDlg(QWidget *parent, bool change, const QString &animal, const QString &weighing)
    : QDialog(parent), m_change(change), m_animal(animal), m_id(weighing)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    setWindowTitle(change ? tr("Eintrag bearbeiten") : tr("Neue Wägung"));
    setMinimumWidth(300);
    auto *grid = new QGridLayout(this);
    const QString name = store.stock().getStammField(animal, StammField::Name).toHtmlEscaped();
    // The name is HTML-escaped, so markup in it is shown as plain text inside the heading.
    grid->addWidget(new QLabel(fillTemplate(tr("<h2>für <b>%1<b></h2>"), {name}), this), 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Datum:"), this), 1, 0);
    m_date = new DateEdit(this, 1, true);
    grid->addWidget(m_date, 1, 1);
    m_required = new MandatoryFields(this);
    m_required->require(m_date, {.title = tr("Datum?"), .text = tr("Es fehlt das Datum!")});
    grid->addWidget(new QLabel(tr("Gewicht:"), this), 2, 0);
    m_weight = new StoredSpinBox(this);
    // Weights range from 1 to 6000 g; a new weighing starts at 100 g.
    m_weight->setRange(1, 6000);
    m_weight->setSingleStep(1);
    m_weight->setValue(100);
    m_weight->setSuffix(QStringLiteral("  g"));
    grid->addWidget(m_weight, 2, 1);
    grid->addWidget(new QLabel(tr("Bemerkungen:"), this), 3, 0);
    m_remarks = new QTextEdit(this);
    m_remarks->setAcceptRichText(false);
    grid->addWidget(m_remarks, 4, 0, 2, 3);
    grid->setColumnStretch(2, 20);
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &WaageInputDlg::ok_pressed);
    grid->addWidget(buttons, 6, 0, 1, 3);

    if (change) {
        // The weighing ID is read only when changing; a new weighing gets its ID from addWaage.
        m_loaded = store.husbandry().getWaage(weighing);
        m_date->setDate(m_loaded.date);
        // The stored weight text is handed over so that written() can return it for an unchanged
        // field.
        m_weight->setStored(m_loaded.gramm);
        m_remarks->setPlainText(m_loaded.grund);
    }
    // Taken after loading, so only the user's later edits count as changes; for a new weighing,
    // edited does not consult the date pair.
    m_loadedDay = KeptValue(m_loaded.dateText, m_date->dateText());
    m_loadedRemarks = KeptValue(m_loaded.grund, m_remarks->toPlainText());
}

// A stored date the checks would refuse stays when the user leaves it alone.
bool WaageInputDlg::checkDate()
{
    if (m_change && !m_loadedDay.changed(m_date->dateText()))
        return true;
    if (!m_required->confirm())
        return false;
    const QString day = m_date->dateText();
    // A date that fails the check warns the user and puts focus back in the date field.
    if (!DateCheck(day).valid) {
        MessageBoxes::warning(this, tr("Ouupss..."),
                              tr("Das Datum ist inkorrekt?!\nDas kann für das Datum selbst oder dessen Format gelten.\n"
                                 "Es wird folgendes Format erwartet:\n\nTT.MM.JJJJ\n\nBitte verbessern Sie Ihre Eingabe!"));
        m_date->setFocus();
        return false;
    }
    DateConfirmation dates(this);
    // Only a date after today triggers the confirmation, and saving goes on only when it returns
    // Proceed.
    if (m_date->date() > Clock::today())
        dates.addFutureDate(tr("Das Wägedatum"), m_date);
    return dates.ask() == DateConfirmation::Proceed;
}

// The weighing as loaded, with what the user changed.
WAAGE_ WaageInputDlg::edited() const
{
    WAAGE_ weighing = m_loaded;
    // Only a new weighing is given the animal; a changed one keeps the loaded animal.
    if (!m_change)
        weighing.tid = m_animal;
    // The weighing table keeps its dates by day, month and four-digit year,
    // whatever the user's date format.
    if (!m_change || m_loadedDay.changed(m_date->dateText())) {
        // Example: day 5 of month 3 is stored as "05.03." followed by the four-digit year.
        weighing.dateText = m_date->date().toString(QStringLiteral("dd.MM.yyyy"));
        weighing.date = m_date->date();
    }
    // The weight is taken from written() and is not compared with the loaded value the way date
    // and remarks are.
    weighing.gramm = m_weight->written();
    weighing.grund = m_loadedRemarks.written(m_remarks->toPlainText());
    return weighing;
}

void WaageInputDlg::ok_pressed()
{
    if (!checkDate() || !StorableText::check(this))
        return;
    WAAGE_ weighing = edited();
    ObjectDataStore &store = ObjectDataStore::instance();
    if (m_change) {
        // An unchanged weighing closes the dialog without writing.
        if (weighing == m_loaded)
            return accept();
        // The record is written under the ID the dialog was opened with.
        weighing.id = m_id;
        const WriteCheck check(store);
        store.husbandry().modWaage(weighing);
        if (!check.ok())
            return; // told by the store; the input stays
    } else {
        // addWaage returns the new ID, and an empty ID means the add failed.
        m_id = store.husbandry().addWaage(weighing);
        if (m_id.isEmpty())
            return; // the store has said why
    }
    accept();
}

#include "moc_WaageInputDlg.cpp"
