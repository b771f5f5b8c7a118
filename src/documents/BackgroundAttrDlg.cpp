/*
 * Builds and runs the background dialog for one design or the cover sheet: the user picks a colour
 * or a picture, and a PrePixLabel preview follows each change. The start state comes from the
 * BackgroundAttr that attrOf returns for the code. A chosen colour waits in m_colour until OK. On
 * OK, the chosen kind's keys go into the AbstammDesign store for the code, the store is synced and
 * the attribute object reloads. backPicSelect switches the controls between the two kinds, and
 * setPix redraws the picture preview from the current controls.
 */
#include "BackgroundAttrDlg.h"

#include "AbstammDesign.h"
#include "AppPaths.h"
#include "BackgroundAttr.h"
#include "BoldLabel.h"
#include "ChartDialogs.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "IconButton.h"
#include "PrePixLabel.h"
#include "ThemeIcon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

BackgroundAttr &BackgroundAttrDlg::attrOf(int code)
{
    // Dialog codes differ from BackgroundAttr::Variant: here code 1 is design 2, code 10 is the
    // cover sheet, and any unknown code is design 1.
    switch (code) {
    case 1:
        return BackgroundAttr::design2();
    case 2:
        return BackgroundAttr::design3();
    case 10:
        return BackgroundAttr::deckblatt();
    default:
        return BackgroundAttr::design1();
    }
}

BackgroundAttrDlg::BackgroundAttrDlg(int code, QWidget *parent, int pageWidth, int pageHeight)
    : QDialog(parent)
    , m_design(AbstammDesign::ofDialogCode(code))
    , m_attr(attrOf(code))
    , m_colour(m_attr.colour)
{
    setWindowTitle(tr("Hintergrund...."));
    setMinimumWidth(500);
    auto *main = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *colourRow = new QHBoxLayout;
    m_colourChoice = new QRadioButton(tr("Hintergrundfarbe"), this);
    colourRow->addWidget(m_colourChoice);
    colourRow->addSpacing(20);
    m_colourButton = IconButton::push(this, themeIcon("color-fill", QStyle::SP_DesktopIcon), 20);
    connect(m_colourButton, &QPushButton::clicked, this, &BackgroundAttrDlg::changesColor);
    colourRow->addWidget(m_colourButton);
    colourRow->addStretch(10);
    left->addLayout(colourRow);
    auto *pictureRow = new QHBoxLayout;
    m_pictureChoice = new QRadioButton(tr("Hintergrundbild einfügen"), this);
    pictureRow->addWidget(m_pictureChoice);
    m_colourUnder = new QCheckBox(tr("Hintergrundfarbe einblenden"), this);
    connect(m_colourUnder, &QCheckBox::clicked, this, &BackgroundAttrDlg::setPix);
    pictureRow->addWidget(m_colourUnder);
    left->addLayout(pictureRow);
    left->addWidget(buildPathFrame());
    left->addWidget(new QLabel(this));
    DialogButtons *buttons = DialogButtons::okClose(this);
    buttons->onOk(this, &BackgroundAttrDlg::ok_pressed);
    left->addWidget(buttons);
    main->addLayout(left);

    auto *right = new QVBoxLayout;
    right->addWidget(BoldLabel::create(tr("Vorschau:"), this));
    m_preview = new PrePixLabel(code, this, pageWidth, pageHeight);
    m_preview->setLineWidth(1);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setAlignment(Qt::AlignCenter);
    // The preview is 150 px wide and as tall as the page's proportions give: a 210 x 297 page
    // gives 297 * 150 / 210 = 212 px. A page width of 0 or less gives a 150 px square.
    m_preview->setFixedSize(150, pageWidth > 0 ? pageHeight * 150 / pageWidth : 150);
    right->addWidget(m_preview);
    right->addStretch(10);
    main->addLayout(right);

    // Ids 0 and 1 in the group are the kind codes that backPicSelect acts on.
    m_kinds = new QButtonGroup(this);
    m_kinds->addButton(m_colourChoice, 0);
    m_kinds->addButton(m_pictureChoice, 1);
    connect(m_kinds, &QButtonGroup::idClicked, this, &BackgroundAttrDlg::backPicSelect);

    // backPicSelect(1) draws the preview before the under-picture box is set from the store, so
    // the preview is drawn again once every control holds the stored values.
    if (m_attr.showPicture) {
        m_pictureChoice->setChecked(true);
        backPicSelect(1);
        m_path->setText(m_attr.path);
        m_placement->setCurrentIndex(m_attr.mode);
        m_colourUnder->setChecked(m_attr.colourUnderPicture);
        m_preview->showPicture(m_colourUnder->isChecked(), m_placement->currentIndex(), m_path->text());
    } else {
        m_colourChoice->setChecked(true);
        backPicSelect(0);
        m_preview->showColour(m_colour);
    }
}

