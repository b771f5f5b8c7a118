/*
 * Base of the single-picture dialogs. The constructor creates the caption, the load and remove
 * buttons and the fixed preview but lays none of them out. A subclass places them in its own grid
 * and then calls finish(), which adds the foot row, the outer layout and every signal connection.
 * choosePicture() remembers the last folder under the given setting, and showPicture() or
 * showPlaceholder() fill the preview.
 */
#include "PictureDialog.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "NoPicture.h"
#include "PictureFit.h"
#include "PictureLoader.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The preview label is 250 pixels square, while pictures are scaled so that their longer side is
// 238.
constexpr int PictureDialogPreview = 250;
constexpr int PictureDialogPicture = 238;
} // namespace

PictureDialog::PictureDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Bild einfügen, ändern, löschen..."));
    m_previewCaption = boldCaption(tr("Vorschau:"));
    m_load = new QPushButton(tr("Bild laden"), this);
    m_remove = new QPushButton(tr("Bild löschen"), this);
    m_preview = new QLabel(this);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setLineWidth(1);
    m_preview->setFixedSize(PictureDialogPreview, PictureDialogPreview);
}

QString PictureDialog::fileFilter()
{
    // Upper-case suffixes are listed as well, so a file such as "tier.JPG" also matches.
    return tr("Bilder (*.jpg *.png *.mng *.tiff *.svg *.gif *.bmp *.JPG *.PNG *.MNG *.TIFF *.SVG *.GIF *.BMP)");
}

QString PictureDialog::choosePicture(SettingId folder)
{
    ProgramSettings &settings = ProgramSettings::instance();
    QString start = settings.readString(folder);
    // An unset or empty setting falls back to the program's picture folder.
    if (start.isEmpty())
        start = AppPaths::instance().pixDir();
    const QString chosen = FileDialogs::getOpenFileName(this, tr("Wählen Sie ein Bild..."), start, fileFilter());
    // Only an accepted choice updates the setting. It stores the folder, not the file, so the next
    // dialog opens beside the last picture.
    if (!chosen.isEmpty())
        settings.writeString(folder, QFileInfo(chosen).absolutePath());
    return chosen;
}

bool PictureDialog::showPicture(const QString &path)
{
    // An empty path, a folder or a missing file returns false before anything is decoded and
    // leaves the preview as it was.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QImage image = PictureLoader::load(path, [](QSize own) {
        // A 3000x2000 photo is wider than high, so it loads at 238 by 2000*238/3000 = 158.
        return own.height() > own.width() ? PictureFit::toHeight(own, PictureDialogPicture)
                                          : PictureFit::toWidth(own, PictureDialogPicture);
    });
    if (image.isNull())
        return false;
    // The preview changes only on success; after false the caller decides whether to show the
    // placeholder.
    m_preview->setPixmap(QPixmap::fromImage(image));
    return true;
}

void PictureDialog::showPlaceholder()
{
    m_preview->setPixmap(noPicturePixmap());
}

QLabel *PictureDialog::boldCaption(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setFont(boldFont());
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

void PictureDialog::finish(QGridLayout *grid)
{
    // This dialog's own texts carry no shortcut letters.
    auto *buttons = new DialogButtons(this);
    // As the default button, Übernehmen is triggered by Enter and leads to ok_pressed().
    QPushButton *accept = buttons->addButton(tr("Übernehmen"));
    accept->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Abbrechen"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // setPix, delPix and ok_pressed are pure virtual here, so each subclass supplies what load,
    // remove and accept do; finish() must run after the subclass has built its grid.
    connect(m_load, &QPushButton::clicked, this, &PictureDialog::setPix);
    connect(m_remove, &QPushButton::clicked, this, &PictureDialog::delPix);
    connect(accept, &QPushButton::clicked, this, &PictureDialog::ok_pressed);
    connect(cancel, &QPushButton::clicked, this, &PictureDialog::reject);
}

#include "moc_PictureDialog.cpp"
