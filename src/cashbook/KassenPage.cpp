/*
 * Builds the frame of one cash-book page as a sunken panel. Its vertical layout holds a header row
 * with a 32-pixel icon and a bold 14-point title. Below that sits the given list, which takes the
 * frame as its parent and gets all the extra height.
 */
#include "KassenPage.h"

#include "AppFonts.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

KassenPage::KassenPage(QWidget *parent, const QIcon &icon, const QString &title, QWidget *list) : QFrame(parent)
{
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(2);
    auto *picture = new QLabel(this);
    picture->setPixmap(icon.pixmap(32, 32));
    auto *caption = new QLabel(title, this);
    caption->setFont(boldFontSized(14));
    auto *header = new QHBoxLayout;
    header->addWidget(picture);
    header->addWidget(caption);
    // The stretch keeps the picture and caption together at the left edge.
    header->addStretch(20);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    list->setParent(this);
    layout->addWidget(list, 20);
}

// At least 600 x 400, and as wide as the list's texts need.
QSize KassenPage::minimumSizeHint() const
{
    return QFrame::minimumSizeHint().expandedTo(QSize(600, 400));
}

#include "moc_KassenPage.cpp"
