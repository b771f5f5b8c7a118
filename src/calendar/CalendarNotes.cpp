// The year view's day notes: typed for the selected days, written to and read
// from the calendar file.

#include "Calendar.h"

#include "CalendarFile.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace {
const QString ErrorTitle = QStringLiteral("Error Calendar!");
const QString FileFilter = QStringLiteral("RurudIdazevud_file (*.hcal)");
const QString Extension = QStringLiteral(".hcal");
// Typed notes are cut to this many characters before they are stored.
constexpr int NoteLength = 110;
} // namespace

void Calendar::Notaday()
{
    const QList<QTableWidgetItem *> chosen = selectedItems();
    if (chosen.isEmpty()) {
        MessageBoxes::warning(this, ErrorTitle, tr("No Selection state found!"));
        return;
    }
    // Only the first selected day's stored note is offered for editing; the accepted text is then
    // given to every selected day.
    const DayCell first = chosen.first()->data(Qt::UserRole).value<DayCell>();
    const auto stored = m_data.notes.constFind(first.dayKey());
    QInputDialog input(this);
    input.setWindowTitle(tr("La vostra nota (Mass. 110 char.)"));
    input.setLabelText(tr("Nota:"));
    input.setTextValue(stored != m_data.notes.constEnd() ? stored->note() : QString());
    if (input.exec() != QDialog::Accepted)
        return;
    // Clearing the field removes no notes: empty text leaves every day untouched.
    const QString text = input.textValue().left(NoteLength);
    if (text.isEmpty())
        return;
    for (QTableWidgetItem *item : chosen) {
        DayCell cell = item->data(Qt::UserRole).value<DayCell>();
        cell.setNote(text);
        // The note is stored in m_data under each cell's own day key before the cell is placed
        // again.
        m_data.notes.insert(cell.dayKey(), cell);
        place(withNote(cell, text));
    }
    clearSelection();
}

void Calendar::ExportAsFile()
{
    // Nothing is written when there are no notes, so an exported file holds at least one record.
    if (m_data.notes.isEmpty()) {
        MessageBoxes::warning(this, ErrorTitle, tr("No item found, Select date to reserve..."));
        return;
    }
    QString path = FileDialogs::getSaveFileNameUnconfirmed(this, tr("Save File"),
                                                           QCoreApplication::applicationDirPath(), FileFilter);
    if (path.isEmpty())
        return;
    // The extension is added unless the name already ends with it, so "plan" becomes "plan.hcal".
    if (!path.endsWith(Extension))
        path += Extension;
    if (!CalendarFile::writeFile(path, m_data))
        MessageBoxes::warning(this, ErrorTitle, tr("Die Datei %1 kann nicht geschrieben werden.").arg(path));
}

void Calendar::ImportFromFile()
{
    const QString path = FileDialogs::getOpenFileName(this, tr("Importa - Apri file"),
                                                      QCoreApplication::applicationDirPath(), FileFilter);
    if (path.isEmpty())
        return;
    const CalendarFile::Decoded read = CalendarFile::readFile(path);
    // A bad file leaves the notes as they are.
    if (!read.ok()) {
        MessageBoxes::warning(this, ErrorTitle, read.error);
        return;
    }
    // The header fields and notes are replaced only after a successful read, and all of them
    // together; PlayYear then runs for m_year.
    m_data.number = read.data.number;
    m_data.string1 = read.data.string1;
    m_data.string2 = read.data.string2;
    m_data.buildTime = read.data.buildTime;
    m_data.notes = read.data.notes;
    PlayYear(m_year);
}
