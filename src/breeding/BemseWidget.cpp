/*
 * Shows the litter's remark and group photo above a scrolling grid with one BemseFrame per young,
 * loaded from the store for a stored litter. While the dialog is open, young can be added, removed
 * and re-captioned by number, and every edit in the litter fields or in any frame is relayed as
 * changes(). edited() and remarks() compare against the loaded values, and remarks() collects only
 * what differs, keyed by young number.
 */
#include "BemseWidget.h"

#include "AppFonts.h"
#include "BemseFrame.h"
#include "FullPix.h"
#include "ObjectDataStore.h"
#include "PhoMoDialog.h"
#include "PixLabel.h"
#include "StoreLitters.h"
#include "ThemeIcon.h"
#include "WURFTEXT_.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Sixteen young stand in eight rows of two; from the seventeenth on they stand in a ninth row.
constexpr int TwoColumnFrames = 16;
} // namespace

// Painted anew on each call: a dark red bold question mark, 28 pixels high, centred on a
// transparent 32x32 pixmap.
QPixmap BemseWidget::noPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = boldFont();
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::darkRed);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

BemseWidget::BemseWidget(QWidget *parent, const QString &litterId)
    : QWidget(parent)
    , m_litterId(litterId.simplified())
{
    setFont(appFont());
    setMinimumWidth(500);
    ObjectDataStore &store = ObjectDataStore::instance();

    m_remark = new QTextEdit(this);
    m_remark->setMaximumHeight(80);
    m_photo = new PixLabel(this, 0);
    m_photo->setMinimumWidth(200);
    m_photo->setToolTip(tr("Klick mich an um ein Vollbild anzuzeigen!"));
    // An empty litter ID loads nothing, so the widget starts with no remark, no photo and no young
    // frames.
    if (!m_litterId.isEmpty()) {
        // The picture as stored (a bare file name); the label finds it in the picture folder.
        const WURFTEXT_ text = store.litters().getWurfTextRaw(m_litterId);
        m_remark->setPlainText(text.remark);
        m_storedRemark = KeptValue(text.remark, m_remark->toPlainText());
        m_photoPath = text.picture;
    }
    // Taken after loading, so that edited() and remarks() notice a changed litter photo.
    m_storedPhoto = m_photoPath;
    if (m_photoPath.isEmpty())
        m_photo->setPixmap(noPicture());
    else
        m_photo->setPixPath(m_photoPath);
    if (!m_litterId.isEmpty()) {
        m_youngIds = store.litters().getJungtierIds(m_litterId);
        m_numbers = store.litters().getJungtierNummern(m_litterId);
    }

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    auto *litterCaption = new QLabel(tr("Bemerkungen zum Wurf und Gruppenbild der Jungtiere:"), this);
    litterCaption->setFont(boldFont());
    grid->addWidget(litterCaption, 0, 0, 1, 2);
    auto *button = new QToolButton(this);
    button->setIcon(themeIcon("document-edit", QStyle::SP_FileDialogContentsView));
    grid->addWidget(button, 0, 3);
    grid->addWidget(m_photo, 0, 4, 2, 1);
    grid->addWidget(m_remark, 1, 0, 1, 3);
    auto *youngCaption = new QLabel(tr("Bemerkungen und Photos zu den einzelnen Jungtieren:"), this);
    youngCaption->setFont(boldFont());
    youngCaption->setFixedHeight(22);
    grid->addWidget(youngCaption, 2, 0, 1, 5);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_inner = new QFrame;
    m_inner->setMinimumWidth(475);
    m_inner->setAutoFillBackground(true);
    QPalette palette = m_inner->palette();
    palette.setColor(QPalette::Window, QColor(206, 227, 219));
    m_inner->setPalette(palette);
    m_grid = new QGridLayout(m_inner);
    scroll->setWidget(m_inner);
    grid->addWidget(scroll, 3, 0, 2, 5);
    grid->setColumnStretch(1, 10);
    grid->setRowStretch(3, 30);

    for (int i = 0; i < m_youngIds.size(); ++i) {
        // A young past the end of the number list gets an empty number; for a repeated number,
        // m_positions keeps the later index.
        const QString number = i < m_numbers.size() ? m_numbers[i].simplified() : QString();
        m_positions.insert(number, i);
        auto *frame = new BemseFrame(m_inner, m_youngIds[i], number);
        connect(frame, &BemseFrame::inputChanged, this, &BemseWidget::sendChanges);
        m_frames.append(frame);
        place(frame, i);
    }

    connect(m_remark, &QTextEdit::textChanged, this, &BemseWidget::sendChanges);
    connect(button, &QToolButton::clicked, this, &BemseWidget::modPhoto);
    connect(m_photo, &PixLabel::showFull, this, &BemseWidget::openFullPixer);
    connect(m_photo, &PixLabel::workOn, this, &BemseWidget::modPhoto);
}

