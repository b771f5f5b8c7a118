/*
 * Edits the defect remark of one animal. The constructor loads the stored remark under the
 * animal's trimmed key followed by "E". ok_pressed writes the remark only when it changed and the
 * text check passes. It closes the dialog only after a write that succeeded.
 */
#include "FehlerInputDlg.h"

#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreHusbandry.h"
#include "WriteCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>

FehlerInputDlg::FehlerInputDlg(QWidget *parent, const QString &animal)
    : QDialog(parent), m_key(animal.trimmed() + QLatin1Char('E'))
{
    setWindowTitle(tr("Fehler -Fell/Körperbau- bearbeiten..."));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Beschreibung:"), this), 0, 0, 1, 4);
    m_text = new QTextEdit(this);
    m_text->setAcceptRichText(false);
    m_text->setMaximumHeight(45);
    grid->addWidget(m_text, 1, 0, 1, 4);
    grid->setColumnStretch(3, 20);
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &FehlerInputDlg::ok_pressed);
    grid->addWidget(buttons, 2, 0, 1, 4);

    // The memo as stored, so that its line breaks survive an edit; untouched it is not written.
    const QString stored = ObjectDataStore::instance().husbandry().getBemerkung2Raw(m_key);
    m_text->setPlainText(stored);
    // Both the stored text and the editor's own rendering of it are kept. A text that the editor
    // merely reshapes on loading then does not count as an edit.
    m_loaded = KeptValue(stored, m_text->toPlainText());
}

void FehlerInputDlg::ok_pressed()
{
    // When the text is unchanged the dialog closes without writing, even if the stored text would
    // fail the check.
    if (!m_loaded.changed(m_text->toPlainText()))
        return accept();
    if (!StorableText::check(this))
        return;
    // The check is created before the write so that ok() covers that write. After a failure the
    // dialog stays open with the user's text.
    const WriteCheck check;
    ObjectDataStore::instance().husbandry().setBemerkung2(m_key, m_text->toPlainText());
    if (check.ok())
        accept(); // else told by the store; the text stays
}

#include "moc_FehlerInputDlg.cpp"
