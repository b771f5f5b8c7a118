#pragma once

class QString;
class QTextEdit;

// A note's text is the rich text its editor wrote. A note of plain text (of
// another installation, or written before) shows as the text it is: its line
// breaks kept, and "<" or "&" in it read as characters, never as markup.
namespace NoteText {
void show(QTextEdit *view, const QString &stored);
}
