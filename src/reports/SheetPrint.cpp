/*
 * Decides how a sheet reaches the page printer: a sheet of at most RichTextRows rows goes as a
 * QTextDocument, a longer one as PaintedTables. readAside can start reading the tables on a worker
 * thread while the sheet is shown. The constructor then takes that shared future, or reads the
 * tables itself, and text() wraps whichever form was kept.
 */
#include "SheetPrint.h"

#include "ProgressAction.h"
#include "StepProgress.h"

#include <QTextDocument>

#include <chrono>
#include <optional>

SheetPrint::ReadTables SheetPrint::readAside(const QString &html, int rows, int pageRows)
{
    if (rows <= RichTextRows)
        return {};
    // Captures html by value so the worker owns its copy; pageRows is set before the tables are
    // handed out as const.
    return std::async(std::launch::async, [html, pageRows] {
               auto tables = std::make_shared<PaintedTables>(PaintedTables::fromHtml(html));
               tables->pageRows = pageRows;
               return std::shared_ptr<const PaintedTables>(std::move(tables));
           }).share();
}

SheetPrint::SheetPrint(const QString &html, int rows, const QTextDocument *shown, const ReadTables &tables,
                       ProgressAction *action)
{
    if (rows > RichTextRows) {
        if (tables.valid()) {
            // The window keeps taking a cancel while the reading aside ends.
            while (action && tables.wait_for(std::chrono::milliseconds(ProgressAction::TellEvery))
                                 != std::future_status::ready)
                action->pulse();
            // After the pulsing loop get() returns at once; with no action it blocks until the
            // worker finishes.
            m_tables = tables.get();
        } else {
            // Reads on this thread; progress steps are shown only when an action exists.
            std::optional<StepProgress> reading;
            if (action)
                reading.emplace(PagedText::progressTexts(), PaintedTables::ReadSteps, PagedText::ProgressAfter);
            m_tables = std::make_shared<const PaintedTables>(PaintedTables::fromHtml(html, reading ? &*reading : nullptr));
        }
        m_font = shown ? shown->defaultFont() : QTextDocument().defaultFont();
        return;
    }
    // A document made here is owned by m_own, so the reference text() hands out stays valid as
    // long as this object lives.
    if (!shown) {
        m_own = std::make_unique<QTextDocument>();
        m_own->setHtml(html);
        shown = m_own.get();
    }
    m_document = shown;
}

SheetPrint::~SheetPrint() = default;

PrintText SheetPrint::text() const
{
    return m_tables ? PrintText(*m_tables, m_font) : PrintText(*m_document);
}
