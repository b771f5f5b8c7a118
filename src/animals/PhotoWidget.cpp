/*
 * Shows an animal's photo gallery below an info strip: frames in a grid of three per row inside a
 * scroll area. loadAnimal rebuilds the frames from the animal's stored photo rows, indexes them by
 * gallery key in m_keys and marks the main picture taken from the stock row. It keeps at least one
 * blank frame by adding a blank row when every frame holds a picture, both after loading and after
 * each edit reported by a frame. Changes stored for stock animals refresh the strip and the mark.
 */
#include "PhotoWidget.h"

#include "AnimalInfoFrame.h"
#include "FollowStore.h"
#include "GalleryCanvas.h"
#include "NewPixLabel.h"
#include "ObjectDataStore.h"
#include "PHOTO_.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "WaitCursor.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QColor GalleryGround(217, 242, 225);
constexpr int Slots = 3;
} // namespace

PhotoWidget::PhotoWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_info = new AnimalInfoFrame(this);
    layout->addWidget(m_info);
    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Raised);
    line->setLineWidth(1);
    layout->addWidget(line);

    m_scroll = new QScrollArea(this);
    m_canvas = new GalleryCanvas(m_scroll);
    for (QWidget *ground : {static_cast<QWidget *>(m_scroll), static_cast<QWidget *>(m_canvas)}) {
        QPalette colours = ground->palette();
        colours.setColor(QPalette::Window, GalleryGround);
        ground->setPalette(colours);
        ground->setAutoFillBackground(true);
    }
    // The viewport is coloured as well; otherwise the margins around the canvas keep the default
    // ground.
    m_scroll->viewport()->setPalette(m_scroll->palette());
    m_scroll->viewport()->setAutoFillBackground(true);
    // The frames' rows may be many; the space below them stretches.
    auto *rows = new QVBoxLayout(m_canvas);
    m_grid = new QGridLayout;
    rows->addLayout(m_grid);
    rows->addStretch(10);
    // The stretching fourth column keeps the three frames packed to the left.
    m_grid->setColumnStretch(3, 10);
    m_scroll->setWidget(m_canvas);
    m_scroll->setWidgetResizable(true);
    layout->addWidget(m_scroll, 20);

    clearAnimal();
    // The strip and the main-picture mark follow what other windows store for the animal.
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Stamm}, [this] {
        // With no animal loaded there is nothing to refresh.
        if (m_id.isEmpty())
            return;
        refreshInfo(m_id);
        resetStammPicture();
    });
}

void PhotoWidget::deleteFrames()
{
    qDeleteAll(m_frames);
    m_frames.clear();
    m_keys.clear();
    // m_marked pointed into the deleted frames, so it is reset together with them.
    m_marked = nullptr;
}

NewPixLabel *PhotoWidget::addFrame(const QString &path, const QString &caption, bool blank, int row, int slot)
{
    auto *frame = new NewPixLabel(m_canvas, path, caption, blank, row, slot);
    // The stored row number places the frame, so frames sit by their stored row, not by their
    // order in the list.
    m_grid->addWidget(frame, row, slot);
    connect(frame, &NewPixLabel::reloadPixer, this, &PhotoWidget::reloadStammPicInMainview);
    m_frames.append(frame);
    // Of two stored rows with one number, the later owns the key.
    m_keys.insert(NewPixLabel::galleryKey(row, slot), frame);
    return frame;
}

void PhotoWidget::addBlankRow(int row)
{
    for (int slot = 0; slot < Slots; ++slot)
        addFrame(QString(), QString(), true, row, slot);
}

void PhotoWidget::clearAnimal()
{
    m_id.clear();
    m_info->clear();
    deleteFrames();
    m_rowMarker = 0;
    m_rowsShown = 1;
    // The canvas is told how many rows it has.
    m_canvas->setRowCount(m_rowsShown);
    addBlankRow(0);
}

void PhotoWidget::loadAnimal(const QString &id)
{
    m_rowMarker = 0;
    m_id = id;
    refreshInfo(id);
    ObjectDataStore &store = ObjectDataStore::instance();
    const QList<PHOTO_> rows = store.husbandry().getPhotoList(id);
    const WaitCursor busy;
    deleteFrames();
    if (rows.isEmpty()) {
        // The three blank frames that clearing shows, even when no clearing came first.
        m_rowsShown = 1;
        addBlankRow(0);
        m_canvas->setRowCount(m_rowsShown);
        return;
    }
    bool hasBlank = false;
    for (const PHOTO_ &row : rows) {
        const QString paths[Slots] = {row.p1, row.p2, row.p3};
        const QString captions[Slots] = {row.t1, row.t2, row.t3};
        for (int slot = 0; slot < Slots; ++slot) {
            // An empty path makes a blank frame showing "---".
            const bool blank = paths[slot].isEmpty();
            hasBlank = hasBlank || blank;
            addFrame(paths[slot], captions[slot], blank, row.col, slot);
        }
    }
    markFromList(store.stock().getStammPixList(id));
    // When the stored rows are numbered 0 and 1, the added blank row becomes row 2.
    m_rowMarker = int(rows.size());
    m_rowsShown = int(rows.size());
    // A blank row is added only when no stored slot is empty, so there is always a free frame.
    if (!hasBlank) {
        ++m_rowMarker;
        ++m_rowsShown;
        addBlankRow(m_rowMarker);
    }
    m_canvas->setRowCount(m_rowsShown);
}

void PhotoWidget::refreshInfo(const QString &id)
{
    Q_UNUSED(id) // the strip always names the store's current animal
    m_info->refresh();
}

void PhotoWidget::mark(NewPixLabel *frame)
{
    if (m_marked)
        m_marked->setMarked(false);
    m_marked = frame;
    if (m_marked)
        m_marked->setMarked(true);
}

void PhotoWidget::markFromList(const QList<int> &pix)
{
    // Only a pair of row and slot marks a frame; a key with no frame gives null, which clears the
    // mark.
    if (pix.size() == 2)
        mark(m_keys.value(NewPixLabel::galleryKey(pix.at(0), pix.at(1))));
}

void PhotoWidget::reloadStammPicInMainview(const QString &key)
{
    // An empty key leaves the mark as it is.
    if (!key.isEmpty())
        mark(key == QLatin1String("-delete") ? nullptr : m_keys.value(key));
    // The first empty path ends the check, so a new blank row appears only once every frame holds
    // a picture.
    for (const NewPixLabel *frame : std::as_const(m_frames)) {
        if (frame->path().isEmpty())
            return;
    }
    ++m_rowMarker;
    ++m_rowsShown;
    addBlankRow(m_rowMarker);
    m_canvas->setRowCount(m_rowsShown);
}

void PhotoWidget::resetStammPicture()
{
    const QList<int> pix = ObjectDataStore::instance().stock().getStammPixList(m_id);
    // An empty list clears the mark; a list of any size other than two leaves it unchanged.
    if (pix.isEmpty())
        mark(nullptr);
    else
        markFromList(pix);
}

#include "moc_PhotoWidget.cpp"
