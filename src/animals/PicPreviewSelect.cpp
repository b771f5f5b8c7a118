/*
 * Builds a dialog of icon buttons, one for each non-empty picture path in the animal's stored
 * photo records, and maps each button number to a "row,slot" text. Clicking a picture stores that
 * text and closes the dialog as accepted. The gallery button also closes it as accepted but sets
 * the gallery flag instead, so after exec() the caller reads chosenPix() or wantsGallery().
 */
#include "PicPreviewSelect.h"

#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "PictureFit.h"
#include "PictureLoader.h"
#include "PHOTO_.h"
#include "StoreHusbandry.h"
#include "SunkenLine.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int IconSide = 80;
constexpr int ButtonSide = 90;
constexpr int ButtonsInFirstRow = 5;

QIcon pictureIcon(const QString &path)
{
    // The reader decodes the picture straight at the fitted size, so every icon fits within 80 by
    // 80 pixels: a portrait photo gets height 80 and a landscape or square one gets width 80.
    const QImage image = PictureLoader::load(path, [](QSize own) {
        return PictureFit::intoFrame(own, QSize(IconSide, IconSide), 0);
    });
    return QIcon(QPixmap::fromImage(image));
}
} // namespace

PicPreviewSelect::PicPreviewSelect(QWidget *parent, const QString &key) : QDialog(parent), m_key(key)
{
    setWindowTitle(tr("Bildauswahl..."));
    auto *text = new QLabel(this);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    QFrame *secondLine = SunkenLine::create(this);
    auto *grid = new QGridLayout;
    auto *group = new QButtonGroup(this);

    int number = 0;
    // Each record holds up to three paths. Empty slots are skipped, so button numbers count only
    // real pictures and run without gaps from 0.
    for (const PHOTO_ &photo : ObjectDataStore::instance().husbandry().getPhotoList(key)) {
        const QString paths[] = {photo.p1, photo.p2, photo.p3};
        for (int slot = 0; slot < 3; ++slot) {
            if (paths[slot].isEmpty())
                continue;
            auto *button = new QPushButton(this);
            button->setIcon(pictureIcon(paths[slot]));
            button->setIconSize(QSize(IconSide, IconSide));
            button->setFixedSize(ButtonSide, ButtonSide);
            group->addButton(button, number);
            // A record whose col is 3, with slot 1, gives "3,1"; m_slots is what turns a clicked
            // button id back into this text.
            m_slots.insert(number, tr("%1,%2").arg(photo.col).arg(slot));
            // Buttons 0 to 4 fill the first grid row and later ones go to the second row, so
            // button 7 lands in row 1, column 2.
            if (number < ButtonsInFirstRow)
                grid->addWidget(button, 0, number);
            else
                grid->addWidget(button, 1, number - ButtonsInFirstRow);
            ++number;
        }
    }

    auto *buttons = new DialogButtons(this);
    QPushButton *gallery = buttons->addButton(tr("&Zur Photogalerie"));
    buttons->addClose();

    // With pictures, the gallery button is hidden. Without any, the second separator is hidden and
    // the text points to the gallery, which leaves the gallery and close buttons.
    if (number > 0) {
        text->setText(tr("<qt><b><u>Klicken Sie das Bild an</u></b>, das in der Basisansicht gezeigt werden "
                         "soll...</qt>"));
        gallery->hide();
    } else {
        text->setText(tr("<qt><u>Keine Bilder</u> zur Auswahl vorhanden...<br><br>Gehen Sie bitte in den Bereich "
                         "\"<b>Photos</b>\" und fügen Sie der Bildergalerie einige Bilder zu.<br>Anschließend "
                         "können Sie aus der Galerie des Tieres das Bild für die Titelseite auswählen! </qt>"));
        secondLine->hide();
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(SunkenLine::create(this));
    layout->addLayout(grid);
    layout->addWidget(secondLine);
    layout->addWidget(buttons);

    // idClicked passes the id given in addButton, which is the key into m_slots.
    connect(group, &QButtonGroup::idClicked, this, &PicPreviewSelect::clicked);
    connect(gallery, &QPushButton::clicked, this, &PicPreviewSelect::gotoGalerie);
}

void PicPreviewSelect::clicked(int number)
{
    // value() gives an empty string for an unknown number, and ok_pressed then rejects rather than
    // accepts.
    m_chosen = m_slots.value(number);
    ok_pressed();
}

void PicPreviewSelect::ok_pressed()
{
    if (m_chosen.isEmpty())
        reject();
    else
        accept();
}

void PicPreviewSelect::gotoGalerie()
{
    m_gallery = true;
    accept();
}

#include "moc_PicPreviewSelect.cpp"
