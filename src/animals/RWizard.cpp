/*
 * Creates every page once with the wizard as parent, keeps pointers to the pages it reads later,
 * and registers all pages under the fixed PageId values, starting at Intro. QWizard moves on by
 * each page's nextId(), which by default is the next higher registered id.
 */
#include "RWizard.h"

#include "ColorPage.h"
#include "ConclusionPage.h"
#include "DataPage.h"
#include "GotPage.h"
#include "HerkConPage.h"
#include "HerkDataPage.h"
#include "HerkunftPage.h"
#include "IntroPage.h"
#include "JColorPage.h"
#include "JDataPage.h"
#include "MVPage.h"
#include "PhotoPage.h"
#include "SizePage.h"
#include "StatusPage.h"
#include "WoherPage.h"

RWizard::RWizard(QWidget *parent) : QWizard(parent)
{
    setWindowTitle(tr("Quiekbuch II Eingabe-Wizard"));
    setWizardStyle(QWizard::ModernStyle);
    // The button texts are set here, so they read in German with these shortcut letters whatever
    // Qt's own translation gives.
    setButtonText(QWizard::BackButton, tr("< &Zurück"));
    setButtonText(QWizard::NextButton, tr("&Weiter >"));
    setButtonText(QWizard::FinishButton, tr("&Abschließen"));
    setButtonText(QWizard::CancelButton, tr("&Abbrechen"));

    m_woher = new WoherPage(this);
    m_herkunft = new HerkunftPage(this);
    m_herkData = new HerkDataPage(this);
    m_herkCon = new HerkConPage(this);
    m_data = new DataPage(this);
    m_color = new ColorPage(this);
    m_status = new StatusPage(this);
    m_photo = new PhotoPage(this);
    m_jData = new JDataPage(this);
    m_jColor = new JColorPage(this);
    m_got = new GotPage(this);
    m_size = new SizePage(this);
    // Intro, Conclusion and MV are not kept as members and can be reached later only through
    // page(id).
    setPage(Intro, new IntroPage(this));
    setPage(Woher, m_woher);
    setPage(Herkunft, m_herkunft);
    setPage(HerkData, m_herkData);
    setPage(HerkCon, m_herkCon);
    setPage(Data, m_data);
    setPage(Color, m_color);
    setPage(Status, m_status);
    setPage(Photo, m_photo);
    setPage(Conclusion, new ConclusionPage(this));
    setPage(MV, new MVPage(this));
    setPage(JData, m_jData);
    setPage(JColor, m_jColor);
    setPage(Got, m_got);
    setPage(Size, m_size);
    setStartId(Intro);
}

// QWizard's cleanupPage would reset the page's fields when the user goes back; this empty override
// skips that, so entered values survive Back.
void RWizard::cleanupPage(int) {}

#include "moc_RWizard.cpp"
