#include "PairReports.h"

#include "BreedingViews.h"
#include "WaitCursor.h"

#include <QTextBrowser>

#include <algorithm>
#include <iterator>

namespace {
// Their links go to the window's own handler.
QTextBrowser *reportBrowser(QWidget *parent)
{
    auto *browser = new QTextBrowser(parent);
    browser->setOpenLinks(false);
    return browser;
}
} // namespace

PairReports::PairReports(QWidget *parent)
{
    m_prediction = BreedingViews::predictionFrame() ? BreedingViews::predictionFrame()(parent) : new QWidget(parent);
    m_inbreeding = reportBrowser(parent);
    m_ancestorLoss = reportBrowser(parent);
    m_bloodShare = reportBrowser(parent);
}

QWidget *PairReports::widget(View view) const
{
    if (view == Prediction)
        return m_prediction;
    return browser(view);
}

QTextBrowser *PairReports::browser(View view) const
{
    switch (view) {
    case Inbreeding:
        return m_inbreeding;
    case AncestorLoss:
        return m_ancestorLoss;
    case BloodShare:
        return m_bloodShare;
    default:
        return nullptr;
    }
}

bool PairReports::available(View view)
{
    switch (view) {
    case Prediction:
        return bool(BreedingViews::predictionFrame()) && bool(BreedingViews::predictionParents());
    case Inbreeding:
        return bool(BreedingViews::pairInbreedingReport());
    case AncestorLoss:
    case BloodShare:
        return bool(BreedingViews::ancestorReports());
    case ViewCount:
        break;
    }
    return false;
}

void PairReports::setPair(const QString &mother, const QString &father, const COLOR_ &motherColour,
                          const COLOR_ &fatherColour)
{
    std::fill(std::begin(m_computed), std::end(m_computed), false);
    m_mother = mother;
    m_father = father;
    m_motherColour = motherColour;
    m_fatherColour = fatherColour;
    for (QTextBrowser *report : {m_inbreeding, m_ancestorLoss, m_bloodShare})
        report->clear();
}

void PairReports::show(View view)
{
    if (view < 0 || view >= ViewCount || m_computed[view] || !available(view))
        return;
    switch (view) {
    case Prediction:
        BreedingViews::predictionParents()(m_prediction, m_motherColour, m_fatherColour);
        break;
    case Inbreeding: {
        const WaitCursor busy;
        m_inbreeding->setHtml(BreedingViews::pairInbreedingReport()(m_mother, m_father));
        break;
    }
    case AncestorLoss:
    case BloodShare:
        if (!m_computed[AncestorLoss] && !m_computed[BloodShare]) {
            const WaitCursor busy;
            const auto [loss, share] = BreedingViews::ancestorReports()(m_mother, m_father);
            m_ancestorLoss->setHtml(loss);
            m_bloodShare->setHtml(share);
        }
        break;
    case ViewCount:
        return;
    }
    m_computed[view] = true;
}
