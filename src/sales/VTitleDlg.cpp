/*
 * Edits the contract's title bar: the omit flag, a picture with its side and maximum height, and
 * the text with its font and size, each under a VTitleKey key. The constructor fills the fields
 * from VertragDesign, then remembers what each shows in m_shown. saveOk writes back only the keys
 * whose fields changed. The picture path is kept in m_path and changes only through a successful
 * file choice, and showPicture draws its preview. The click slots of the two side buttons keep
 * exactly one of them ticked.
 */
#include "VTitleDlg.h"

#include "DialogButtons.h"
#include "FileDialogs.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"
#include "VLayoutControls.h"
#include "VertragDesign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The title bar's design keys 0 to 6, in this order.
enum VTitleKey { VtShow = 0, VtBild, VtBalign, VtText, VtFont, VtSize, VtPixHigh };

} // namespace

VTitleDlg::VTitleDlg(QWidget *parent) : QDialog(parent)
{
    VertragDesign &design = VertragDesign::instance();
    setWindowTitle(tr("Titelleiste f. Vertragserstellung..."));
    setMinimumWidth(600);
    m_omit = new QCheckBox(tr("Titelleiste weglassen     "), this);
    m_frame = new QFrame(this);
    m_frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *choose = IconButton::push(m_frame, themeIcon("document-open", QStyle::SP_DialogOpenButton), 0,
                                    tr("Bilddatei auswählen"), 30);
    m_left = IconButton::push(m_frame, themeIcon("format-justify-left", QStyle::SP_ArrowLeft), 0, tr("Links anordnen"),
                              30);
    m_right = IconButton::push(m_frame, themeIcon("format-justify-right", QStyle::SP_ArrowRight), 0,
                               tr("Rechts anordnen"), 30);
    m_left->setCheckable(true);
    m_right->setCheckable(true);
    m_left->setObjectName(QStringLiteral("left"));
    m_right->setObjectName(QStringLiteral("right"));
    m_height = new QSpinBox(m_frame);
    m_height->setObjectName(QStringLiteral("pictureHeight"));
    // A stored height outside 20 to 200 is clamped for display, and the stored value stays unless
    // the field is changed.
    m_height->setRange(20, 200);
    m_height->setSingleStep(1);
    m_height->setValue(design.intValue(VtPixHigh));
    m_preview = new QLabel(m_frame);
    m_preview->setObjectName(QStringLiteral("picturePreview"));
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(new QLabel(tr("Logo/Bild einfügen:"), m_frame));
    pictureRow->addWidget(choose);
    pictureRow->addWidget(m_left);
    pictureRow->addWidget(m_right);
    pictureRow->addWidget(new QLabel(tr("Max. Bildhöhe:"), m_frame));
    pictureRow->addWidget(m_height);
    pictureRow->addStretch(10);
    pictureRow->addWidget(new QLabel(tr("Bildvorschau:"), m_frame));
    pictureRow->addWidget(m_preview);

    m_font = VLayoutControls::fontBox(m_frame, design.stringValue(VtFont));
    m_size = VLayoutControls::sizeBox(m_frame, design.intValue(VtSize));
    m_text = new QTextEdit(m_frame);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setAcceptRichText(false);
    m_text->setPlainText(design.textLines(VtText));
    auto *grid = new QGridLayout;
    grid->addWidget(SunkenLine::create(m_frame), 0, 0, 1, 9);
    grid->addWidget(new QLabel(tr("Schriftart:"), m_frame), 1, 0);
    grid->addWidget(m_font, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Schriftgröße:"), m_frame), 2, 0);
    grid->addWidget(m_size, 2, 1);
    grid->addWidget(new QLabel(tr("Text:"), m_frame), 3, 0, Qt::AlignTop);
    grid->addWidget(m_text, 3, 1, 2, 8);
    grid->setColumnStretch(5, 10);
    grid->setColumnStretch(6, 10);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addLayout(pictureRow);
    frameLayout->addLayout(grid);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_omit);
    layout->addWidget(m_frame);
    layout->addWidget(SunkenLine::create(this));
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &VTitleDlg::saveOk);
    layout->addWidget(buttons);

    connect(choose, &QPushButton::clicked, this, &VTitleDlg::setPicPath);
    connect(m_left, &QPushButton::clicked, this, &VTitleDlg::left_Clicked);
    connect(m_right, &QPushButton::clicked, this, &VTitleDlg::right_Clicked);
    // Connected before the stored flag is set; the explicit removeClicked call below still covers
    // the case where setChecked changes nothing.
    connect(m_omit, &QCheckBox::toggled, this, &VTitleDlg::removeClicked);

    m_omit->setChecked(design.intValue(VtShow) != 0);
    m_path = design.stringValue(VtBild);
    // Any nonzero stored side means left, so exactly one of the two buttons starts ticked.
    const bool left = design.intValue(VtBalign) != 0;
    m_left->setChecked(left);
    m_right->setChecked(!left);
    removeClicked();
    // An unreadable stored picture already brings up the warning while the dialog opens.
    showPicture();
    buttons->ok()->setFocus();
    m_shown.remember(VtFont, VLayoutControls::storedFont(m_font));
    m_shown.remember(VtSize, QString::number(m_size->value()));
    m_shown.remember(VtText, m_text->toPlainText());
    m_shown.remember(VtShow, VLayoutControls::flag(m_omit->isChecked()));
    // The path is remembered as read, so an accept without a new picture leaves the key untouched.
    m_shown.remember(VtBild, m_path);
    m_shown.remember(VtBalign, VLayoutControls::flag(m_left->isChecked()));
    m_shown.remember(VtPixHigh, QString::number(m_height->value()));
}

