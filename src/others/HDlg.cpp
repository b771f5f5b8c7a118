/*
 * The origin editor dialog. The constructor builds the address form for the Origin table, wires OK
 * to modPartner and Cancel to closeMe, and makes the designation mandatory. modPartner checks the
 * input, then adds or modifies the origin and accepts. Any refusal keeps the dialog open with the
 * input as typed.
 */
#include "HDlg.h"

#include "DialogButtons.h"
#include "HERKUNFT_.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "WriteCheck.h"

#include <QCloseEvent>
#include <QLineEdit>

HDlg::HDlg(QWidget *parent, const QString &designation, bool isNew)
    : QDialog(parent),
      m_isNew(isNew),
      m_designation(designation),
      m_form(this, {store::TableId::Origin, QColor(182, 209, 235), tr("Übernimmt alle vorgenommenen Änderungen"),
                    true, true})
{
    setWindowTitle(designation.isEmpty() || isNew ? tr("Neue Herkunft anlegen...") : tr("Herkunftsdaten bearbeiten..."));
    m_form.plz->setAlignment(Qt::AlignLeft);
    m_form.buttons->onOk(this, &HDlg::modPartner);
    m_form.buttons->onCancel(this, &HDlg::closeMe);
    m_required = new MandatoryFields(this);
    m_required->require(m_form.bez, {.title = tr("Bezeichnung"),
                                     .text = tr("Sie haben noch keine Kurzbezeichnung in die Herkunftsliste\n"
                                                "eingegeben?!\nTragen sie in die Listenzeile bitte eine eigene "
                                                "Bezeichnung ein!\n")});

    // This is the same rule as isNew in modPartner: an empty designation counts as new even
    // without the flag.
    if (!designation.isEmpty() && !isNew)
        showEntry(designation);
    else
        m_form.bez->setText(designation);
}

QString HDlg::bezeichnung() const
{
    return m_form.bez->text();
}

QString HDlg::zuchtname() const
{
    return m_form.clan->text();
}

void HDlg::showEntry(const QString &designation)
{
    m_loaded = ObjectDataStore::instance().addresses().getHerkunftByName(designation);
    m_form.bez->setText(m_loaded.bez);
    m_form.fill(m_loaded);
    // The loaded ID is what modPartner writes and what originId() returns.
    m_id = m_loaded.id;
}

void HDlg::modPartner()
{
    // A missing designation stops here, before any other check.
    if (!m_required->confirm())
        return;
    // Stored trimmed: the check must see the designation as it will be stored.
    const QString designation = m_form.bez->text().trimmed();
    if (!StorableText::check(this))
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const bool isNew = m_isNew || m_designation.isEmpty();
    // Designations differing only in letter case name one origin.
    const QString like = store.addresses().getHerkunftNameLike(designation);
    // Taken means a designation equal up to letter case exists and, for an edit, belongs to
    // another origin. Example: editing an origin and retyping its own name in other letter case
    // finds the same ID, so it is not taken.
    const bool taken = !like.isNull() && (isNew || store.addresses().getHerkunftIdByName(like).trimmed() != m_id.trimmed());
    // An edit that renames the origin to a designation already in use is refused.
    if (!isNew && designation != m_designation.trimmed() && taken) {
        MessageBoxes::information(this, tr("Bezeichnung geändert"),
                                  tr("<qt>Sie haben die Kurzbezeichnung für diese Herkunft geändert?!<p>Diese "
                                     "Bezeichnung <b>existiert</b> allerdings bereits!!</p><p>Bitte ändern Sie die "
                                     "Bezeichnung!</qt>"));
        return;
    }
    // An edit starts from the loaded record, so the check below compares the collected form with
    // the record as stored.
    HERKUNFT_ origin = isNew ? HERKUNFT_() : m_loaded;
    origin.id = m_id;
    m_form.collect(origin);
    // An unchanged edit closes accepted without writing.
    if (!isNew && origin == m_loaded)
        return accept(); // nothing changed: nothing to write
    if (isNew) {
        if (taken) {
            MessageBoxes::information(this, tr("Bezeichnung geändert"),
                                      tr("<qt>Die Kurzbezeichnung für diese Herkunft <b>existiert</b> bereits!!</p><p>"
                                         "Bitte ändern Sie die Bezeichnung!</qt>"));
            return;
        }
        // A null ID means the add failed, and the dialog stays open.
        const QString id = store.addresses().addHerkunft(origin, false);
        if (id.isNull())
            return; // the store has told why
        // originId() now returns the new ID for the caller, and a later OK counts as an edit.
        m_id = id;
        m_designation = designation;
        m_isNew = false;
    } else {
        // WriteCheck reports whether modHerkunft failed, since the call returns nothing.
        const WriteCheck check(store);
        store.addresses().modHerkunft(origin);
        if (!check.ok())
            return; // told by the store; the input stays
    }
    accept();
}

void HDlg::closeMe()
{
    reject();
}

// Closing the window counts as Cancel: the dialog is rejected and nothing is stored.
void HDlg::closeEvent(QCloseEvent *event)
{
    event->accept();
    reject();
}

#include "moc_HDlg.cpp"
