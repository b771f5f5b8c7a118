/*
 * Edits the picture settings of one design: which areas show the animal photo and, for each area,
 * the file, the chosen photo, the base-view flag, the placement and the shadow. Each area's values
 * are read into an Area, then its controls are built and set from them, and only then are the
 * slots connected, so the starting state is applied by calling the slots by hand. The slots keep
 * the Area fields and the photo bits current. Only ok_pressed() writes them back and syncs, so
 * cancelling changes nothing.
 */
#include "LogoConfDialog.h"

#include "AbstammDesign.h"
#include "AppPaths.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "IconButton.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

LogoConfDialog::LogoConfDialog(QWidget *parent, int code)
    : QDialog(parent)
    , m_code(code)
    , m_design(AbstammDesign::ofDialogCode(code))
    , m_photoBits(m_design.intValue(AbstammDesign::Logo))
{
    setWindowTitle(tr("Logo/Bild/Grafik - Konfiguration"));
    readArea(m_a, false);
    // Area B's values are read even when it has no controls; in that case they are never written
    // back.
    readArea(m_b, true);
    // The photos of the main window's current stock animal, whatever animal the page shows.
    ObjectDataStore &store = ObjectDataStore::instance();
    // The list may be empty; each area's photo list then holds only one empty entry.
    const QStringList photos = store.husbandry().getPhotoPaths(store.stock().getCurrentStammtier().id);

    auto *layout = new QVBoxLayout(this);
    buildArea(layout, m_a, false, photos);
    if (hasAreaB()) {
        layout->addWidget(SunkenLine::create(this));
        buildArea(layout, m_b, true, photos);
    }
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &LogoConfDialog::ok_pressed);
    layout->addWidget(buttons);

    (m_photoBits == 1 || m_photoBits == 3 ? m_a.photo : m_a.other)->setChecked(true);
    if (hasAreaB())
        (m_photoBits > 1 ? m_b.photo : m_b.other)->setChecked(true);
    // The setChecked() calls ran before any connection, so the slots are called here to enable the
    // frames and the width controls to match; setPhotoA() also derives the photo bits from the
    // radios.
    setBasePicA(m_a.basePicture->checkState());
    setPhotoA(0);
    setShadowA(m_a.shadowBox->checkState());
    if (hasAreaB()) {
        setBasePicB(m_b.basePicture->checkState());
        setPhotoB(0);
        setShadowB(m_b.shadowBox->checkState());
    }
    connectArea(m_a, false);
    if (hasAreaB())
        connectArea(m_b, true);
}

int LogoConfDialog::keyOf(bool areaB, AreaKey key)
{
    // Each row follows the AreaKey order: path, placement, shadow, width, photo, base view. A new
    // key must go into both rows at the same position.
    static const int keys[2][AreaKeyCount] = {
        {AbstammDesign::LogoFileA, AbstammDesign::LogoPlacementA, AbstammDesign::LogoShadowA,
         AbstammDesign::LogoShadowWidthA, AbstammDesign::PictureA, AbstammDesign::AnimalPictureA},
        {AbstammDesign::LogoFileB, AbstammDesign::LogoPlacementB, AbstammDesign::LogoShadowB,
         AbstammDesign::LogoShadowWidthB, AbstammDesign::PictureB, AbstammDesign::AnimalPictureB},
    };
    return keys[areaB ? 1 : 0][key];
}

void LogoConfDialog::readArea(Area &area, bool areaB)
{
    // Only the numbers are read here; the path and photo strings are read when the controls are
    // built.
    area.placement = m_design.intValue(keyOf(areaB, PlacementKey));
    area.shadow = m_design.intValue(keyOf(areaB, ShadowKey));
    area.shadowWidth = m_design.intValue(keyOf(areaB, WidthKey));
    area.baseView = m_design.intValue(keyOf(areaB, BaseViewKey));
}

