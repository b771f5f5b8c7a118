#include "ReportSheet.h"

#include "StepProgress.h"

#include <optional>

ReportSheet::ReportSheet(int width) : m_width(width) {}

ReportSheet::~ReportSheet() = default;

QString ReportSheet::widthText(int width)
{
    return width < 0 ? QStringLiteral("100%") : QString::number(width);
}

void ReportSheet::build()
{
    const Progress wanted = progress();
    std::optional<StepProgress> dialog;
    if (wanted.steps > 0)
        dialog.emplace(StepProgress::Texts{tr("Einen Augenblick..."), tr("Datenblatt wird erstellt..."),
                                           wanted.cancel.isEmpty() ? tr("&Abbrechen") : wanted.cancel},
                       wanted.steps, wanted.minimumDuration);
    StepProgress *shown = dialog ? &*dialog : nullptr;

    m_html = head().html();
    advance(shown, 1);
    if (!wanted.stopsOnCancel)
        m_canceled = false;
    const int sections = sectionCount();
    for (int i = 0; i < sections && isNotCanceled(); ++i) {
        m_html += section(i).html();
        advance(shown, i + 2);
        if (!wanted.stopsOnCancel)
            m_canceled = false;
    }
    m_html += closing().html();
}

void ReportSheet::advance(StepProgress *progress, int step)
{
    if (!progress)
        return;
    progress->setStep(step);
    m_canceled = progress->wasCanceled();
}
