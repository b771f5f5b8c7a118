/*
 * Edits the picture settings of one title variant: the picture's path, alignment and size, plus a
 * frame group that is built and then hidden. The dialog works directly on the TitleDesign
 * reference that TitleCodes::titleVariant returns for the code. It reads the starting values from
 * fixed keys while building and writes them all back, then calls sync, in ok_pressed; no other
 * shown method writes to the design. The builders create the member widgets, so the constructor
 * connects signals only after all three builders have run.
 */
#include "PicInsertDlg.h"

#include "AppPaths.h"
#include "BoldLabel.h"
#include "ChartDialogs.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "IconButton.h"
#include "PrePixBasisLabel.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"
#include "TitleCodes.h"
#include "TitleDesign.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The keys are consecutive from 22, so AlignmentKey, SizeKey and PathKey are 26, 27 and 28. These
// are the same numbers TitleBar::read uses for the picture's alignment, size and path.
enum PicInsertKey { FrameColourKey = 22, FrameKindKey, FramePathKey, FrameWidthKey, AlignmentKey, SizeKey, PathKey };
} // namespace

PicInsertDlg::PicInsertDlg(QWidget *parent, const QString &picturePath, int code)
    : QDialog(parent)
    , m_design(TitleCodes::titleVariant(code))
    , m_code(code)
    , m_frameKind(m_design.intValue(FrameKindKey))
    , m_picturePath(picturePath)
{
    setWindowTitle(tr("Bilderposition/-eigenschaften bearbeiten..."));
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    // Each builder stores its widgets in members that later builders and the connects below rely
    // on.
    left->addWidget(buildPathFrame());
    left->addWidget(buildPictureFrame());
    left->addWidget(buildFrameGroup());
    left->addStretch(10);
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    QLabel *previewCaption = BoldLabel::create(tr("Vorschau:"), this);
    m_preview = new PrePixBasisLabel(this);
    m_preview->setLineWidth(1);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(250, 200);
    auto *spare = new QLabel(this);
    right->addWidget(previewCaption);
    right->addWidget(m_preview);
    right->addWidget(spare);
    right->addStretch(10);
    // The frame around the picture and its preview are not offered.
    for (QWidget *hidden : {static_cast<QWidget *>(previewCaption), static_cast<QWidget *>(m_preview), static_cast<QWidget *>(spare)})
        hidden->hide();
    columns->addLayout(right);
    layout->addLayout(columns);

    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &PicInsertDlg::ok_pressed);
    layout->addWidget(buttons);

    // These connects use the widgets that the builders created above; before the builders run,
    // those members are null.
    connect(m_alignment, &QComboBox::activated, this, &PicInsertDlg::setAligner);
    connect(m_size, &QComboBox::activated, this, &PicInsertDlg::setSizer);
    connect(m_frameKinds, &QButtonGroup::idClicked, this, &PicInsertDlg::grpClicked);
    connect(m_colourButton, &QPushButton::clicked, this, &PicInsertDlg::setFrameColor);
    connect(m_frameWidth, &QSpinBox::valueChanged, this, &PicInsertDlg::thickness);
}

QFrame *PicInsertDlg::buildPathFrame()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(tr("Pfad:"), frame));
    m_pathField = new QLineEdit(frame);
    m_pathField->setObjectName(QStringLiteral("picturePath"));
    m_pathField->setMinimumWidth(180);
    // With an empty path the field stays empty, and the browse dialog falls back to the base path.
    if (!m_picturePath.isEmpty())
        m_pathField->setText(m_picturePath);
    row->addWidget(m_pathField, 10);
    auto *browse = IconButton::push(frame, themeIcon("document-open", QStyle::SP_DirOpenIcon), 0);
    browse->setObjectName(QStringLiteral("browse"));
    connect(browse, &QPushButton::clicked, this, &PicInsertDlg::setPath);
    row->addWidget(browse);
    return frame;
}

QFrame *PicInsertDlg::buildPictureFrame()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(BoldLabel::create(tr("Bild - Eigenschaften/Darstellung "), frame), 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Ausrichtung:"), frame), 2, 0);
    m_alignment = new QComboBox(frame);
    // The index order is what paintTitlePicture reads: 0 centred, 2 right, and 1 falls to its
    // left-aligned case.
    m_alignment->addItems({tr("Zentriert"), tr("Linksbündig"), tr("Rechtsbündig")});
    m_alignment->setCurrentIndex(m_design.intValue(AlignmentKey));
    grid->addWidget(m_alignment, 2, 1);
    grid->addWidget(new QLabel(tr("Größe:"), frame), 3, 0);
    m_size = new QComboBox(frame);
    // Index 0 fits the bar, 1 keeps the original size and 2 stretches, matching
    // paintTitlePicture's size codes.
    m_size->addItems({tr("Skalieren"), tr("Original"), tr("Strecken")});
    m_size->setCurrentIndex(m_design.intValue(SizeKey));
    grid->addWidget(m_size, 3, 1);
    grid->setColumnStretch(2, 20);
    return frame;
}

