/*
 * A dialog for one code's title bar: it edits the no-title, frame, picture and text values of its
 * TitleDesign and mirrors each change in a TitleRenderArea preview. The controls are set from the
 * stored values before their signals are connected, so checker, picer and framer are called
 * directly once at the start. Only saveOk writes these four values and syncs them; the style and
 * picture dialogs opened from here write their own keys.
 */
#include "TitleBaumDlg.h"

#include "DialogButtons.h"
#include "IconButton.h"
#include "PicInsertDlg.h"
#include "SunkenLine.h"
#include "TitleBackConfDialog.h"
#include "ThemeIcon.h"
#include "TitleCodes.h"
#include "TitleDesign.h"
#include "TitleRenderArea.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Value keys in the TitleDesign that this dialog reads and writes.
enum TitleBaumKey { NoTitleKey = 17, FrameKey = 18, PictureKey = 19, TextKey = 20, PicturePathKey = 28 };
} // namespace

TitleBaumDlg::TitleBaumDlg(QWidget *parent, int code)
    : QDialog(parent)
    , m_code(code)
    , m_design(TitleCodes::titleVariant(code))
    , m_picturePath(m_design.stringValue(PicturePathKey))
{
    setWindowTitle(tr("Titelleiste f. Abstammungsnachweis..."));
    setMinimumWidth(600);
    auto *layout = new QVBoxLayout(this);
    m_noTitle = new QCheckBox(tr("keine Titelzeile anzeigen"), this);
    layout->addWidget(m_noTitle);

    m_group = new QFrame(this);
    m_group->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *grid = new QGridLayout(m_group);
    m_frame = new QCheckBox(tr("Rahmen/Titel einblenden..."), m_group);
    grid->addWidget(m_frame, 0, 0);
    m_text = new QLineEdit(m_group);
    grid->addWidget(m_text, 0, 1, 1, 2);
    m_styleButton = iconButton("format-stroke-color", QStyle::SP_FileDialogDetailedView);
    m_styleButton->setToolTip(tr("Titel-Design..."));
    grid->addWidget(m_styleButton, 0, 3);
    m_picture = new QCheckBox(tr("Logo/Bild in Titelzeile einblenden..."), m_group);
    grid->addWidget(m_picture, 1, 0);
    m_pictureButton = iconButton("insert-image", QStyle::SP_FileDialogContentsView);
    grid->addWidget(m_pictureButton, 1, 1, Qt::AlignLeft);
    grid->addWidget(SunkenLine::create(m_group), 4, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Vorschau:"), m_group), 5, 0);
    m_preview = new TitleRenderArea(m_group, code);
    grid->addWidget(m_preview, 6, 0, 1, 4);
    grid->setColumnStretch(1, 20);
    layout->addWidget(m_group);

    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &TitleBaumDlg::saveOk);
    layout->addWidget(buttons);
    buttons->ok()->setFocus();

    // checker treats any state other than 0 as ticked. The first call passes 1, and stateChanged
    // later passes Qt::Checked (2).
    if (m_design.intValue(NoTitleKey) != 0) {
        m_noTitle->setChecked(true);
        checker(1);
    } else {
        checker(0);
    }
    const int picture = m_design.intValue(PictureKey);
    m_picture->setChecked(picture != 0);
    picer(picture);
    const int frame = m_design.intValue(FrameKey);
    m_frame->setChecked(frame != 0);
    framer(frame);
    m_text->setText(m_design.stringValue(TextKey));

    // These are connected only after the initial setChecked calls, so those calls do not run the
    // slots a second time.
    connect(m_noTitle, &QCheckBox::stateChanged, this, &TitleBaumDlg::checker);
    connect(m_frame, &QCheckBox::stateChanged, this, &TitleBaumDlg::framer);
    connect(m_picture, &QCheckBox::stateChanged, this, &TitleBaumDlg::picer);
    connect(m_text, &QLineEdit::textChanged, this, &TitleBaumDlg::textIsChanged);
    connect(m_styleButton, &QPushButton::clicked, this, &TitleBaumDlg::optClicked);
    connect(m_pictureButton, &QPushButton::clicked, this, &TitleBaumDlg::picClicked);
}

QPushButton *TitleBaumDlg::iconButton(const char *icon, int fallback)
{
    QPushButton *button = IconButton::push(m_group, themeIcon(icon, QStyle::StandardPixmap(fallback)), 32);
    button->setMaximumWidth(40);
    return button;
}

void TitleBaumDlg::checker(int state)
{
    // Ticking "no title" disables the whole group. Unticking it resets the text edit to the stored
    // text, which drops any unsaved edit.
    m_group->setEnabled(state == 0);
    m_preview->setAtAll(state);
    if (m_group->isEnabled())
        m_text->setText(m_design.stringValue(TextKey));
}

void TitleBaumDlg::framer(int state)
{
    // The title text and the style button are usable only while the frame is shown.
    m_text->setEnabled(state != 0);
    m_styleButton->setEnabled(state != 0);
    m_preview->setFrame(state);
}

void TitleBaumDlg::picer(int state)
{
    m_pictureButton->setEnabled(state != 0);
    m_preview->setPic(state);
}

void TitleBaumDlg::textIsChanged(const QString &text)
{
    m_preview->setTextFor(text);
}

// The style dialog writes its keys at its own OK; they stay when this dialog is cancelled.
void TitleBaumDlg::optClicked()
{
    TitleBackConfDialog dialog(this, m_code);
    if (dialog.exec() == QDialog::Accepted)
        m_preview->reloadDesign();
}

// The picture dialog writes its keys at its own OK; they stay when this dialog is cancelled.
void TitleBaumDlg::picClicked()
{
    // The picture dialog starts from the current picture path.
    PicInsertDlg dialog(this, m_picturePath, m_code);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_picturePath = dialog.picturePath();
    m_preview->reloadDesign();
    // The preview reloads the stored design and turns its picture on, but the picture checkbox
    // keeps its state.
    m_preview->setPic(1);
}

void TitleBaumDlg::saveOk()
{
    // Only these four values are written here; the picture path is not.
    m_design.setInt(NoTitleKey, m_noTitle->isChecked() ? 1 : 0);
    m_design.setInt(FrameKey, m_frame->isChecked() ? 1 : 0);
    m_design.setInt(PictureKey, m_picture->isChecked() ? 1 : 0);
    m_design.setString(TextKey, m_text->text());
    m_design.sync();
    accept();
}

#include "moc_TitleBaumDlg.cpp"
