#include "MausMain.h"

#include "MausData.h"
#include "PhotoWidget.h"
#include "TrophyWidget.h"

#include <QPointer>
#include <QStackedWidget>

// The photo gallery and the show results. The gallery and the base-data page
// tell each other when the main picture changes.
void MausMain::installAnimalPages()
{
    m_photosPage = new PhotoWidget(m_stack);
    QPointer<PhotoWidget> photos = m_photosPage;
    installPage(Photos, photos, {[photos](const QString &key) { if (photos) photos->loadAnimal(key); },
                                 [photos] { if (photos) photos->clearAnimal(); }});

    m_trophiesPage = new TrophyWidget(m_stack);
    QPointer<TrophyWidget> trophies = m_trophiesPage;
    installPage(Trophies, trophies, {[trophies](const QString &key) { if (trophies) trophies->loadAnimal(key); },
                                     [trophies] { if (trophies) trophies->clearAnimal(); }});

    if (MausData *base = baseDataPage()) {
        connect(photos, &PhotoWidget::reloadMainPix, base, &MausData::reloadThePix);
        connect(base, &MausData::resetStammPictureInGallery, photos, &PhotoWidget::resetStammPicture);
        // A saved animal shows its new name and colour in the strips at once.
        connect(base, &MausData::workOnToolbarByMDW, this, [photos, trophies](const QString &id) {
            if (photos)
                photos->refreshInfo(id);
            if (trophies)
                trophies->refreshInfo();
        });
    }
}

PhotoWidget *MausMain::photosPage() const { return m_photosPage; }
TrophyWidget *MausMain::trophiesPage() const { return m_trophiesPage; }
