#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>

class ProgressAction;
class QTextDocument;
class QWidget;
class TextPrinter;
struct PaintedList;
struct PrintText;

// The one road of an HTML report to paper: A4 in the given orientation, the
// footer band with the shared printed footer, a header band when the report
// has a header text, and the print preview, from which the user prints or
// saves a PDF file.
class PrintedReport
{
public:
    static void setUp(TextPrinter &printer, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                      const QString &header = QString());
    // A printer set up so, owned by parent.
    static TextPrinter *make(QObject *parent, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                             const QString &header = QString());
    // Lays the document out and opens the preview, portrait; ends the caller's wait cursor.
    static void preview(QWidget *parent, const QString &html);
    static void preview(QWidget *parent, const QTextDocument *document,
                        QPageLayout::Orientation orientation = QPageLayout::Portrait, const QString &header = QString());
    static void preview(TextPrinter &printer, const QTextDocument *document);
    // The parts of a long document, laid out like it (PagedText).
    static void preview(TextPrinter &printer, const QStringList &parts, const QTextDocument &like);
    // A list the printer paints itself (PaintedListPages), portrait.
    static void preview(QWidget *parent, const PaintedList &list);
    static void preview(TextPrinter &printer, const PaintedList &list);
    // Any print text (PagedText), portrait; it must outlive the preview. The
    // action of the user's click, if given, shows the layout in its window,
    // which goes when the preview opens (TextPrinter::preview).
    static void preview(QWidget *parent, const PrintText &text, ProgressAction *action = nullptr);
    static void preview(TextPrinter &printer, const PrintText &text, ProgressAction *action = nullptr);
};
