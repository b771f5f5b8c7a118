/*
 * Shows one entry's photo in a clickable label and lets the user pick a new one. A click emits
 * clicked, which runs choosePicture. That copies the chosen file into the picture folder under its
 * bare name, keeps that name in m_name and shows it scaled. setFileName goes the other way: it
 * maps a stored bare name to the picture folder's path through AppPaths and shows that file, or
 * the placeholder text. setChoice sets the caption, the filter and the start folder of the next
 * choice.
 */
#include "EntryPhoto.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "WaitCursor.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace {
// The side length in pixels that a shown picture is scaled to; the label's minimum size is half of
// it, 144 by 144.
constexpr int ShownSide = 288;
}

EntryPhoto::EntryPhoto(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(ShownSide / 2, ShownSide / 2);
    setToolTip(tr("Klick mich an, um ein Photo einzufügen!"));
    // The label shows the text "Photo" until setFileName or a choice gives it a picture.
    showPlaceholder();
    // The default choice opens at the picture folder (atPicture false); its semicolon-separated
    // filter becomes blank-separated in setChoice.
    setChoice(tr("Wählen Sie ein Bild..."), tr("Bilder (*.jpg;*.png;*.mng;*.tiff;*.svg;*.gif;*.bmp)"), false);
    connect(this, &EntryPhoto::clicked, this, &EntryPhoto::choosePicture);
}

void EntryPhoto::setChoice(const QString &caption, const QString &filter, bool atPicture)
{
    m_caption = caption;
    // The file dialog reads the patterns separated by blanks.
    m_filter = QString(filter).replace(QLatin1Char(';'), QLatin1Char(' '));
    m_atPicture = atPicture;
}

void EntryPhoto::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    // Any mouse button press emits clicked after the base handling, and the constructor connects
    // that signal to choosePicture.
    emit clicked();
}

void EntryPhoto::showPlaceholder()
{
    clear();
    setText(tr("Photo"));
}

QImage EntryPhoto::scaledPicture(const QString &path, int width, int height)
{
    QImageReader reader(path);
    // Auto-transform applies the orientation stored in the image file, so width and height below
    // are those of the upright picture.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // The zero-height test keeps the division below from dividing by zero.
    if (image.isNull() || image.height() == 0)
        return {};
    // Integer division: 400x300 gives 1 and scales to the width, 300x400 gives 0 and scales to the
    // height, and a square gives 1.
    return image.width() / image.height() >= 1 ? image.scaledToWidth(width, Qt::SmoothTransformation)
                                                 : image.scaledToHeight(height, Qt::SmoothTransformation);
}

void EntryPhoto::setFileName(const QString &name)
{
    // The trimmed name is kept even when the file is missing, unless the user answers Yes below.
    m_name = name.trimmed();
    if (m_name.isEmpty()) {
        showPlaceholder();
        return;
    }
    const QString path = AppPaths::instance().picturePath(m_name);
    if (!QFileInfo::exists(path)) {
        // The latest wait cursor is ended first, so that the question can be answered with the
        // normal cursor.
        WaitCursor::endLatest();
        const int answer = MessageBoxes::question(
            this, tr("Bild"),
            tr("Das zugehörige Bild konnte nicht geladen werden!<br>Soll in Zukunft kein Bild mehr angezeigt werden?"),
            {tr("&Ja"), tr("&Nein")});
        // Answer 0 is "&Ja": the name is cleared, so fileName() gives an empty text from now on;
        // "&Nein" keeps the name while the placeholder is shown.
        if (answer == 0)
            m_name.clear();
        showPlaceholder();
        return;
    }
    showPicture(path);
}

void EntryPhoto::showPicture(const QString &path)
{
    const QImage image = scaledPicture(path, ShownSide, ShownSide);
    // A file that cannot be read leaves the label showing whatever it showed before.
    if (image.isNull()) {
        MessageBoxes::warning(this, tr("Fehler"), tr("Das ausgewählte Bild konnte nicht geladen werden!"));
        return;
    }
    setPixmap(QPixmap::fromImage(image));
}

void EntryPhoto::choosePicture()
{
    const AppPaths &paths = AppPaths::instance();
    // Without a picture an empty start opens the dialog at the working folder.
    const QString start = !m_atPicture ? paths.pixDir() : m_name.isEmpty() ? QString() : paths.picturePath(m_name);
    const QString chosen = FileDialogs::getOpenFileName(this, m_caption, start, m_filter);
    // A cancelled dialog changes nothing.
    if (chosen.isEmpty())
        return;
    const QString bare = QFileInfo(chosen).fileName();
    // Only the bare file name is kept, so the copy goes into the picture folder, and
    // picturePathForWrite may refuse that path.
    const Result<QString> target = paths.picturePathForWrite(bare);
    if (!QFileInfo::exists(chosen) || !target) {
        MessageBoxes::information(this, tr("Bild"), tr("Das zugehörige Bild konnte nicht geladen werden!"));
        return;
    }
    // A file chosen from inside the picture folder itself is its own target; it is then neither
    // removed nor copied, which would destroy it.
    const bool sameFile = QFileInfo(chosen).canonicalFilePath() == QFileInfo(*target).canonicalFilePath();
    if (QFileInfo::exists(*target)) {
        const int answer = MessageBoxes::question(
            this, tr("Ohhh..."),
            tr("Kann es sein, daß eine Bilddatei gleichen Namens bereits existiert?<br>Soll diese überschrieben werden?"),
            {tr("&Ja"), tr("&Nein")});
        // Any answer but "&Ja" shows the file already in the folder and leaves m_name unchanged.
        if (answer != 0) {
            showPicture(*target);
            return;
        }
        // The old file is removed first because QFile::copy does not overwrite an existing file.
        if (!sameFile)
            QFile::remove(*target);
    }
    if (!sameFile && !QFile::copy(chosen, *target)) {
        MessageBoxes::information(this, tr("Bild"), tr("Das zugehörige Bild konnte nicht geladen werden!"));
        return;
    }
    // The name changes only once the file is in the picture folder.
    m_name = bare;
    showPicture(*target);
}

#include "moc_EntryPhoto.cpp"
