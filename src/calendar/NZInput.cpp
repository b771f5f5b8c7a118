/*
 * Edits a note of one notebook: a new note when the given title is empty, otherwise the stored
 * note with that title, loaded into the fields. edited() lays the fields over the loaded note.
 * acceptedUnchanged() lets an untouched existing note close without a write. Otherwise
 * checkInput() and then save() run, and the dialog is accepted only when the store write
 * succeeded. Closing the window takes the same path as the OK button.
 */
#include "NZInput.h"

#include "ColumnLimit.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "NoteText.h"
#include "NotizBooks.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreCalendar.h"
#include "StoreColumns.h"
#include "ThemeIcon.h"
#include "WriteCheck.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

NZInput::NZInput(QWidget *parent, int book, const QString &title) : QDialog(parent), m_book(book), m_oldTitle(title)
{
    setWindowTitle(title.isEmpty() ? tr("Neuer Eintrag...") : tr("Eintrag bearbeiten..."));
    setMinimumWidth(450);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(NotizBooks::titleLabel(book), this), 0, 0);
    m_titleField = new QLineEdit(this);
    m_titleField->setMinimumWidth(200);
    m_titleField->setObjectName(QStringLiteral("title"));
    ColumnLimit::text(m_titleField, store::TableId::Notz, col::CHAPTER);
    grid->addWidget(m_titleField, 0, 1, 1, 4);
    grid->addWidget(new QLabel(NotizBooks::shortLabel(book), this), 1, 0);
    m_shortField = new QLineEdit(this);
    m_shortField->setMinimumWidth(200);
    m_shortField->setObjectName(QStringLiteral("short"));
    ColumnLimit::text(m_shortField, store::TableId::Notz, col::SMALL);
    grid->addWidget(m_shortField, 1, 1, 1, 3);
    m_help = new QPushButton(this);
    m_help->setFixedSize(24, 24);
    m_help->setIcon(themeIcon("help-contextual", QStyle::SP_MessageBoxQuestion));
    m_help->setIconSize(QSize(20, 20));
    // The help button shows only for the Medicine book.
    m_help->setVisible(book == NotizBooks::Medicine);
    connect(m_help, &QPushButton::clicked, this, &NZInput::helpMe);
    grid->addWidget(m_help, 1, 4);
    grid->addWidget(new QLabel(tr("Datum:"), this), 3, 0);
    m_date = new DateEdit(this, 0, false);
    grid->addWidget(m_date, 3, 1);
    grid->addWidget(new QLabel(tr("Beschreibung:"), this), 4, 0);
    m_description = new QTextEdit(this);
    m_description->setMinimumSize(300, 300);
    grid->addWidget(m_description, 5, 0, 1, 5);
    grid->setColumnStretch(3, 100);

    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addButton(tr("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &NZInput::ok_pressed);
    buttons->addCancel();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // setModified(false) comes after the stored text is shown, so showing it does not count as an
    // edit. edited() and checkInput() decide by isModified().
    if (!title.isEmpty()) {
        m_loaded = ObjectDataStore::instance().calendar().getNotiz(title);
        m_titleField->setText(m_loaded.chapter);
        m_shortField->setText(m_loaded.small);
        NoteText::show(m_description, m_loaded.bem);
        m_description->document()->setModified(false);
        m_date->setDateText(m_loaded.dateText);
        // This keeps the stored date text beside what the field shows for it. edited() hands the
        // field's current text to written().
        m_storedDate = KeptValue(m_loaded.dateText, m_date->dateText());
    }
}

// A text the user did not edit stays as stored: plain text stays plain, and
// HTML is not written anew by the editor.
NOTIZ_ NZInput::edited() const
{
    NOTIZ_ note = m_loaded;
    const bool added = m_oldTitle.isEmpty();
    // Only a new note gets the book. An existing note keeps the book it was stored with.
    if (added)
        note.book = QString::number(m_book);
    // A new note always takes the editor's HTML, even when it is empty.
    if (added || m_description->document()->isModified())
        note.bem = m_description->toHtml();
    note.chapter = m_titleField->text();
    note.small = m_shortField->text();
    note.dateText = added ? m_date->dateText() : m_storedDate.written(m_date->dateText());
    return note;
}

bool NZInput::acceptedUnchanged()
{
    // A new note never counts as unchanged. An existing one is compared field by field with what
    // was loaded.
    if (m_oldTitle.isEmpty() || edited() != m_loaded)
        return false;
    // title() gives the caller the stored title after an accepted run.
    m_title = m_loaded.chapter;
    accept();
    return true;
}

QString NZInput::shortText() const { return m_shortField->text(); }

void NZInput::helpMe()
{
    MessageBoxes::information(this, tr("Spezialfall: Medikamente!"),
                              tr("ACHTUNG: Der Eintrag in der Medikationszeile wird in der Krankenakte innerhalb "
                                 "der Konditons-Ansicht\nals Auswahl zur Verfügung gestellt!\nGestalten Sie Ihre "
                                 "Eingabe am besten gleich so, daß sie Ihren Vorgaben am ehesten entspricht."));
}

// Only what the user changed is asked about; a stored value stays as it is.
bool NZInput::checkInput()
{
    if (!StorableText::check(this))
        return false;
    const bool added = m_oldTitle.isEmpty();
    const QString title = m_titleField->text();
    MandatoryFields required(this);
    // An existing note whose title is left as stored is not asked for one, even when that title is
    // empty.
    if (added || title != m_loaded.chapter)
        required.require(m_titleField,
                         {.title = tr("Kein Titel"), .text = tr("Sie müssen diesem Eintrag einen Titel zuordnen!")});
    if (!required.confirm())
        return false;
    if (!m_date->acceptTyped())
        return false;
    const bool described = added || m_description->document()->isModified();
    // The question is asked only when the description was touched. Answer 0 is "Ja"; "Nein" or any
    // other answer stops the save.
    if (described && m_description->toPlainText().trimmed().isEmpty() &&
        MessageBoxes::question(this, tr("Kein Inhalt"),
                               tr("Diesem Titel wurde keine Beschreibung zugeordnet.<br>Ist das beabsichtigt?"),
                               {tr("&Ja"), tr("&Nein")}, 0) != 0)
        return false;
    // The duplicate check is skipped when the title is unchanged, so a note is never refused for
    // clashing with itself.
    if (title != m_oldTitle && !ObjectDataStore::instance().calendar().getNotizId(title).isEmpty()) {
        MessageBoxes::information(this, tr("Doppelt..."),
                                  tr("Dieser Titel existiert bereits!\nBitte wählen Sie einen neuen Titel!"));
        return false;
    }
    return true;
}

void NZInput::ok_pressed()
{
    // acceptedUnchanged() comes first, so an untouched note closes without the checks or their
    // questions.
    if (!acceptedUnchanged() && checkInput())
        save();
}

void NZInput::save()
{
    const NOTIZ_ note = edited();
    ObjectDataStore &store = ObjectDataStore::instance();
    // The check is taken before the write and read after it. On failure the dialog is not accepted
    // and the input stays in the fields.
    const WriteCheck check(store);
    if (m_oldTitle.isEmpty())
        store.calendar().addNotiz(note);
    else
        store.calendar().modNotiz(m_oldTitle, note);
    if (!check.ok())
        return;
    m_title = note.chapter;
    accept();
}

// The title bar's close stores like "&OK"; a note the checks refuse is dropped,
// one whose write failed keeps the dialog open with its input.
void NZInput::closeEvent(QCloseEvent *event)
{
    // A dialog already accepted or hidden, or an untouched note, closes at once without checks.
    if (result() == QDialog::Accepted || !isVisible() || acceptedUnchanged()) {
        QDialog::closeEvent(event);
        return;
    }
    if (!checkInput()) {
        QDialog::closeEvent(event);
        return;
    }
    save();
    // When the write failed, result() is still not Accepted, and ignoring the event keeps the
    // window open.
    if (result() != QDialog::Accepted)
        event->ignore();
}

#include "moc_NZInput.cpp"
