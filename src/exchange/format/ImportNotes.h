#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// What an import page changed on the way from the file to the tables, so that
// its preview can say so: values cut to their column, dates it could not read,
// lines it passed over. Each note is a label (the preview's row) and a text.
class ImportNotes
{
public:
    using Note = std::pair<QString, QString>;

    // The value cleaned (ImportValue) and cut to width characters, with a note
    // when it was longer.
    QString fit(QStringView value, int width, const QString &label);
    void add(const QString &label, const QString &text);
    // A date text that no form reads: it is stored empty.
    void addUnreadableDate(const QString &label, const QString &raw);

    const QList<Note> &notes() const { return m_notes; }
    bool isEmpty() const { return m_notes.isEmpty(); }

private:
    QList<Note> m_notes;
};
