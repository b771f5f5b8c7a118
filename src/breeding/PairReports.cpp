/*
 * Builds and fills the computed views of a pair. The constructor makes the prediction widget and
 * three link-less browsers as children of the window, setPair stores the pair and empties the
 * browsers, and show computes a view only on its first request for that pair. Each view has a flag
 * in m_computed; setPair clears the flags, and show sets the flag of the view it was asked for.
 * Ancestor loss and blood share come from one AhnenCalc run, which fills both browsers at once.
 */
#include "PairReports.h"

#include "AhnenCalc.h"
#include "PureInzCalc.h"
#include "WaitCursor.h"
#include "WurfTheorie.h"

#include <QTextBrowser>

#include <algorithm>
#include <iterator>

namespace {
// The generation depth handed to the ancestor computation.
constexpr int AncestorGenerations = 10;

// Their links go to the window's own handler.
QTextBrowser *reportBrowser(QWidget *parent)
{
    auto *browser = new QTextBrowser(parent);
    // With automatic opening off, a clicked link only raises anchorClicked and does not move the
    // browser away from its report.
    browser->setOpenLinks(false);
    return browser;
}
} // namespace

PairReports::PairReports(QWidget *parent)
{
    m_prediction = new WurfTheorie(1, parent);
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

void PairReports::setPair(const QString &mother, const QString &father, const COLOR_ &motherColour,
                          const COLOR_ &fatherColour)
{
    // The flags are reset first, so every view of the new pair computes again on its next show.
    std::fill(std::begin(m_computed), std::end(m_computed), false);
    m_mother = mother;
    m_father = father;
    m_motherColour = motherColour;
    m_fatherColour = fatherColour;
    // The prediction widget is not emptied here; it gets new parents the next time the prediction
    // is shown.
    for (QTextBrowser *report : {m_inbreeding, m_ancestorLoss, m_bloodShare})
        report->clear();
}

void PairReports::show(View view)
{
    // Out-of-range views and views already computed for this pair return at once.
    if (view < 0 || view >= ViewCount || m_computed[view])
        return;
    switch (view) {
    case Prediction:
        // The two parents' breed values are joined with +, as are their colour values.
        m_prediction->setParents(m_motherColour.fcode, m_fatherColour.fcode, m_motherColour.rcode,
                                 m_fatherColour.rcode, m_motherColour.rasse + m_fatherColour.rasse,
                                 m_motherColour.farbe + m_fatherColour.farbe, -1);
        break;
    case Inbreeding: {
        const WaitCursor busy;
        m_inbreeding->setHtml(PureInzCalc(m_mother, m_father).htmlReport());
        break;
    }
    case AncestorLoss:
    case BloodShare:
        // Whichever of the two is asked for first fills both browsers. For example, showing
        // ancestor loss runs AhnenCalc and sets both; a later blood-share request finds ancestor
        // loss flagged, skips the run and only flags blood share.
        if (!m_computed[AncestorLoss] && !m_computed[BloodShare]) {
            const WaitCursor busy;
            AhnenCalc calc(m_mother, m_father, AncestorGenerations);
            m_ancestorLoss->setHtml(calc.ahnenverlustHtml());
            m_bloodShare->setHtml(calc.blutanteilHtml());
        }
        break;
    case ViewCount:
        return;
    }
    m_computed[view] = true;
}
