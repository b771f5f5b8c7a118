// The computed views of a trial pairing and the links out of it.
#include "ProbePairWidget.h"

#include "AnimalKey.h"
#include "ExpBaumWidget.h"
#include "HtmlLink.h"
#include "PairLinks.h"
#include "WurfDaten.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QUrl>

// Switches the trial pairing's pages and follows the links out of them. raiseTheWidget turns a
// list row into a view, fills that view on demand, then makes it the current page. If the pair is
// incomplete, it disables the list and changes nothing. clearViews resets the statistics flag, so
// the statistics page reloads the next time it is raised, and passes the current keys and colours
// to the reports. openLink accepts the dialog with a key chosen from an origin link or taken from
// a local animal link; a foreign animal opens elsewhere and leaves the result key empty.
void ProbePairWidget::clearViews()
{
    m_statisticsDone = false;
    m_reports->setPair(m_femaleSide.key, m_maleSide.key, m_femaleSide.colour, m_maleSide.colour);
}

void ProbePairWidget::getListedWidget(QListWidgetItem *item) { raiseTheWidget(m_viewList->row(item)); }

void ProbePairWidget::raiseTheWidget(int view)
{
    // Rows outside the view list, such as -1 for no item, are ignored.
    if (view < 0 || view >= ViewCount)
        return;
    if (!pairComplete()) {
        m_viewList->setEnabled(false);
        return;
    }
    switch (View(view)) {
    case TheoryView:
        loadWurfTheorie();
        break;
    case InbreedingView:
        loadInzLabel();
        break;
    case AncestorLossView:
    case BloodShareView:
        m_reports->show(reportOf(view));
        break;
    case StatisticsView:
        // The statistics load once per pair; clearViews makes them load again.
        if (!m_statisticsDone)
            m_statisticsDone = m_statistics->loadParents(m_femaleSide.key, m_maleSide.key);
        break;
    case PedigreeView: {
        // A window of its own, run every time; the empty page stays behind it.
        ExpBaumWidget preview(this, m_femaleSide.key, m_maleSide.key);
        preview.exec();
        break;
    }
    case IntroView:
    case ViewCount:
        break;
    }
    // The pedigree page also becomes current, but only after its dialog has closed.
    m_pages->setCurrentIndex(view);
    m_currentView = view;
}

void ProbePairWidget::loadWurfTheorie() { m_reports->show(PairReports::Prediction); }

void ProbePairWidget::loadInzLabel() { m_reports->show(PairReports::Inbreeding); }

void ProbePairWidget::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    if (PairLinks::isOrigin(link)) {
        const QString chosen = PairLinks::chooseFromOrigin(this, link, m_femaleSide.key, m_maleSide.key);
        // An empty choice falls through to the end and clears the result key.
        if (!chosen.isEmpty()) {
            m_resultKey = chosen;
            accept();
            return;
        }
    } else if (PairLinks::isAnimal(link) && !link.key.isEmpty()) {
        if (!AnimalKey::isForeign(link.key)) {
            m_resultKey = link.key;
            accept();
            return;
        }
        PairLinks::openForeign(this, link.key);
    }
    m_resultKey.clear();
}