QFrame *PicInsertDlg::buildFrameGroup()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(BoldLabel::create(tr("Rahmen - Eigenschaften/Darstellung "), frame), 0, 0, 1, 2);
    m_frameKinds = new QButtonGroup(this);
    const char *kinds[] = {QT_TR_NOOP("kein Rahmen"), QT_TR_NOOP("farbiger Rahmen"), QT_TR_NOOP("Rahmen aus Bild")};
    // The spans fit the grid rows. Row 1 takes all four columns. Row 2 takes one column, before
    // the swatch, the label and the colour button. Row 3 takes three columns.
    const int spans[] = {4, 1, 3};
    for (int id = 0; id < 3; ++id) {
        auto *radio = new QRadioButton(tr(kinds[id]), frame);
        m_frameKinds->addButton(radio, id);
        grid->addWidget(radio, id + 1, 0, 1, spans[id]);
    }
    m_swatch = new QFrame(frame);
    m_swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->addWidget(m_swatch, 2, 1);
    grid->addWidget(new QLabel(tr("Farbauswahl:"), frame), 2, 2);
    m_colourButton = IconButton::push(frame, themeIcon("color-picker", QStyle::SP_DesktopIcon), 0);
    m_colourButton->setMaximumWidth(26);
    grid->addWidget(m_colourButton, 2, 3);
    grid->addWidget(new QLabel(tr("Pfad:"), frame), 4, 0, Qt::AlignRight);
    m_framePath = new QLineEdit(m_design.stringValue(FramePathKey), frame);
    grid->addWidget(m_framePath, 4, 1, 1, 2);
    m_framePathButton = IconButton::push(frame, themeIcon("document-open", QStyle::SP_DirOpenIcon), 0);
    m_framePathButton->setMaximumWidth(26);
    connect(m_framePathButton, &QPushButton::clicked, this, &PicInsertDlg::setFramePath);
    grid->addWidget(m_framePathButton, 4, 3);
    grid->addWidget(SunkenLine::create(frame), 6, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Rahmenbreite:"), frame), 7, 0, Qt::AlignRight);
    m_frameWidth = new QSpinBox(frame);
    m_frameWidth->setRange(1, 100);
    m_frameWidth->setSingleStep(1);
    m_frameWidth->setSuffix(tr(" Pixel"));
    // A stored width outside 1..100 is clamped into that range by the spin box, and ok_pressed
    // writes the clamped value back.
    m_frameWidth->setValue(m_design.intValue(FrameWidthKey));
    grid->addWidget(m_frameWidth, 7, 1);
    grid->setColumnStretch(2, 20);
    grid->setColumnStretch(1, 0);
    // A stored kind outside 0..2 has no button, so no radio button is checked.
    if (QAbstractButton *stored = m_frameKinds->button(m_frameKind))
        stored->setChecked(true);
    // grpClicked sets which controls are enabled for the stored kind. It needs m_framePath,
    // m_framePathButton, m_colourButton and m_frameWidth, all created above.
    grpClicked(m_frameKind);
    // The hidden group is still read in ok_pressed, so its values are written back as they were
    // loaded, apart from any clamping.
    frame->hide();
    return frame;
}

QString PicInsertDlg::chooseImage(const QString &start)
{
    // An empty start path opens the program's base path.
    return FileDialogs::getOpenFileName(this, tr("Wählen Sie ein Bild..."),
                                        start.isEmpty() ? AppPaths::instance().basePath() : start,
                                        tr("Bildformate (*.bmp;*.png;*.jpg;*.xpm)"));
}

void PicInsertDlg::setPath()
{
    const QString chosen = chooseImage(m_picturePath);
    // A cancelled file dialog gives an empty name and keeps the previous path.
    if (chosen.isEmpty())
        return;
    m_pathField->setText(chosen);
    m_picturePath = chosen;
}

void PicInsertDlg::setFramePath()
{
    const QString chosen = chooseImage(m_framePath->text());
    if (!chosen.isEmpty())
        m_framePath->setText(chosen);
}

void PicInsertDlg::setFrameColor()
{
    ChartDialogs::chooseColor(m_design.color(FrameColourKey), this);
}

void PicInsertDlg::grpClicked(int id)
{
    // The kind is stored even when it is out of range, so ok_pressed writes it back as given. Only
    // ids 0..2 change which controls are enabled: the frame path only for 2, the colour only for
    // 1, and the width for both.
    m_frameKind = id;
    if (id < 0 || id > 2)
        return;
    m_framePath->setEnabled(id == 2);
    m_framePathButton->setEnabled(id == 2);
    m_colourButton->setEnabled(id == 1);
    m_frameWidth->setEnabled(id != 0);
}

void PicInsertDlg::setAligner(int) {}

void PicInsertDlg::setSizer(int) {}

void PicInsertDlg::thickness(int) {}

// A path typed into the field is not taken: only a chosen file is.
void PicInsertDlg::ok_pressed()
{
    // All six values are written, including those of the hidden frame group.
    m_design.setInt(FrameKindKey, m_frameKind);
    m_design.setString(FramePathKey, m_framePath->text());
    m_design.setInt(FrameWidthKey, m_frameWidth->value());
    m_design.setInt(AlignmentKey, m_alignment->currentIndex());
    m_design.setInt(SizeKey, m_size->currentIndex());
    m_design.setString(PathKey, m_picturePath);
    m_design.sync();
    accept();
}

#include "moc_PicInsertDlg.cpp"
