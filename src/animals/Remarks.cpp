/*
 * Edits and stores the free remark text of one animal key through the store's husbandry tables.
 * loadData fills the editor and records both the stored text and the text as the editor shows it.
 * saveChanges compares the current text against that pair and writes only a real change. The
 * m_filling flag stops fills made by code from enabling the save button. A key must be loaded
 * before anything is saved.
 */
#include "Remarks.h"

#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreHusbandry.h"
#include "ThemeIcon.h"
#include "WriteCheck.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

Remarks::Remarks(QWidget *page) : QWidget(page)
{
    m_text = new QTextEdit(this);
    // Only plain text is accepted, matching the plain text that is read and written.
    m_text->setAcceptRichText(false);
    m_save = new QPushButton(themeIcon("document-save", QStyle::SP_DialogSaveButton), tr("Speichern"), this);
    m_save->setToolTip(tr("Änderungen speichern"));
    m_save->setEnabled(false);

    auto *row = new QHBoxLayout;
    row->addStretch(20);
    row->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_text);
    layout->addLayout(row);

    connect(m_text, &QTextEdit::textChanged, this, &Remarks::txtChanged);
    connect(m_save, &QPushButton::clicked, this, &Remarks::saveChanges);
}

void Remarks::loadData(const QString &key)
{
    m_key = key.trimmed();
    m_filling = true;
    const QString stored = ObjectDataStore::instance().husbandry().getBemerkungRaw(m_key);
    m_text->setPlainText(stored);
    // The stored text and the editor's reading of it may differ, for example in line breaks, so
    // both are kept. A text typed back to what was shown then does not overwrite the stored form.
    m_loaded = KeptValue(stored, m_text->toPlainText());
    m_filling = false;
    m_save->setEnabled(false);
}

void Remarks::clearData()
{
    m_filling = true;
    m_text->clear();
    m_filling = false;
    m_key.clear();
    m_loaded = KeptValue();
    m_save->setEnabled(false);
}

// A text typed or taken back to what was loaded is no change.
bool Remarks::isChanged() const { return !m_key.isEmpty() && m_loaded.changed(m_text->toPlainText()); }

void Remarks::txtChanged()
{
    // Only typing enables the button; setPlainText and clear run with m_filling set and leave it
    // disabled.
    if (!m_filling)
        m_save->setEnabled(true);
}

// A text typed back to what was loaded leaves the stored remark, line breaks and all, alone.
void Remarks::saveChanges()
{
    const QString text = m_text->toPlainText();
    // Without a key or without a change nothing is written, and the button is simply disabled
    // below.
    if (!m_key.isEmpty() && m_loaded.changed(text)) {
        if (!StorableText::check(this))
            return;
        const WriteCheck check;
        ObjectDataStore::instance().husbandry().setBemerkung(m_key, text);
        if (!check.ok())
            return; // told by the store; the text stays unsaved
        // After a successful write the stored and shown forms are the same text.
        m_loaded = KeptValue(text, text);
    }
    m_save->setEnabled(false);
}

#include "moc_Remarks.cpp"
