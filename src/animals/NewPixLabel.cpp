/*
 * Shows one gallery frame and turns a click on it into editing or full viewing. The constructor
 * builds a picture label above a caption label, or shows the placeholder and "---" for a blank
 * frame. setPixPath fills the picture from a file, decoded at the frame's fixed size. Editing runs
 * PhotoModDialog until a choice has been stored or the dialog is cancelled. storePicture works out
 * what happens to the main picture, writes the slot through GallerySlotSave, updates the frame and
 * reports the new main-picture state through reloadPixer.
 */
#include "NewPixLabel.h"

#include "FullPix.h"
#include "GallerySlotSave.h"
#include "MessageBoxes.h"
#include "NoPicture.h"
#include "ObjectDataStore.h"
#include "PhotoModDialog.h"
#include "PictureFit.h"
#include "PictureLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVBoxLayout>

namespace {
const QColor PictureGround(245, 245, 245);
const QColor MarkedGround(3, 116, 23);
const QString BlankCaption = QStringLiteral("---");
} // namespace

NewPixLabel::NewPixLabel(QWidget *parent, const QString &path, const QString &caption, bool blank, int row, int slot)
    : QLabel(parent), m_row(row), m_slot(slot)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    // The fixed size is the same one framePicture fits pictures into, so a decoded picture never
    // needs rescaling afterwards.
    setFixedSize(FrameWidth, FrameHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_picture = new QLabel(this);
    m_picture->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setCursor(Qt::PointingHandCursor);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setAutoFillBackground(true);
    m_picture->setWordWrap(true);
    setPictureGround(PictureGround);
    m_caption = new QLabel(this);
    m_caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_caption->setAlignment(Qt::AlignCenter);
    // A caption is the user's text: markup in it is shown as typed, never drawn.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAutoFillBackground(true);
    QPalette white = m_caption->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_caption->setPalette(white);
    // A click anywhere in the frame is the frame's.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_picture, 10);
    layout->addWidget(m_caption, 0);

    // A blank frame keeps an empty m_path, and PhotoWidget relies on that to tell blank frames
    // from filled ones.
    if (blank) {
        m_picture->setPixmap(noPicturePixmap());
        m_caption->setText(BlankCaption);
        return;
    }
    m_caption->setText(caption);
    setPixPath(path);
}

// The same translatable template as the store's PIX.
QString NewPixLabel::galleryKey(int row, int slot)
{
    // Row 2, slot 1 gives "2,1" while the template is untranslated.
    return QCoreApplication::translate("QObject", "%1,%2").arg(QString::number(row), QString::number(slot));
}

QString NewPixLabel::caption() const { return m_caption->text(); }

void NewPixLabel::setPictureGround(const QColor &colour)
{
    QPalette ground = m_picture->palette();
    ground.setColor(QPalette::Window, colour);
    m_picture->setPalette(ground);
}

QImage NewPixLabel::framePicture(const QString &path)
{
    return PictureLoader::load(path, [](QSize own) {
        return PictureFit::intoLabel(own, QSize(FrameWidth, FrameHeight));
    });
}

// The picture is fitted to the frame's fixed size, laid out or not, and decoded at that size.
void NewPixLabel::setPixPath(const QString &path)
{
    // An empty path shows the placeholder but leaves m_path as it was.
    if (path.isEmpty()) {
        m_picture->setPixmap(noPicturePixmap());
        return;
    }
    // The path is kept even when the file is missing, so that editing and full viewing still
    // receive it.
    m_path = path;
    if (!QFileInfo(path).isFile()) {
        // The path is HTML-escaped so that it is shown as typed inside the rich-text message.
        m_picture->setText(tr("<qt>ungültiger Pfad:<p>") + path.toHtmlEscaped() + QStringLiteral("</p></qt>"));
        return;
    }
    const QImage image = framePicture(path);
    // A file that cannot be decoded leaves the label showing what it showed before.
    if (!image.isNull())
        m_picture->setPixmap(QPixmap::fromImage(image));
}

void NewPixLabel::setMarked(bool on)
{
    // The marked state is shown only by the picture's background colour.
    setPictureGround(on ? MarkedGround : PictureGround);
    m_marked = on;
}

void NewPixLabel::mousePressEvent(QMouseEvent *)
{
    MessageRequest ask;
    ask.title = tr("Photo...");
    ask.text = tr("<html>Möchten Sie das Bild bearbeiten oder in der erweiterten Ansicht öffnen?");
    ask.buttons = {tr("&Bearbeiten"), tr("&Ansicht")};
    ask.defaultButton = 0;
    ask.escapeButton = -1;
    const int answer = MessageBoxes::show(this, ask);
    // Any answer other than 0 or 1, such as closing the box, does nothing.
    if (answer == 0)
        editPicture();
    else if (answer == 1)
        FullPix::view(this, m_path);
}

void NewPixLabel::editPicture()
{
    PhotoModDialog dialog(this, m_path, m_caption->text(), m_marked);
    // A write that failed has been told by the store: the dialog opens again with the choice.
    while (dialog.exec() == QDialog::Accepted) {
        if (storePicture(dialog))
            return;
    }
}

bool NewPixLabel::storePicture(const PhotoModDialog &dialog)
{
    const QString path = dialog.chosenPath();
    // A removed main picture is no main picture any more, whatever the box says.
    const bool mainChanged = dialog.mainPictureChanged() || (m_marked && path.isEmpty());
    const bool becomesMain = mainChanged && dialog.isMainPicture() && !path.isEmpty();
    const GallerySlotSave::Main main = !mainChanged ? GallerySlotSave::Main::Unchanged
                                       : becomesMain ? GallerySlotSave::Main::Becomes
                                                     : GallerySlotSave::Main::Ends;
    // Only a real change reaches the store; an unchanged accept returns true without writing.
    if (!mainChanged && path == m_path && dialog.caption() == m_caption->text())
        return true; // nothing changed, nothing to write
    if (!GallerySlotSave(ObjectDataStore::instance()).save(path, dialog.caption(), m_row, m_slot, main))
        return false;
    m_path = path;
    m_caption->setText(dialog.caption());
    // A new main picture sends its key, an ended one sends "-delete", and a plain edit sends an
    // empty text.
    if (becomesMain)
        emit reloadPixer(galleryKey(m_row, m_slot));
    else
        emit reloadPixer(mainChanged ? QStringLiteral("-delete") : QString());
    setPixPath(m_path);
    return true;
}

#include "moc_NewPixLabel.cpp"