void LogoConfDialog::buildArea(QVBoxLayout *layout, Area &area, bool areaB, const QStringList &photos)
{
    area.group = new QButtonGroup(this);
    area.photo = new QRadioButton(areaB ? tr("Im Bereich B...Photo des Tiers anzeigen:")
                                        : tr("Im Bereich A...Photo des Tiers anzeige:"),
                                  this);
    area.other = new QRadioButton(tr("...oder eine andere Grafik/Logo:"), this);
    // All radios have the dialog as parent, so Qt's auto-exclusivity would tie area A's and area
    // B's buttons together; each area's button group makes only its own pair exclusive.
    for (QRadioButton *radio : {area.photo, area.other})
        radio->setAutoExclusive(false);
    // Ids 0 and 1 reach setPhotoA/B through idClicked, which ignore them and read the radio's
    // checked state.
    area.group->addButton(area.photo, 0);
    area.group->addButton(area.other, 1);

    area.photoFrame = new QFrame(this);
    area.photoFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *photoGrid = new QGridLayout(area.photoFrame);
    area.basePicture = new QCheckBox(tr("Bild aus Basisansicht"), area.photoFrame);
    area.basePicture->setChecked(area.baseView != 0);
    photoGrid->addWidget(area.basePicture, 0, 0, 1, 2);
    photoGrid->addWidget(new QLabel(tr("Auswahl: "), area.photoFrame), 1, 0);
    area.photos = new QComboBox(area.photoFrame);
    // A stored photo that the animal no longer has is not offered.
    const QString chosen = m_design.stringValue(keyOf(areaB, PhotoKey));
    // Example: stored b.jpg and photos a.jpg, b.jpg give the entries b.jpg, a.jpg, b.jpg. A stored
    // name the animal lacks gives an empty first entry, which OK writes back unless another entry
    // is picked.
    area.photos->addItem(!photos.isEmpty() && photos.contains(chosen) ? chosen : QString());
    area.photos->addItems(photos);
    photoGrid->addWidget(area.photos, 1, 1);

    area.pathFrame = new QFrame(this);
    area.pathFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *pathGrid = new QGridLayout(area.pathFrame);
    pathGrid->addWidget(new QLabel(areaB ? tr("Bereich B...Grafikpfad:") : tr("Bereich A...Grafikpfad:"),
                                   area.pathFrame), 0, 0);
    area.path = new QLineEdit(m_design.stringValue(keyOf(areaB, PathKey)), area.pathFrame);
    // Read-only, so the path changes only through the browse button's file dialog.
    area.path->setReadOnly(true);
    pathGrid->addWidget(area.path, 0, 1, 1, 3);
    auto *browse = IconButton::push(area.pathFrame, themeIcon("document-open", QStyle::SP_DirOpenIcon), 0);
    connect(browse, &QPushButton::clicked, this, areaB ? &LogoConfDialog::setLogoBPath : &LogoConfDialog::setLogoAPath);
    pathGrid->addWidget(browse, 0, 4, Qt::AlignLeft);
    pathGrid->addWidget(new QLabel(tr("Ausrichtung:"), area.pathFrame), 1, 0);
    area.placementBox = new QComboBox(area.pathFrame);
    // Index 0 is centred/scaled and 1 is stretched; the stored placement is used directly as the
    // index.
    area.placementBox->addItems({tr("zentriert/skaliert"), tr("gestreckt")});
    area.placementBox->setCurrentIndex(area.placement);
    pathGrid->addWidget(area.placementBox, 1, 1, 1, 2);
    area.shadowBox = new QCheckBox(tr("Schatten erzeugen"), area.pathFrame);
    area.shadowBox->setChecked(area.shadow != 0);
    pathGrid->addWidget(area.shadowBox, 2, 0);
    area.widthLabel = new QLabel(tr("Breite:"), area.pathFrame);
    pathGrid->addWidget(area.widthLabel, 2, 1, Qt::AlignRight);
    area.widthBox = new QSpinBox(area.pathFrame);
    area.widthBox->setRange(1, 30);
    area.widthBox->setSingleStep(1);
    area.widthBox->setValue(area.shadowWidth);
    pathGrid->addWidget(area.widthBox, 2, 2);
    pathGrid->setColumnStretch(3, 20);

    layout->addWidget(area.photo);
    layout->addWidget(area.photoFrame);
    layout->addWidget(area.other);
    layout->addWidget(area.pathFrame);
}

void LogoConfDialog::connectArea(Area &area, bool areaB)
{
    connect(area.shadowBox, &QCheckBox::stateChanged, this, areaB ? &LogoConfDialog::setShadowB : &LogoConfDialog::setShadowA);
    connect(area.widthBox, &QSpinBox::valueChanged, this, areaB ? &LogoConfDialog::setSWB : &LogoConfDialog::setSWA);
    connect(area.placementBox, &QComboBox::activated, this,
            areaB ? &LogoConfDialog::setPositionB : &LogoConfDialog::setPositionA);
    connect(area.group, &QButtonGroup::idClicked, this, areaB ? &LogoConfDialog::setPhotoB : &LogoConfDialog::setPhotoA);
    connect(area.basePicture, &QCheckBox::stateChanged, this,
            areaB ? &LogoConfDialog::setBasePicB : &LogoConfDialog::setBasePicA);
}