QFrame *BackgroundAttrDlg::buildPathFrame()
{
    m_pathFrame = new QFrame(this);
    m_pathFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_pathFrame->setLineWidth(1);
    auto *grid = new QGridLayout(m_pathFrame);
    grid->addWidget(new QLabel(tr("Pfad:"), m_pathFrame), 0, 0);
    m_path = new QLineEdit(m_pathFrame);
    grid->addWidget(m_path, 0, 1);
    auto *browse = IconButton::push(m_pathFrame, themeIcon("document-open", QStyle::SP_DirOpenIcon), 0);
    connect(browse, &QPushButton::clicked, this, &BackgroundAttrDlg::setPath);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(new QLabel(tr("Ausrichtung:"), m_pathFrame), 1, 0);
    m_placement = new QComboBox(m_pathFrame);
    // The four placements, in index order, match the stored mode values 0 to 3.
    m_placement->addItems({tr("Zentriert"), tr("Nebeneinander"), tr("Gestreckt"), tr("Skaliert")});
    connect(m_placement, &QComboBox::activated, this, &BackgroundAttrDlg::comboChanged);
    grid->addWidget(m_placement, 1, 1);
    return m_pathFrame;
}

void BackgroundAttrDlg::backPicSelect(int id)
{
    // Choosing the picture kind reloads the stored path and placement, so a path typed before
    // switching to colour and back is replaced.
    if (id == 1) {
        m_pathFrame->setEnabled(true);
        m_colourButton->setEnabled(false);
        m_colourUnder->setEnabled(true);
        m_path->setText(m_attr.path);
        m_placement->setCurrentIndex(m_attr.mode);
        setPix();
    } else if (id == 0) {
        m_pathFrame->setEnabled(false);
        m_colourButton->setEnabled(true);
        m_colourUnder->setEnabled(false);
        m_preview->showColour(m_attr.colour);
    }
}

void BackgroundAttrDlg::setPath()
{
    const QString chosen = FileDialogs::getOpenFileName(this, tr("Wählen Sie ein Hintergrundbild..."),
                                                        AppPaths::instance().templatesDir(),
                                                        tr("Bildformate (*.bmp;*.png;*.jpg;*.mng;*.tiff;*.svg;*.gif)"));
    // A cancelled file dialog returns an empty string and leaves the path as it was.
    if (chosen.isEmpty())
        return;
    m_path->setText(chosen);
    m_preview->showPicture(m_colourUnder->isChecked(), m_placement->currentIndex(), chosen);
}

void BackgroundAttrDlg::setPix()
{
    // With no path there is nothing to preview, so the preview keeps its last picture or colour.
    if (!m_path->text().isEmpty())
        m_preview->showPicture(m_colourUnder->isChecked(), m_placement->currentIndex(), m_path->text());
}

void BackgroundAttrDlg::comboChanged(int) { setPix(); }

void BackgroundAttrDlg::changesColor()
{
    // The chooser starts from the stored colour; a cancelled choice leaves m_colour and the
    // preview unchanged.
    if (const std::optional<QColor> chosen = ChartDialogs::chooseColor(m_attr.colour, this)) {
        m_colour = *chosen;
        m_preview->showColour(m_colour);
    }
}

void BackgroundAttrDlg::ok_pressed()
{
    // The colour kind saves m_colour through QColor::name() and turns the picture flag off.
    if (m_colourChoice->isChecked()) {
        m_design.setInt(AbstammDesign::BackgroundPicture, 0);
        m_design.setString(AbstammDesign::BackgroundColour, m_colour.name());
        m_attr.showPicture = false;
    } else {
        m_design.setInt(AbstammDesign::BackgroundPicture, 1);
        m_design.setString(AbstammDesign::BackgroundPath, m_path->text());
        m_design.setInt(AbstammDesign::BackgroundMode, m_placement->currentIndex());
        m_design.setInt(AbstammDesign::BackgroundUnderPicture, m_colourUnder->isChecked() ? 1 : 0);
        m_attr.showPicture = true;
        m_attr.path = m_path->text();
        m_attr.mode = m_placement->currentIndex();
        m_attr.colourUnderPicture = m_colourUnder->isChecked();
    }
    // sync() runs first; reload() then re-reads every field of the attribute from its variant's
    // store.
    m_design.sync();
    m_attr.reload();
    accept();
}

#include "moc_BackgroundAttrDlg.cpp"
