/*
 * Builds the import manager's preview of an exchange file and runs the file's import as a sequence
 * of steps. The constructor lays out the progress row, one tab per step and the buttons. Then
 * readFile feeds the parsed sections to the base page and to each later page, and enables only the
 * steps whose section held entries. importManuell walks the steps in order and passes over those
 * marked done by an earlier run. The base step must succeed first, because it yields the animal ID
 * that every later page writes for.
 */
#include "ImportNewDlg.h"

#include "BaseImportWidget.h"
#include "DialogButtons.h"
#include "ExchangeSectionTable.h"
#include "ImportNewParser.h"
#include "ImportPictures.h"
#include "ImportStepPage.h"
#include "MessageBoxes.h"
#include "StepByStepImportDlg.h"
#include "SunkenLine.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon importPicture(const QString &file) { return QIcon(ImportPictures::folder() + file); }

} // namespace

// The default pages come from the section table's page factory.
ImportNewDlg::ImportNewDlg(QWidget *parent, const QString &fileName)
    : ImportNewDlg(parent, fileName, &ExchangeSectionTable::createPage)
{
}

// m_steps starts with one false per step, and readFile fills it in.
ImportNewDlg::ImportNewDlg(QWidget *parent, const QString &fileName, const PageFactory &pages)
    : QDialog(parent), m_steps(StepCount, false)
{
    setWindowTitle(tr("Importmanager"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildProgress());
    m_previewLabel = new QLabel(tr("<qt><b>Vorschau:</b></qt>"), this);
    layout->addWidget(m_previewLabel);
    m_tabs = new QTabWidget(this);
    m_base = new BaseImportWidget(m_tabs);
    m_tabs->addTab(m_base, tr(ExchangeSectionTable::rows()[0].tab));
    // The tab index must equal the step index for setCurrentIndex and setTabEnabled, so a step
    // without a page still gets an empty placeholder tab.
    for (int step = 1; step < StepCount; ++step) {
        m_pages[step] = pages(step, m_tabs);
        m_tabs->addTab(m_pages[step] ? static_cast<QWidget *>(m_pages[step]) : new QWidget(m_tabs),
                       tr(ExchangeSectionTable::rows()[step].tab));
    }
    layout->addWidget(m_tabs);
    QFrame *line = SunkenLine::create(this);
    line->setLineWidth(2);
    layout->addWidget(line);
    layout->addWidget(buildButtons());
    resize(600, 470);
    // The file is read last, because readFile needs every page, tab, step button and the start
    // button to exist.
    readFile(fileName);
}

QFrame *ImportNewDlg::buildProgress()
{
    m_progress = new QFrame(this);
    m_progress->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *grid = new QGridLayout(m_progress);
    for (int step = 0; step < StepCount; ++step) {
        auto *button = new QToolButton(m_progress);
        button->setAutoRaise(true);
        button->setIconSize(QSize(40, 40));
        m_stepButtons[step] = button;
        // Step 0 starts with the "current" picture and every other step with "waiting". The row
        // stays hidden until a run begins.
        setStepPicture(step, step == 0 ? ImportPictures::StepCurrent : ImportPictures::StepWaiting);
        grid->addWidget(button, 0, step, Qt::AlignCenter);
        const QString caption = tr(ExchangeSectionTable::rows()[step].stepCaption);
        grid->addWidget(new QLabel(caption, m_progress), 1, step, Qt::AlignCenter);
    }
    m_progress->hide();
    return m_progress;
}

QWidget *ImportNewDlg::buildButtons()
{
    auto *buttons = new DialogButtons(this);
    auto *picture = new QLabel(buttons);
    picture->setPixmap(QPixmap(ImportPictures::folder() + ImportPictures::Import));
    picture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addRight(picture);
    m_start = buttons->addButton(tr("Import be&ginnen"));
    m_start->setObjectName(QStringLiteral("start"));
    m_start->setFixedHeight(22);
    m_start->setDefault(true);
    // A click runs the whole remaining import.
    connect(m_start, &QPushButton::clicked, this, &ImportNewDlg::importManuell);
    QPushButton *close = buttons->addClose();
    close->setFixedHeight(22);
    close->setToolTip(tr("Fenster schließen"));
    m_start->setFocus();
    return buttons;
}

// A file that could not be read, or that holds no base data (empty, of another
// kind, cut before them), offers nothing to import: the user is told, and the run
// cannot be started, so nothing is written.
void ImportNewDlg::readFile(const QString &fileName)
{
    const ImportNewParser parser(fileName);
    // A failed read has already shown its own box, so this reports only a readable file without
    // base data. Either way, the user sees one box.
    if (!parser.readFailed() && parser.stamm().isEmpty())
        ImportNewParser::reportUnreadable();
    m_base->parseStamm(parser.stamm());
    // The base step is always part of the import.
    m_steps[0] = true;
    for (int step = 1; step < StepCount; ++step) {
        const QString &section = parser.sections()[ExchangeSectionTable::rows()[step].section];
        // A step is part of the import only when it has a page and that page found at least one
        // entry. Its tab and step button follow that flag, and runLaterStep reads the button to
        // pass over the step.
        m_steps[step] = m_pages[step] && m_pages[step]->parseSection(section);
        m_tabs->setTabEnabled(step, m_steps[step]);
        m_stepButtons[step]->setEnabled(m_steps[step]);
    }
    // Without base data no animal can be created, so the run cannot start.
    m_start->setEnabled(!parser.readFailed() && !parser.stamm().isEmpty());
}

void ImportNewDlg::setStepPicture(int step, const QString &picture)
{
    m_stepButtons[step]->setIcon(importPicture(picture));
}

void ImportNewDlg::importManuell()
{
    m_progress->show();
    m_previewLabel->hide();
    // m_done persists across clicks, so a second run begins at the first step not yet done. A
    // cancel or a failure stops the loop and keeps the steps finished before it.
    for (int step = 0; step < StepCount; ++step) {
        if (m_done[step])
            continue;
        const StepRun run = step == 0 ? runBaseStep() : runLaterStep(step);
        if (run == StepRun::Cancelled)
            return;
        if (run == StepRun::Failed) {
            endRun(step);
            return;
        }
        m_done[step] = true;
    }
    MessageBoxes::information(
        this, tr("Import"),
        tr("<qt><nobr><font size=+1><b>Import erfolgreich abgeschlossen!</b></font></nobr></qt>"));
    // The dialog is accepted only after every step counts as done.
    accept();
}

ImportNewDlg::StepRun ImportNewDlg::runBaseStep()
{
    StepByStepImportDlg ask(this, m_steps, 0);
    if (ask.exec() != QDialog::Accepted)
        return StepRun::Cancelled;
    m_tabs->setCurrentIndex(0);
    // The ID persists after this step, so a later run that passes over the done base step still
    // writes for the same animal.
    m_newAnimalId = m_base->importStamm();
    if (m_newAnimalId.isEmpty())
        return StepRun::Failed;
    setStepPicture(0, ImportPictures::StepDone);
    return StepRun::Done;
}

ImportNewDlg::StepRun ImportNewDlg::runLaterStep(int step)
{
    // A disabled button marks a step that is not part of the import: it counts as done without a
    // question.
    if (!m_stepButtons[step]->isEnabled()) {
        setStepPicture(step, ImportPictures::StepDone);
        return StepRun::Done;
    }
    StepByStepImportDlg ask(this, m_steps, step);
    if (ask.exec() != QDialog::Accepted)
        return StepRun::Cancelled;
    // A skipped step also counts as done, so a later run does not ask about it again.
    if (!ask.skipped()) {
        setStepPicture(step, ImportPictures::StepCurrent);
        m_tabs->setCurrentIndex(step);
        // The button is enabled only when the page exists, so m_pages[step] is set here.
        if (!m_pages[step]->importFor(m_newAnimalId))
            return StepRun::Failed;
    }
    setStepPicture(step, ImportPictures::StepDone);
    return StepRun::Done;
}

// Shows the failing step's own message and returns to the preview. The start button stays enabled,
// so the user can run again from that step.
void ImportNewDlg::endRun(int failedStep)
{
    MessageBoxes::information(this, tr("Oups..."), tr(ExchangeSectionTable::rows()[failedStep].failure));
    m_progress->hide();
    m_previewLabel->show();
}

#include "moc_ImportNewDlg.cpp"
