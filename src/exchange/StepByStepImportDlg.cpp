#include "StepByStepImportDlg.h"

#include "DialogButtons.h"
#include "ImportPictures.h"
#include "TemplateText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const stepButtonTexts[StepByStepImportDlg::StepCount] = {
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "STAMMDATEN importieren"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "STAMMBAUM importieren"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "WÜRFE importieren"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "KRANKENBLATT importieren"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "GEWICHT importieren"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "AUSZEICHNUNG importieren")};

// The rows of steps 1 to 5: row attribute, cell attribute, picture, then the
// step's name between the two type markers.
const char *const laterStepRows[StepByStepImportDlg::StepCount - 1] = {
    QT_TRANSLATE_NOOP("StepByStepImportDlg",
                      "<tr %1><td %2>%3</td><td>%4Stammbaum%5 ...alle Vorfahren inkl. deren Züchter</td></tr>"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg",
                      "<tr %1><td %2>%3</td><td>%4Würfe%5 ...Zuchtpartner inkl. deren Züchter</td></tr>"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "<tr %1><td %2>%3</td><td>%4Krankenblatt%5</td></tr>"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "<tr %1><td %2>%3</td><td>%4Gewichtsmessungen%5</td></tr>"),
    QT_TRANSLATE_NOOP("StepByStepImportDlg", "<tr %1><td %2>%3</td><td>%4Auszeichnungen%5</td></tr>")};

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
    const int shownStep = current >= 0 && current < StepCount ? current : 0;
    QPushButton *run = buttons->addButton(tr(stepButtonTexts[shownStep]));
    run->setObjectName(QStringLiteral("run"));
    run->setToolTip(tr("Importvorgang wird fortgesetzt"));
    run->setDefault(true);
    QPushButton *jump = buttons->addButton(tr("&Überspringen"));
    jump->setObjectName(QStringLiteral("jump"));
    jump->setToolTip(tr("Diesen Teil des Imports überspringen"));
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
    text += fillTemplate(tr("<tr %1><td>%2</td><td><nobr><font size=+2><b>Stammdaten</b></font> ...inkl. Erfassung "
                            "des Züchters</nobr></td></tr>"),
                         {current == 0 ? QStringLiteral("bgcolor=#FFB18C") : QString(), current == 0 ? now : done});
    for (int step = 1; step < StepCount; ++step) {
        const bool part = step < steps.size() && steps[step];
        QString picture = stepPicture(ImportPictures::StepNotPart);
        if (part)
            picture = step == current ? now : step < current ? done : stepPicture(ImportPictures::StepWaitingMini);
        text += fillTemplate(tr(laterStepRows[step - 1]),
                             {step == current ? QStringLiteral("bgcolor=white") : QString(), QString(), picture,
                              part ? QStringLiteral("<font size=+2><b>") : QString(),
                              part ? QStringLiteral("</b></font>") : QString()});
    }
    return text + QStringLiteral("</table></qt>");
}

void StepByStepImportDlg::ok_pressed()
{
    m_skipped = false;
    accept();
}

void StepByStepImportDlg::jump_pressed()
{
    m_skipped = true;
    accept();
}
