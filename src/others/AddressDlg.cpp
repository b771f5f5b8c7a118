/*
 * Edits one address of the book described by Book, whose member pointers pick the store operations
 * for reading, finding, adding and changing. The constructor loads the address by designation when
 * one is given. modPartner checks the required fields, storable text and the designation's
 * uniqueness, then collects the form and adds or modifies. It accepts only when the store took the
 * write or nothing changed.
 */
#include "AddressDlg.h"

#include "ADRESSE_.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "WriteCheck.h"

#include <QCloseEvent>
#include <QLineEdit>

AddressDlg::AddressDlg(QWidget *parent, const QString &designation, const Book &book, Texts texts)
    : QDialog(parent),
      m_form(this, {.table = book.table,
                    .background = QColor(210, 191, 158),
                    .okTip = tr("Übernimmt vorgenommene Änderungen"),
                    .webInMemos = book.webInMemos}),
      m_book(book),
      m_texts(std::move(texts))
{
    m_form.buttons->onOk(this, &AddressDlg::modPartner);
    m_form.buttons->onCancel(this, &QDialog::reject);
    m_required = new MandatoryFields(this);
    m_required->require(m_form.bez, {.title = tr("Bezeichnung"), .text = m_texts.missing});
    if (designation.isEmpty())
        return;
    // Calls the book's read operation through its member pointer on the store's addresses.
    m_loaded = (ObjectDataStore::instance().addresses().*m_book.byName)(designation);
    m_id = m_loaded.id;
    m_designation = designation;
    m_form.bez->setText(designation.trimmed());
    m_form.fill(m_loaded);
    m_form.vorname->setFocus();
}

bool AddressDlg::hasBezeichnung() const
{
    return !m_form.bez->text().trimmed().isEmpty();
}

QString AddressDlg::bezeichnung() const
{
    return m_form.bez->text().trimmed();
}

void AddressDlg::modPartner()
{
    if (!m_required->confirm())
        return;
    const QString designation = m_form.bez->text().trimmed();
    if (!StorableText::check(this))
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    // An address counts as new while it has no ID.
    const bool isNew = m_id.trimmed().isEmpty();
    // Addresses are found by designation: a second one of the same name could
    // never be reached, and deleting it would hit the first.
    const bool taken = !(store.addresses().*m_book.idByName)(designation).isEmpty();
    if (isNew && taken) {
        MessageBoxes::information(this, m_texts.takenTitle, m_texts.taken);
        if (m_texts.focusTaken)
            m_form.bez->setFocus();
        return;
    }
    // With the designation unchanged the lookup finds the address itself, so taken is ignored;
    // only a rename onto a designation already in use is refused.
    if (!isNew && designation != m_designation.trimmed() && taken) {
        MessageBoxes::information(this, tr("Bezeichnung geändert"), m_texts.renamed);
        return;
    }
    ADRESSE_ address = m_loaded;
    address.id = m_id;
    m_form.collect(address);
    // For example, opening an address and pressing OK without edits accepts without writing.
    if (!isNew && address == m_loaded)
        return accept(); // nothing changed: nothing to write
    if (isNew) {
        const QString id = (store.addresses().*m_book.add)(address, false);
        // An empty ID means the add failed.
        if (id.isEmpty())
            return; // the store has told why
        m_id = id;
    } else {
        const WriteCheck check(store);
        (store.addresses().*m_book.modify)(address);
        if (!check.ok())
            return; // told by the store; the input stays
    }
    // Records the designation now stored.
    m_designation = designation;
    accept();
}

void AddressDlg::closeEvent(QCloseEvent *event)
{
    // The event is accepted and reject called, so closing the window ends the dialog the same way
    // as cancel.
    event->accept();
    reject();
}

#include "moc_AddressDlg.cpp"
