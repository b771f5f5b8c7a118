/*
 * Edits one diary entry of a stock animal in a modal dialog. The constructor loads a stored entry
 * when given its ID; otherwise the fields start empty for a new one. Pressing the accept button
 * passes the typed date text to saveEntry. saveEntry uses the kept loaded values to decide whether
 * anything changed, checks the date only when it is new or changed, and writes through the
 * calendar store. The dialog is accepted only after a successful write or when nothing changed,
 * and entryId then holds the stored ID.
 */
#include "DiaryDlg.h"

#include "DateArithmetic.h"
#include "DateCheck.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StorableText.h"
#include "StoreCalendar.h"
#include "TextWidth.h"
#include "WriteCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

DiaryDlg::DiaryDlg(QWidget *parent, const QString &entryId, const QString &animalKey)
    : QDialog(parent), m_entryId(entryId), m_animalKey(animalKey)
{
    setWindowTitle(tr("Tagebucheintrag..."));
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Datum:"), this), 0, 0);
    m_date = new DateEdit(this, 0, true);
    grid->addWidget(m_date, 0, 1);
    m_text = new QTextEdit(this);
    m_text->setAcceptRichText(false);
    grid->addWidget(m_text, 1, 0, 2, 4);
    grid->setColumnStretch(3, 10);

    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addOk();
    ok->setText(tr("Ü&bernehmen")); // the editor's own mnemonic, B
    TextWidth::fix(ok, 100);
    TextWidth::fix(buttons->addCancel(), 100);
    buttons->onOk(this, &DiaryDlg::ok_pressed);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // An empty ID means a new entry: m_loaded stays default, and saveEntry handles it as added and
    // skips the change comparison.
    if (!m_entryId.isEmpty()) {
        m_loaded = ObjectDataStore::instance().calendar().getDiary(m_entryId);
        m_text->setPlainText(m_loaded.desc);
        m_date->setDateText(m_loaded.dateText);
        m_storedText = KeptValue(m_loaded.desc, m_text->toPlainText());
        m_storedDate = KeptValue(m_loaded.dateText, m_date->dateText());
    }
    // Focus handed to the dialog goes on to the text field.
    setFocusProxy(m_text);
    m_text->setFocus();
}

void DiaryDlg::ok_pressed()
{
    saveEntry(m_date->dateText());
}

// The field hands on what was typed; an entry has a date, so an emptied field is refused too.
void DiaryDlg::saveEntry(const QString &dateText)
{
    const bool added = m_entryId.isEmpty();
    const bool dated = added || m_storedDate.changed(dateText);
    DIARY_ entry = m_loaded;
    entry.desc = added ? m_text->toPlainText() : m_storedText.written(m_text->toPlainText());
    // An existing entry whose date and text are unchanged is accepted without a write.
    if (!added && !dated && entry == m_loaded) {
        accept();
        return;
    }
    if (!StorableText::check(this))
        return;
    // Only a new or changed date is checked, so a stored date passes whatever its form.
    if (dated && !DateCheck(dateText).valid) {
        MessageBoxes::warning(this, tr("Ouupss..."),
                              tr("Das Datum ist inkorrekt?!<br>Das kann für das Datum selbst oder dessen Format "
                                 "gelten.<br>Es wird folgendes Format erwartet:<br><br>%1<br><br>Bitte verbessern "
                                 "Sie Ihre Eingabe!")
                                  .arg(QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1())));
        m_date->setFocus();
        return;
    }
    if (added) {
        entry.bez = QString();
        entry.tg = m_animalKey;
    }
    if (dated) {
        const QDate date = parseDate(dateText);
        // A date text that does not parse stores Julian day 0.
        entry.julianDay = date.isValid() ? static_cast<int>(date.toJulianDay()) : 0;
        entry.dateText = dateText;
    } else {
        entry.dateText = QString(); // the stored date stays, whatever form it has
    }

    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    const QString id = store.calendar().addDiary(m_entryId, entry);
    // A failed write or an empty ID keeps the dialog open with nothing accepted.
    if (!check.ok() || id.isEmpty())
        return;
    m_entryId = id.trimmed();
    accept();
}

#include "moc_DiaryDlg.cpp"
