/*
 * The last wizard page, which shows a watermark picture from the icons directory and a
 * word-wrapped closing text. Its nextId of -1 makes it final, so its button ends the wizard.
 */
#include "ConclusionPage.h"

#include "AppPaths.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

ConclusionPage::ConclusionPage(QWidget *parent) : QWizardPage(parent)
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap(AppPaths::instance().iconsDir() + QStringLiteral("/end_wiz.png")));
    auto *text = new QLabel(
        tr("<html><h1><center><font color=#0000FF>FERTIG!</font></center></h1><table border=0 cellpadding=5 "
           "cellspacing=5><tr><td>Gratulation, Sie haben alle notwendigen Daten des neuen Tiers erfasst! "
           "<p>Angaben zu Stammbaum, Würfen, Auszeichnungen etc. können Sie im Hauptprogramm vornehmen!<br><p>Sofern "
           "Sie die Daten jetzt in die Datenbank übernehmen wollen, drücken Sie bitte den Knopf "
           "\"<b>Abschließen</b>\".</td></tr></table></html>"),
        this);
    text->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

#include "moc_ConclusionPage.cpp"
