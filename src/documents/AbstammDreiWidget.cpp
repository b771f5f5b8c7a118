/*
 * Holds the state of the design III certificate page: the loaded animal, the row switches of its
 * data block and a snapshot of the design read from AbstammDesign::design3(). Each public change
 * re-reads only the part it concerns and calls update(), so painting draws from memory alone.
 * showAnimal chooses the picture, reads the row switches and counts the rows, except for a
 * foreign-bred animal. readDesign, run by the constructor and by reloadDesign, reads styles,
 * caption placement, switches, line lists and the title bar. The cut-line cache m_cuts and the
 * picture cache m_pictures are cleared whenever the texts, widths or pictures they hold can
 * change.
 */
#include "AbstammDreiWidget.h"

#include "AbstammDesign.h"
#include "AppPaths.h"
#include "BackgroundAttr.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SingletonRegistry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TitleDesign.h"
#include "WURFTEXT_.h"

namespace {
// The zoom of every design III page, kept for the whole run.
struct DesignThreeZoom
{
    QTransform matrix;
};

// The entries of a line list; those left out are held as -1. The parents' and
// grandparents' lists leave out 10 alone, the others the empty line as well.
QList<int> dreiLineList(int key, int entries, bool emptyLeftOut)
{
    // QList::value gives 0 for a position past the stored list, so a short stored list fills the
    // missing entries with 0 rather than marking them left out.
    const QList<int> stored = AbstammDesign::design3().intList(key, entries);
    QList<int> lines;
    for (int i = 0; i < entries; ++i) {
        const int entry = stored.value(i);
        // Without emptyLeftOut only the ItemHidden value becomes -1; with it, every value past
        // ItemTitles is dropped.
        const bool hidden = emptyLeftOut ? entry > CertificateData::ItemTitles : entry == CertificateData::ItemHidden;
        lines.append(hidden ? -1 : entry);
    }
    return lines;
}

// The two rows of the data block that only a young animal fills: separation weight and litter
// size.
bool dreiYoungOnly(int row)
{
    return row == CertificateData::SeparationWeight || row == CertificateData::LitterSize;
}
} // namespace

AbstammDreiWidget::AbstammDreiWidget(QWidget *parent, QWidget *, bool)
    : CertificatePage(parent, QPageLayout::Landscape)
{
    // paintBoxLines indexes this list by item number with m_captions.at(e), so the order must
    // follow the item numbering and must cover every item up to ItemEmpty.
    m_captions = {tr("Name: "),  tr("Zuchtname: "), tr("geb.:"),    tr("Rasse: "),        tr("Farbe: "),
                  tr("Rasse/Farbe: "), tr("Züchter: "), tr("Gencode: "), tr("Auszeichnung: "), QString()};
    // The page margin is the stored setting plus 20.
    setMargin(ProgramSettings::instance().readInt(SettingId::MtatHide) + 20);
    readDesign();
}

AbstammDreiWidget::~AbstammDreiWidget() = default;

QTransform &AbstammDreiWidget::zoomMatrix() const
{
    // Every design III page gets a reference to the same matrix, so a zoom set on one page holds
    // for all of them.
    return registeredInstance<DesignThreeZoom>([] { return new DesignThreeZoom; }).matrix;
}

void AbstammDreiWidget::showAnimal(std::shared_ptr<const CertificateData> data)
{
    // The cut lines and pictures belong to the previous animal; their keys hold no animal, so
    // keeping them would show the old texts.
    m_data = std::move(data);
    m_cuts.clear();
    m_pictures.clear();
    // A foreign-bred animal keeps the picture and row switches it found.
    if (!m_data->isForeign()) {
        choosePicture();
        // The row switches are read again from the design, so switches set with setBasisRow for
        // the previous animal are dropped.
        m_basis = AbstammDesign::design3().intList(AbstammDesign::BasisRows, 12);
        countRows(m_data->isYoung());
        // A young animal's count gets two more on top of its switched-on rows; a count of 7 or
        // more halves the data block's width.
        if (m_data->isYoung())
            m_rowCount += 2;
    }
    update();
}

// A picture chosen in between stays, as the row switches do.
void AbstammDreiWidget::animalChanged()
{
    // Only the cut lines go, since the texts may have changed; picture and row switches are kept.
    m_cuts.clear();
    update();
}

void AbstammDreiWidget::reloadDesign()
{
    readDesign();
    update();
}

void AbstammDreiWidget::reloadPictures()
{
    // isLoaded is tested first so that m_data is not read before an animal is shown; a young
    // animal keeps its litter picture.
    if (!isLoaded() || m_data->isYoung())
        return;
    choosePicture();
    update();
}

void AbstammDreiWidget::updateJustThree()
{
    m_justThree = AbstammDesign::design3().intValue(AbstammDesign::JustThree) != 0;
    update();
}

void AbstammDreiWidget::reloadAncestorLines()
{
    readAncestorLines();
    update();
}

// The animal's own picture, or the picture the design names, for the modes
// that show the animal.
void AbstammDreiWidget::choosePicture()
{
    const AbstammDesign &design = AbstammDesign::design3();
    const int logo = design.intValue(AbstammDesign::Logo);
    // Only logo modes 1 and 3 show the animal; any other mode leaves m_animalPicture as it was,
    // and pictureArea then uses the logo file.
    if (logo != 1 && logo != 3)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    // Switch 0 takes the design's fixed picture through AppPaths; otherwise the picture comes from
    // the litter for a young animal and from the stock for any other, both found by the animal's
    // key.
    if (design.intValue(AbstammDesign::AnimalPictureA) == 0)
        m_animalPicture = AppPaths::instance().picturePath(design.stringValue(AbstammDesign::PictureA));
    else if (m_data->isYoung())
        m_animalPicture = store.litters().getWurfText(m_data->key()).picture;
    else
        m_animalPicture = store.stock().getStammPicturePath(m_data->key());
}

