/*
 * Edits one gallery picture, its caption and its main-picture flag. m_opening keeps the path the
 * dialog opened with, and m_chosen follows the preview. On accept, only a newly chosen picture is
 * imported into the picture folder, and m_chosen becomes that full path. mainPictureChanged
 * compares the checkbox with its state at opening and is set only on accept; the caller reads the
 * results after exec returns.
 */
#include "PhotoModDialog.h"

#include "AppPaths.h"
#include "ColumnLimit.h"
#include "MessageBoxes.h"
#include "PictureImport.h"
#include "PicturePath.h"
#include "SettingIds.h"
#include "StorableText.h"
#include "StoreColumns.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

PhotoModDialog::PhotoModDialog(QWidget *parent, const QString &path, const QString &caption, bool mainPicture)
    : PictureDialog(parent), m_opening(path), m_chosen(path), m_mainAtOpening(mainPicture)
{
    m_caption = new QLineEdit(this);
    m_caption->setObjectName(QStringLiteral("caption"));
    // A longer stored caption is shown and kept whole.
    ColumnLimit::text(m_caption, store::TableId::Npho, col::T1);
    // Example: a stored caption of 55 characters allows 55; a shorter one still allows 40.
    ColumnLimit::within(m_caption, std::max<int>(40, caption.size()));
    m_main = new QCheckBox(tr("zusammen mit den Stammdaten anzeigen"), this);
    m_main->setChecked(mainPicture);

    auto *grid = new QGridLayout;
    grid->addWidget(m_previewCaption, 0, 0);
    grid->addWidget(m_load, 1, 0);
    grid->addWidget(m_remove, 2, 0);
    grid->addWidget(boldCaption(tr("Untertitel:")), 4, 0);
    grid->addWidget(m_preview, 0, 1, 4, 2, Qt::AlignCenter);
    grid->addWidget(m_caption, 4, 1, 1, 2);
    grid->addWidget(m_main, 5, 1, 1, 2);
    grid->setRowStretch(3, 10);

    finish(grid);

    // A stored picture whose file is missing stays the slot's picture until it is replaced or removed.
    showPlaceholder();
    showPreview(path);
    m_caption->setText(caption);
}

QString PhotoModDialog::caption() const { return m_caption->text(); }
bool PhotoModDialog::isMainPicture() const { return m_main->isChecked(); }

void PhotoModDialog::showPreview(const QString &path)
{
    // m_chosen follows only pictures that were actually shown.
    if (showPicture(path))
        m_chosen = path;
}

void PhotoModDialog::setPix()
{
    const QString chosen = choosePicture(SettingId::StBackpath);
    if (!chosen.isEmpty())
        showPreview(chosen);
}

void PhotoModDialog::delPix()
{
    showPlaceholder();
    m_chosen.clear();
}

// A picture of the same name but other contents is copied under a free name,
// so that the gallery never shows another picture than the one chosen.
void PhotoModDialog::ok_pressed()
{
    // When the text check refuses the caption, the dialog stays open.
    if (!StorableText::check(this))
        return;
    // A removed picture or the unchanged opening path is not imported again.
    if (!m_chosen.isEmpty() && m_chosen != m_opening) {
        const auto imported = PictureImport::import(m_chosen);
        if (!imported) {
            MessageBoxes::warning(this, tr("Fehler"), imported.error().text);
            return;
        }
        const QString target = AppPaths::instance().picturePath(imported->name);
        if (imported->reused && !imported->sameFile && imported->name == PicturePath::fileName(m_chosen))
            MessageBoxes::information(this, tr("Ohhh..."),
                                      tr("Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?\n"
                                         "Das Programm verwendet die Vorhandene."));
        showPreview(target);
        // The result is always a path inside the picture folder, even when an existing file was
        // reused.
        m_chosen = target;
    }
    // A cancelled dialog leaves this false.
    m_mainChanged = m_main->isChecked() != m_mainAtOpening;
    accept();
}

#include "moc_PhotoModDialog.cpp"