void VTitleDlg::saveOk()
{
    m_shown.write(VtFont, VLayoutControls::storedFont(m_font));
    m_shown.write(VtSize, QString::number(m_size->value()));
    // Compared as plain text, written with its lines joined by "#%#".
    m_shown.write(VtText, m_text->toPlainText(), VLayoutControls::storedLines(m_text));
    m_shown.write(VtShow, VLayoutControls::flag(m_omit->isChecked()));
    m_shown.write(VtBild, m_path);
    m_shown.write(VtBalign, VLayoutControls::flag(m_left->isChecked()));
    m_shown.write(VtPixHigh, QString::number(m_height->value()));
    accept();
}

void VTitleDlg::removeClicked()
{
    m_frame->setEnabled(!m_omit->isChecked());
}

void VTitleDlg::setPicPath()
{
    const QString chosen =
        FileDialogs::getOpenFileName(this, tr("Wählen Sie das zu ladende Bild..."), m_path,
                                     tr("Bildformate (*.jpg;*.bmp;*.png;*.tiff;*.svg;*.gif;*.mng)"));
    // An empty result, as from a cancelled dialog, keeps the current picture.
    if (chosen.isEmpty())
        return;
    // A missing file is reported and the old path is kept. An existing file that is not a readable
    // image is still taken, and showPicture only warns about it.
    if (!QFileInfo::exists(chosen)) {
        MessageBoxes::information(this, tr("Bild"), tr("Das zugehörige Bild konnte nicht geladen werden!"));
        return;
    }
    m_path = chosen;
    showPicture();
}

// Exactly one of the two is ticked.
void VTitleDlg::left_Clicked()
{
    // Clicking left toggles it, and right takes the opposite state, so unticking left ticks right.
    m_right->setChecked(!m_left->isChecked());
}

void VTitleDlg::right_Clicked()
{
    // Clicking the ticked right button unticks it, so it is ticked again; ticking it clears left.
    if (m_right->isChecked())
        m_left->setChecked(false);
    else
        m_right->setChecked(true);
}

// Wide pictures are shown 108 pixels wide, the others 48 pixels high.
void VTitleDlg::showPicture()
{
    // With no path the preview stays empty and no warning shows.
    if (m_path.isEmpty())
        return;
    const QImage image(m_path);
    if (image.isNull()) {
        MessageBoxes::warning(this, tr("Fehler"), tr("Das ausgewählte Bild konnte nicht geladen werden!"));
        return;
    }
    // The ratio uses integer division. 300×100 gives 3 and is scaled to 108 wide; 150×100 and
    // 199×100 both give 1 and are scaled to 48 high.
    const QImage shown = image.width() / image.height() >= 2 ? image.scaledToWidth(108, Qt::FastTransformation)
                                                             : image.scaledToHeight(48, Qt::FastTransformation);
    m_preview->setPixmap(QPixmap::fromImage(shown));
}

#include "moc_VTitleDlg.cpp"