// Rows a young animal alone shows count for every other animal as well.
void AbstammDreiWidget::countRows(bool young)
{
    // For an adult, both young-only rows count even when switched off: four ordinary rows on and
    // the young-only rows off give 4 + 2 = 6.
    m_rowCount = 0;
    for (int k = 0; k < CertificateData::RowCount; ++k) {
        if (m_basis.value(k) == 1 || (!young && dreiYoungOnly(k)))
            ++m_rowCount;
    }
}

QList<int> AbstammDreiWidget::setBasisRow(int row, bool shown)
{
    // A row out of range, or a young-only row on an adult, is ignored, but the page is still
    // updated and the switches returned.
    if (row >= 0 && row < CertificateData::RowCount && (m_data->isYoung() || !dreiYoungOnly(row))) {
        const int value = shown ? 1 : 0;
        // Only a change counts: the same switch twice must not count twice.
        if ((m_basis.value(row) != 0) != shown) {
            m_basis[row] = value;
            m_rowCount += shown ? 1 : -1;
        }
    }
    update();
    return m_basis;
}

void AbstammDreiWidget::readDesign()
{
    const AbstammDesign &design = AbstammDesign::design3();
    // The bases are listed in the order of the Style enum, B, C, M, U, because the loop indexes
    // both arrays by that enum.
    const AbstammDesign::StyleBase bases[] = {AbstammDesign::StyleB, AbstammDesign::StyleC, AbstammDesign::StyleM,
                                              AbstammDesign::StyleU};
    for (int s = B; s <= U; ++s)
        m_styles[s] = BoxStyle::read(design, bases[s]);
    const int alignment = design.intValue(AbstammDesign::BAlignment);
    // The key after BAlignment holds the inset: code 0 aligns left with it as left inset, 1 right
    // with it as right inset, any other code centres with no inset.
    const int space = design.intValue(AbstammDesign::BAlignment + 1);
    m_captionAlignment = (alignment == 0 ? Qt::AlignLeft : alignment == 1 ? Qt::AlignRight : Qt::AlignHCenter) |
                         Qt::AlignVCenter;
    m_captionLeft = alignment == 0 ? space : 0;
    m_captionRight = alignment == 1 ? space : 0;

    m_hideSignature = design.intValue(AbstammDesign::HideSignature) != 0;
    m_hideUnknown = design.intValue(AbstammDesign::HideUnknown) != 0;
    m_sexShown = design.intValue(AbstammDesign::SexShown);
    m_sexForm = design.intValue(AbstammDesign::SexForm);
    m_sexPosition = design.intValue(AbstammDesign::SexPosition);
    // Inverted: a stored 0 puts the captions into the parents' boxes.
    m_captionsInParents = design.intValue(AbstammDesign::CaptionsInParents) == 0;
    m_dataFont = design.font(AbstammDesign::DataFont);
    m_hidePicture = design.intValue(AbstammDesign::HidePhoto) != 0;
    m_logo = design.intValue(AbstammDesign::Logo);
    m_logoFile = design.stringValue(AbstammDesign::LogoFileA);
    m_placement = design.intValue(AbstammDesign::LogoPlacementA);
    m_shadow = design.intValue(AbstammDesign::LogoShadowA) != 0;
    m_shadowWidth = design.intValue(AbstammDesign::LogoShadowWidthA);
    m_justThree = design.intValue(AbstammDesign::JustThree) != 0;
    m_proportions = design.intValue(AbstammDesign::ColumnProportions);
    readAncestorLines();

    // Re-reading the design also resets the row switches to the stored ones and counts them again.
    m_basis = design.intList(AbstammDesign::BasisRows, 12);
    countRows(m_data->isYoung());

    m_title = PageElements::TitleBar::read(TitleDesign::abs3Title());
    BackgroundAttr::design3().reload();
    // New styles, fonts and line lists make the cached pictures and cut lines stale.
    m_pictures.clear();
    m_cuts.clear();
}

void AbstammDreiWidget::readAncestorLines()
{
    // Index is generation - 1: the parents' list has 6 entries, the grandparents' 5, the
    // great-grandparents' and great-great-grandparents' 4 each.
    m_lines[0] = dreiLineList(AbstammDesign::AncestorRows, 6, false);
    m_lines[1] = dreiLineList(AbstammDesign::AncestorRows2, 5, false);
    m_lines[2] = dreiLineList(AbstammDesign::AncestorRows3, 4, true);
    m_lines[3] = dreiLineList(AbstammDesign::AncestorRows4, 4, true);
    // Other line lists change the text at each place, so the cut lines held under those places are
    // dropped.
    m_cuts.clear();
}

PageElements::PictureArea AbstammDreiWidget::pictureArea() const
{
    // In modes 1 and 3 the animal picture is shown, else the logo file; a shadow is drawn only
    // while m_logo is below 1, so the animal modes never get one.
    const bool animal = m_logo == 1 || m_logo == 3;
    return {m_hidePicture, animal ? m_animalPicture : m_logoFile, m_placement, m_shadow && m_logo < 1, m_shadowWidth,
            tr("Logo/Bild/Grafik\n\n AUSGEBLENDET"),
            tr("Logo/Bild/Grafik\n\nZugang über\nPhoto/Logo/Grafik-Bereiche konfigurieren")};
}

#include "moc_AbstammDreiWidget.cpp"
