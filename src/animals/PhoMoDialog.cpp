#include "PhoMoDialog.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "NoPicture.h"
#include "PictureFit.h"
#include "PictureImport.h"
#include "PictureLoader.h"
#include "PicturePath.h"
#include "ProgramSettings.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int PreviewSize = 250;
constexpr int PreviewPicture = 238;
} // namespace

PhoMoDialog::PhoMoDialog(QWidget *parent, const QString &path, int) : QDialog(parent), m_path(path)
{
    setWindowTitle(tr("Bild einfügen, ändern, löschen..."));
    auto *caption = new QLabel(tr("Vorschau:"), this);
    caption->setFont(boldFont());
    caption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto *load = new QPushButton(tr("Bild laden"), this);
    auto *remove = new QPushButton(tr("Bild löschen"), this);
    m_preview = new QLabel(this);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setLineWidth(1);
    m_preview->setFixedSize(PreviewSize, PreviewSize);

    auto *grid = new QGridLayout;
    grid->addWidget(caption, 0, 0);
    grid->addWidget(load, 1, 0);
    grid->addWidget(remove, 2, 0);
    grid->addWidget(m_preview, 0, 1, 4, 2, Qt::AlignCenter);
    grid->setRowStretch(3, 1);

    // This dialog's own texts carry no shortcut letters.
    auto *buttons = new DialogButtons(this);
    QPushButton *accept = buttons->addButton(tr("Übernehmen"));
    accept->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Abbrechen"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(load, &QPushButton::clicked, this, &PhoMoDialog::setPix);
    connect(remove, &QPushButton::clicked, this, &PhoMoDialog::delPix);
    connect(accept, &QPushButton::clicked, this, &PhoMoDialog::ok_pressed);
    connect(cancel, &QPushButton::clicked, this, &PhoMoDialog::reject);

    if (path.isEmpty()) {
        showPlaceholder();
        return;
    }
    const QString file = PicturePath::resolve(path);
    if (QFileInfo(file).isFile()) {
        preview(file);
        return;
    }
    MessageBoxes::information(this, tr("Pfad ungültig..."),
                              tr("Das Bild konnte nicht gefunden werden.\nBitte überprüfen Sie den gesetzten Pfad."));
    showPlaceholder();
}

QString PhoMoDialog::fileFilter()
{
    return tr("Bilder (*.jpg *.png *.mng *.tiff *.svg *.gif *.bmp *.JPG *.PNG *.MNG *.TIFF *.SVG *.GIF *.BMP)");
}

bool PhoMoDialog::preview(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QImage image = PictureLoader::load(path, [](QSize own) {
        return own.height() > own.width() ? PictureFit::toHeight(own, PreviewPicture)
                                          : PictureFit::toWidth(own, PreviewPicture);
    });
    if (image.isNull())
        return false;
    m_preview->setPixmap(QPixmap::fromImage(image));
    m_path = path;
    return true;
}

void PhoMoDialog::showPlaceholder()
{
    m_preview->setPixmap(noPicturePixmap());
}

void PhoMoDialog::setPix()
{
    ProgramSettings &settings = ProgramSettings::instance();
    QString start = settings.readString(SettingId::Jupho);
    if (start.isEmpty())
        start = AppPaths::instance().pixDir();
    const QString chosen = FileDialogs::getOpenFileName(this, tr("Wählen Sie ein Bild..."), start, fileFilter());
    if (chosen.isEmpty())
        return;
    settings.writeString(SettingId::Jupho, QFileInfo(chosen).absolutePath());
    preview(chosen);
}

void PhoMoDialog::delPix()
{
    showPlaceholder();
    m_path.clear();
}

void PhoMoDialog::ok_pressed()
{
    if (m_path.isEmpty()) {
        accept();
        return;
    }
    // A stored name whose file is gone stays the stored name: there is nothing to copy.
    if (!QFileInfo(m_path).isFile()) {
        m_path = PicturePath::fileName(m_path);
        accept();
        return;
    }
    const auto imported = PictureImport::import(m_path);
    if (!imported) {
        MessageBoxes::warning(this, tr("Fehler"), imported.error().text);
        return;
    }
    if (imported->reused) {
        if (!imported->sameFile && imported->name == PicturePath::fileName(m_path))
            MessageBoxes::information(this, tr("Ohhh..."),
                                      tr("Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?\n"
                                         "Diese wird übernommen!"));
        preview(AppPaths::instance().picturePath(imported->name));
        m_path = AppPaths::instance().picturePath(imported->name);
    } else {
        m_path = imported->name;
    }
    accept();
}
