/*
 * Runs the fixed build order of every sheet: head, each section in turn, then closing, all
 * collected into m_html. A StepProgress dialog exists for the build only when the sheet declares
 * steps or a user action is running. m_progress points at that dialog only while build() runs, so
 * rowBuilt() can pulse it.
 */
#include "ReportSheet.h"

#include "HtmlTemplate.h"
#include "ProgressAction.h"
#include "StepProgress.h"

#include <optional>

ReportSheet::ReportSheet(int width) : m_width(width) {}

ReportSheet::~ReportSheet() = default;

QString ReportSheet::widthText(int width)
{
    // For example, -1 gives "100%" and 600 gives "600".
    return width < 0 ? QStringLiteral("100%") : QString::number(width);
}

void ReportSheet::build()
{
    const Progress wanted = progress();
    std::optional<StepProgress> dialog;
    // Within the user's action a sheet takes its window's cancel between its sections.
    if (wanted.steps > 0 || ProgressAction::current())
        dialog.emplace(StepProgress::Texts{tr("Einen Augenblick..."), tr("Datenblatt wird erstellt..."),
                                           wanted.cancel.isEmpty() ? tr("&Abbrechen") : wanted.cancel},
                       wanted.steps > 0 ? wanted.steps : sectionCount() + 1, wanted.minimumDuration);
    StepProgress *shown = dialog ? &*dialog : nullptr;
    m_progress = shown;

    m_html = head().html();
    advance(shown, 1);
    // A sheet that does not stop on cancel forgets each cancel, so its loop runs to the end.
    if (!wanted.stopsOnCancel)
        m_canceled = false;
    const int sections = sectionCount();
    int built = 0;
    // The cancel flag is checked before each section, and built counts the sections written.
    for (; built < sections && isNotCanceled(); ++built) {
        m_html += section(built).html();
        advance(shown, built + 2);
        if (!wanted.stopsOnCancel)
            m_canceled = false;
    }
    // A sheet cut short says so, in the pane and in every file or print made of it.
    if (built < sections)
        m_html += HtmlTemplate(tr("<tr><td><font color=red><b>Die Erstellung wurde abgebrochen: das Datenblatt ist "
                                  "unvollständig!</b></font></td></tr>"))
                      .fill()
                      .html();
    m_html += closing().html();
    // Cleared before the optional dialog goes out of scope, so rowBuilt() does nothing afterwards.
    m_progress = nullptr;
}

void ReportSheet::rowBuilt()
{
    if (m_progress)
        m_progress->pulse();
}

void ReportSheet::advance(StepProgress *progress, int step)
{
    if (!progress)
        return;
    progress->setStep(step);
    // The cancel state is taken only here, after each step.
    m_canceled = progress->wasCanceled();
}

#include "moc_ReportSheet.cpp"
