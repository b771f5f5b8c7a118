/*
 * Builds the wizard's opening page: a watermark picture from the icons folder and a wrapped
 * welcome text. The page always goes on to the Woher page.
 */
#include "IntroPage.h"

#include "AppPaths.h"
#include "RWizard.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

IntroPage::IntroPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Einleitung"));
    // A missing picture file gives a null pixmap, so the page then shows no watermark.
    setPixmap(QWizard::WatermarkPixmap, QPixmap(AppPaths::instance().iconsDir() + QStringLiteral("/intro_wiz.png")));
    auto *text = new QLabel(
        tr("<html><table border=0 cellpadding=5 cellspacing=5><tr><td>Mit Hilfe dieses Wizards können Sie elegant "
           "Stammtiere anlegen, wobei Sie schrittweise durch den Eingabeprozess geführt werden.<br><p>Um zu beginnen "
           "klicken Sie bitte auf \"Weiter\".</td></tr></table></html>"),
        this);
    text->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

int IntroPage::nextId() const { return RWizard::Woher; }

#include "moc_IntroPage.cpp"
