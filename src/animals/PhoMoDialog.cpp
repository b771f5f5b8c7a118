/*
 * Picks the picture of a litter or a young animal. It lays out the shared PictureDialog widgets
 * and previews the stored file, or shows the placeholder. setPix and delPix change m_path.
 * ok_pressed turns m_path into what the caller stores: empty, the bare stored name, a freshly
 * imported name, or the full picture-folder path of a file that was reused.
 */
#include "PhoMoDialog.h"

#include "AppPaths.h"
#include "MessageBoxes.h"
#include "PictureImport.h"
#include "PicturePath.h"
#include "SettingIds.h"

#include <QFileInfo>
#include <QGridLayout>

// The third argument is ignored.
PhoMoDialog::PhoMoDialog(QWidget *parent, const QString &path, int) : PictureDialog(parent), m_path(path)
{
    auto *grid = new QGridLayout;
    grid->addWidget(m_previewCaption, 0, 0);
    grid->addWidget(m_load, 1, 0);
    grid->addWidget(m_remove, 2, 0);
    grid->addWidget(m_preview, 0, 1, 4, 2, Qt::AlignCenter);
    grid->setRowStretch(3, 1);
    finish(grid);

    if (path.isEmpty()) {
        showPlaceholder();
        return;
    }
    // The stored value may be a bare name; it is resolved to a file before the file is checked.
    const QString file = PicturePath::resolve(path);
    if (QFileInfo(file).isFile()) {
        preview(file);
        return;
    }
    MessageBoxes::information(this, tr("Pfad ungültig..."),
                              tr("Das Bild konnte nicht gefunden werden.\nBitte überprüfen Sie den gesetzten Pfad."));
    showPlaceholder();
}

bool PhoMoDialog::preview(const QString &path)
{
    if (!showPicture(path))
        return false;
    // m_path changes only when the picture could be shown, so a failed choice keeps the previous
    // one.
    m_path = path;
    return true;
}

void PhoMoDialog::setPix()
{
    const QString chosen = choosePicture(SettingId::Jupho);
    if (!chosen.isEmpty())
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
        // Only the file name is kept, matching the form that imported names are stored in.
        m_path = PicturePath::fileName(m_path);
        accept();
        return;
    }
    const auto imported = PictureImport::import(m_path);
    // On an import failure the dialog stays open with the current choice.
    if (!imported) {
        MessageBoxes::warning(this, tr("Fehler"), imported.error().text);
        return;
    }
    if (imported->reused) {
        // The warning appears only when an existing, different file of the same name was taken in
        // place of the chosen one.
        if (!imported->sameFile && imported->name == PicturePath::fileName(m_path))
            MessageBoxes::information(this, tr("Ohhh..."),
                                      tr("Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?\n"
                                         "Diese wird übernommen!"));
        preview(AppPaths::instance().picturePath(imported->name));
        m_path = AppPaths::instance().picturePath(imported->name);
    } else {
        // A fresh copy is stored by its name alone, while a reused file is stored above by its
        // full path.
        m_path = imported->name;
    }
    accept();
}

#include "moc_PhoMoDialog.cpp"