// Example: position 5 goes to row 2, column 1 (5/2, 5%2); position 18 goes to row 8, column 2
// (16/2, 18-16).
void BemseWidget::place(BemseFrame *frame, int position)
{
    if (position < TwoColumnFrames)
        m_grid->addWidget(frame, position / 2, position % 2);
    else
        m_grid->addWidget(frame, TwoColumnFrames / 2, position - TwoColumnFrames);
}

BemseFrame *BemseWidget::frameOf(const QString &number) const
{
    // Numbers are compared in simplified form, and the first frame with that number is returned.
    const QString wanted = number.simplified();
    for (BemseFrame *frame : m_frames) {
        if (frame->number() == wanted)
            return frame;
    }
    return nullptr;
}

void BemseWidget::sendChanges()
{
    emit changes();
}

void BemseWidget::modPhoto()
{
    PhoMoDialog dialog(this, m_photoPath, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_photoPath = dialog.pixPath();
    if (m_photoPath.isEmpty())
        m_photo->setPixmap(noPicture());
    else
        m_photo->setPixPath(m_photoPath);
    emit changes();
}

void BemseWidget::openFullPixer(const QString &path)
{
    FullPix::view(this, path);
}

void BemseWidget::addJungtier(const QString &number, const QString &caption)
{
    const QString simple = number.simplified();
    m_numbers.append(simple);
    // The position comes from m_numbers, which removeJungtier never shortens, so a new frame does
    // not take the cell of a removed one.
    const int position = m_numbers.size() - 1;
    m_positions.insert(simple, position);
    // The empty young ID marks the frame as unsaved, so it always counts as edited.
    auto *frame = new BemseFrame(m_inner, QString(), simple);
    frame->setCaption(simple, caption);
    connect(frame, &BemseFrame::inputChanged, this, &BemseWidget::sendChanges);
    m_frames.append(frame);
    place(frame, position);
    emit changes();
}

void BemseWidget::removeJungtier(const QString &number)
{
    BemseFrame *frame = frameOf(number);
    if (!frame)
        return;
    m_frames.removeOne(frame);
    // Deleting the widget also takes it out of the grid; m_numbers and m_positions keep the entry,
    // and no changes signal is emitted.
    delete frame;
}

void BemseWidget::setJungtierCaption(const QString &number, const QString &caption)
{
    if (BemseFrame *frame = frameOf(number))
        frame->setCaption(number, caption);
}

bool BemseWidget::edited() const
{
    return m_storedRemark.changed(m_remark->toPlainText()) || m_photoPath != m_storedPhoto
           || std::any_of(m_frames.cbegin(), m_frames.cend(), [](const BemseFrame *frame) { return frame->edited(); });
}

LitterRemarks BemseWidget::remarks() const
{
    LitterRemarks remarks;
    const QString remark = m_remark->toPlainText();
    // The litter entry is filled only when its remark or photo differs from what was loaded.
    if (m_storedRemark.changed(remark) || m_photoPath != m_storedPhoto)
        remarks.litter = {m_storedRemark.written(remark), KeptValue::orCleared(m_photoPath)};
    for (const BemseFrame *frame : m_frames) {
        // Young entries are keyed by number; when numbers repeat, several empty ones included,
        // only the first edited frame with that number is kept.
        if (frame->edited() && !remarks.young.contains(frame->number()))
            remarks.young.insert(frame->number(), {frame->remark(), frame->photoPath()});
    }
    return remarks;
}

#include "moc_BemseWidget.cpp"
