/*
 * Builds the photo gallery and show-results pages on the page stack and registers each with hooks
 * that load or clear an animal by key. The show-results page also gets a third hook, an exit check
 * that passes once the page is gone or its own checkBeforeExit agrees.
 */
#include "MausMain.h"

#include "PhotoWidget.h"
#include "TrophyWidget.h"

#include <QPointer>
#include <QStackedWidget>

// The photo gallery and the show results.
void MausMain::installAnimalPages()
{
    m_photosPage = new PhotoWidget(m_stack);
    // The stack owns the widget; the guarded pointer turns every hook into a no-op once the widget
    // has been destroyed.
    QPointer<PhotoWidget> photos = m_photosPage;
    installPage(Photos, photos, {[photos](const QString &key) { if (photos) photos->loadAnimal(key); },
                                 [photos] { if (photos) photos->clearAnimal(); }});

    m_trophiesPage = new TrophyWidget(m_stack);
    QPointer<TrophyWidget> trophies = m_trophiesPage;
    installPage(Trophies, trophies, {[trophies](const QString &key) { if (trophies) trophies->loadAnimal(key); },
                                     [trophies] { if (trophies) trophies->clearAnimal(); },
                                     [trophies] { return !trophies || trophies->checkBeforeExit(); }});
}

PhotoWidget *MausMain::photosPage() const { return m_photosPage; }
TrophyWidget *MausMain::trophiesPage() const { return m_trophiesPage; }
