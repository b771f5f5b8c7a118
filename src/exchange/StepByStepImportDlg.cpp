/*
 * Dialog shown between import steps: it renders the step list as a rich-text table and offers run,
 * skip and cancel buttons. Run and skip both accept the dialog and differ only in m_skipped, so
 * the caller reads the exec result first and then skipped(). Each table row comes from an
 * ExchangeSectionTable template, filled with a background highlight and a step picture.
 */
#include "StepByStepImportDlg.h"

#include "DialogButtons.h"
#include "ExchangeSectionTable.h"
#include "ImportPictures.h"
#include "TemplateText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString stepPicture(const QString &file)
{
    return QStringLiteral("<img src=\"%1\" />").arg(ImportPictures::folder() + file);
}

} // namespace

StepByStepImportDlg::StepByStepImportDlg(QWidget *parent, const QList<bool> &steps, int current) : QDialog(parent)
{
    setWindowTitle(tr("IMPORT...Step by Step"));
    setMinimumWidth(330);
    auto *label = new QLabel(stepTable(steps, current), this);
    label->setObjectName(QStringLiteral("steps"));
    label->setTextFormat(Qt::RichText);
    auto *buttons = new DialogButtons(this);
    // A current outside 0..StepCount-1 falls back to step 0 so that the rows lookup stays in
    // bounds; for example, current 9 labels the run button with step 0's text.
    const int shownStep = current >= 0 && current < StepCount ? current : 0;
    QPushButton *run = buttons->addButton(tr(ExchangeSectionTable::rows()[shownStep].stepButton));
    run->setObjectName(QStringLiteral("run"));
    run->setToolTip(tr("Importvorgang wird fortgesetzt"));
    run->setDefault(true);
    QPushButton *jump = buttons->addButton(tr("&Überspringen"));
    jump->setObjectName(QStringLiteral("jump"));
    jump->setToolTip(tr("Diesen Teil des Imports überspringen"));
    // Step 0 always belongs to the import, so its skip button is hidden.
    jump->setVisible(current != 0);
    buttons->addCancel()->setToolTip(tr("Vorgang abbrechen"));
    connect(run, &QPushButton::clicked, this, &StepByStepImportDlg::ok_pressed);
    connect(jump, &QPushButton::clicked, this, &StepByStepImportDlg::jump_pressed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttons);
    run->setFocus();
}

QString StepByStepImportDlg::stepTable(const QList<bool> &steps, int current)
{
    const QString done = stepPicture(ImportPictures::StepDoneMini);
    const QString now = stepPicture(ImportPictures::StepCurrentMini);
    QString text = QStringLiteral("<qt><table width=100% cellpadding=4 cellspacing=12>");
    // Step 0 has a template of its own with two arguments: a highlight and the current picture
    // while it runs, otherwise the done picture, since any later step means it has finished.
    text += fillTemplate(tr(ExchangeSectionTable::rows()[0].stepRow),
                         {current == 0 ? QStringLiteral("bgcolor=#FFB18C") : QString(), current == 0 ? now : done});
    for (int step = 1; step < StepCount; ++step) {
        // A step beyond the end of the given list counts as not part of the import.
        const bool part = step < steps.size() && steps[step];
        QString picture = stepPicture(ImportPictures::StepNotPart);
        // For a step in the import: the current step gets the current picture, an earlier one the
        // done picture and a later one the waiting picture; for example, current 3 marks steps 1
        // and 2 done and steps 4 and 5 waiting.
        if (part)
            picture = step == current ? now : step < current ? done : stepPicture(ImportPictures::StepWaitingMini);
        // Five arguments: the white highlight for the current step, an empty second slot, the
        // picture, and the opening and closing large-bold tags, which only steps in the import
        // get.
        text += fillTemplate(tr(ExchangeSectionTable::rows()[step].stepRow),
                             {step == current ? QStringLiteral("bgcolor=white") : QString(), QString(), picture,
                              part ? QStringLiteral("<font size=+2><b>") : QString(),
                              part ? QStringLiteral("</b></font>") : QString()});
    }
    return text + QStringLiteral("</table></qt>");
}

void StepByStepImportDlg::ok_pressed()
{
    // The flag is set before accept so that it always matches the last button pressed.
    m_skipped = false;
    accept();
}

void StepByStepImportDlg::jump_pressed()
{
    m_skipped = true;
    accept();
}

#include "moc_StepByStepImportDlg.cpp"
