/*
 * Offers an optional picture on a wizard page for a new animal. The PixLabel starts with the icon
 * placeholder; its workOn signal runs loadPix, which shows the chosen file and keeps its path. The
 * page always leads on to the conclusion page.
 */
#include "PhotoPage.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "PixLabel.h"
#include "RWizard.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

PhotoPage::PhotoPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Bild/Photographie"));
    setSubTitle(tr("<html>Wollen Sie ein <b>Photo</b> des Tiers einbinden?</html>"));
    auto *help = new QLabel(tr("<html>Klicken Sie dazu unten auf das große Feld und geben Sie den Pfad an.<p>Es "
                               "werden die Bildformate JPEG, BMP, TIFF, GIF, SVG, MNG und PNG akzeptiert.</html>"),
                            this);
    help->setWordWrap(true);
    m_picture = new PixLabel(this, 1);
    m_picture->setObjectName(QStringLiteral("picture"));
    m_picture->setFixedSize(200, 150);
    // The placeholder is only shown; m_path stays empty, so picturePath reports no choice.
    m_picture->setPixPath(AppPaths::instance().iconsDir() + QStringLiteral("/keinphoto.png"));
    m_picture->setToolTip(tr("Klick mich an, um ein Bild einzufügen!"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(m_picture, 10, Qt::AlignCenter);
    connect(m_picture, &PixLabel::workOn, this, &PhotoPage::loadPix);
}

int PhotoPage::nextId() const { return RWizard::Conclusion; }

void PhotoPage::loadPix()
{
    const QString chosen = FileDialogs::getOpenFileName(this, tr("Wählen Sie ein Bild..."), AppPaths::instance().pixDir(),
                                                        tr("Bilder (*.jpg;*.png;*.mng;*.tiff;*.svg;*.gif;*.bmp)"));
    // Cancelling the file dialog keeps any earlier choice.
    if (chosen.isEmpty())
        return;
    // A name that is not an existing file is refused and leaves both the label and m_path as they
    // were.
    if (!QFileInfo(chosen).isFile()) {
        MessageBoxes::information(this, tr("Bild"), tr("Das zugehörige Bild konnte nicht geladen werden!"));
        return;
    }
    m_picture->setPixPath(chosen);
    m_path = chosen;
}

#include "moc_PhotoPage.cpp"