// The file shown in the field while it exists, else the picture folder.
void LogoConfDialog::choosePath(Area &area)
{
    const QFileInfo current(area.path->text());
    const QString start = !area.path->text().isEmpty() && current.exists() ? current.absoluteFilePath()
                                                                           : AppPaths::instance().pixDir();
    const QString chosen = FileDialogs::getOpenFileName(this, tr("Wählen Sie Photo/Grafik/Logo aus..."), start,
                                                        tr("Bildformate (*.bmp;*.png;*.jpg;*.mng)"));
    // A cancelled dialog returns an empty name and leaves the field as it was.
    if (!chosen.isEmpty())
        area.path->setText(chosen);
}

void LogoConfDialog::setLogoAPath() { choosePath(m_a); }

void LogoConfDialog::setLogoBPath() { choosePath(m_b); }

void LogoConfDialog::computePhotoBits()
{
    // Example: area A showing another picture and area B the photo gives 0 + 2 = 2. Without area B
    // only bit 1 can be set, and B's null radio is never touched.
    m_photoBits = (m_a.photo->isChecked() ? 1 : 0) + (hasAreaB() && m_b.photo->isChecked() ? 2 : 0);
}

void LogoConfDialog::setPhotoA(int)
{
    // The photo frame and the file frame are enabled as opposites, so only the chosen source can
    // be edited.
    m_a.pathFrame->setEnabled(!m_a.photo->isChecked());
    m_a.photoFrame->setEnabled(m_a.photo->isChecked());
    computePhotoBits();
}

void LogoConfDialog::setPhotoB(int)
{
    m_b.pathFrame->setEnabled(!m_b.photo->isChecked());
    m_b.photos->setEnabled(m_b.photo->isChecked());
    computePhotoBits();
}

void LogoConfDialog::setBasePicA(int)
{
    // Using the base-view picture disables the explicit photo choice.
    m_a.photos->setEnabled(!m_a.basePicture->isChecked());
    m_a.baseView = m_a.basePicture->isChecked() ? 1 : 0;
}

void LogoConfDialog::setBasePicB(int)
{
    m_b.photos->setEnabled(!m_b.basePicture->isChecked());
    m_b.baseView = m_b.basePicture->isChecked() ? 1 : 0;
}

void LogoConfDialog::setPositionA(int index) { m_a.placement = index; }

void LogoConfDialog::setPositionB(int index) { m_b.placement = index; }

void LogoConfDialog::setShadow(Area &area, int state)
{
    // A partly checked state is ignored; the width controls can only be used while a shadow is on.
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    area.widthLabel->setEnabled(state == Qt::Checked);
    area.widthBox->setEnabled(state == Qt::Checked);
    area.shadow = state == Qt::Checked ? 1 : 0;
}

void LogoConfDialog::setShadowA(int state) { setShadow(m_a, state); }

void LogoConfDialog::setShadowB(int state) { setShadow(m_b, state); }

void LogoConfDialog::setSWA(int value) { m_a.shadowWidth = value; }

void LogoConfDialog::setSWB(int value) { m_b.shadowWidth = value; }

void LogoConfDialog::writeArea(const Area &area, bool areaB)
{
    m_design.setString(keyOf(areaB, PathKey), area.path->text());
    // The photo stored is whatever entry the list shows, which may be the empty first one.
    m_design.setString(keyOf(areaB, PhotoKey), area.photos->currentText());
    m_design.setInt(keyOf(areaB, PlacementKey), area.placement);
    m_design.setInt(keyOf(areaB, ShadowKey), area.shadow);
    m_design.setInt(keyOf(areaB, WidthKey), area.shadowWidth);
    m_design.setInt(keyOf(areaB, BaseViewKey), area.baseView);
}

void LogoConfDialog::ok_pressed()
{
    // The photo bits are written first, then area A, and area B only when its controls exist;
    // sync() follows all the writes before the dialog closes.
    m_design.setInt(AbstammDesign::Logo, m_photoBits);
    writeArea(m_a, false);
    if (hasAreaB())
        writeArea(m_b, true);
    m_design.sync();
    accept();
}

#include "moc_LogoConfDialog.cpp"
