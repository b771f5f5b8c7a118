/*
 * Holds the design II certificate: it reads the design and the animal into memory, from which
 * paints are drawn. The constructor sets a portrait page and a margin, then reads the design.
 * showAnimal stores the data, chooses the pictures for areas A and B, counts the data rows that
 * size area A and fits the breeder lines. setBasisRow keeps that count in step with single row
 * switches. areaA and areaB turn the picture settings into the descriptions the painting code
 * uses. The zoom matrix is one object shared by every page of this design.
 */
#include "AbstammZwoWidget.h"

#include "AbstammDesign.h"
#include "AppPaths.h"
#include "BackgroundAttr.h"
#include "BreederLines.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SingletonRegistry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TitleDesign.h"
#include "WURFTEXT_.h"

#include <QFontMetrics>

namespace {
// The zoom of every design II page, kept for the whole run.
struct DesignTwoZoom
{
    // Handed out by zoomMatrix, so zooming one design II page zooms them all.
    QTransform matrix;
};

// 0 left, 1 right, anything else centred; always centred vertically.
Qt::Alignment zwoAlignment(int code)
{
    // For example, code 2 gives a centred line and code 1 a right-aligned one.
    const Qt::Alignment horizontal = code == 0 ? Qt::AlignLeft : code == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}
} // namespace

AbstammZwoWidget::AbstammZwoWidget(QWidget *parent, QWidget *, bool)
    : CertificatePage(parent, QPageLayout::Portrait)
{
    // The margin is the stored setting plus 20 units.
    setMargin(ProgramSettings::instance().readInt(SettingId::MtatHide) + 20);
    readDesign();
}

AbstammZwoWidget::~AbstammZwoWidget() = default;

QTransform &AbstammZwoWidget::zoomMatrix() const
{
    return registeredInstance<DesignTwoZoom>([] { return new DesignTwoZoom; }).matrix;
}

void AbstammZwoWidget::showAnimal(std::shared_ptr<const CertificateData> data)
{
    m_data = std::move(data);
    // A foreign animal keeps the picture paths that were chosen earlier.
    if (!m_data->isForeign())
        choosePictures();
    countRows();
    readBreederLines();
    update();
}

// Pictures chosen in between stay, as the rows of the data block do.
void AbstammZwoWidget::animalChanged()
{
    readBreederLines();
    update();
}

void AbstammZwoWidget::reloadDesign()
{
    readDesign();
    update();
}

void AbstammZwoWidget::reloadPictures()
{
    // Nothing changes before an animal is shown or while a young animal is shown.
    if (!isLoaded() || m_data->isYoung())
        return;
    choosePictures();
}

void AbstammZwoWidget::reloadAncestorLines()
{
    readAncestorLines();
    update();
}

// A stock or young animal's own picture, or the design's picture of the area.
void AbstammZwoWidget::choosePictures()
{
    const AbstammDesign &design = AbstammDesign::design2();
    // Logo mode 1 chooses only area A, 2 only B, and 3 both; an area that is not chosen keeps its
    // previous path.
    const int logo = design.intValue(AbstammDesign::Logo);
    ObjectDataStore &store = ObjectDataStore::instance();
    const auto own = [&] {
        // A young animal's own picture comes from its litter text, a stock animal's from the stock
        // store.
        return m_data->isYoung() ? store.litters().getWurfText(m_data->key()).picture : store.stock().getStammPicturePath(m_data->key());
    };
    const auto pick = [&](int animalKey, int pictureKey) {
        // A non-zero switch for the area takes the animal's own picture; otherwise the design's
        // picture file is resolved through the picture path.
        return design.intValue(animalKey) != 0 ? own()
                                               : AppPaths::instance().picturePath(design.stringValue(pictureKey));
    };
    if (logo == 1 || logo == 3)
        m_animalPictureA = pick(AbstammDesign::AnimalPictureA, AbstammDesign::PictureA);
    if (logo == 2 || logo == 3)
        m_animalPictureB = pick(AbstammDesign::AnimalPictureB, AbstammDesign::PictureB);
}

// The rows area A makes room for; a stock animal counts its young-only rows.
void AbstammZwoWidget::countRows()
{
    m_basis = AbstammDesign::design2().intList(AbstammDesign::BasisRows, 12);
    if (m_data->isForeign())
        return;
    // A young animal starts at 2. A stock animal always counts separation weight and litter size:
    // with three other rows switched on, a stock animal gets 5.
    m_rowCount = m_data->isYoung() ? 2 : 0;
    for (int k = 0; k < CertificateData::RowCount; ++k) {
        const bool youngOnly = k == CertificateData::SeparationWeight || k == CertificateData::LitterSize;
        if (m_basis.value(k) == 1 || (!m_data->isYoung() && youngOnly))
            ++m_rowCount;
    }
}

QList<int> AbstammZwoWidget::setBasisRow(int row, int value)
{
    // The breed/colour mode is stored as given and leaves the row count alone.
    if (row == CertificateData::BreedColour) {
        m_basis[row] = value;
    } else if (row >= 0 && row < CertificateData::RowCount) {
        const bool youngOnly = row == CertificateData::SeparationWeight || row == CertificateData::LitterSize;
        const int shown = value != 0 ? 1 : 0;
        // Only a change moves area A: the same switch twice must not count twice.
        if ((m_data->isYoung() || !youngOnly) && m_basis.value(row) != shown) {
            m_basis[row] = shown;
            m_rowCount += shown ? 1 : -1;
        }
    }
    update();
    return m_basis;
}

void AbstammZwoWidget::readDesign()
{
    const AbstammDesign &design = AbstammDesign::design2();
    const AbstammDesign::StyleBase bases[] = {AbstammDesign::StyleB, AbstammDesign::StyleC, AbstammDesign::StyleM};
    for (int s = B; s <= M; ++s) {
        m_styles[s] = BoxStyle::read(design, bases[s]);
        const int key = AbstammDesign::alignmentKey(bases[s]);
        const int alignment = design.intValue(key);
        const int space = design.intValue(key + 1);
        // The space becomes left padding for left-aligned text and right padding for right-aligned
        // text: alignment 1 with space 6 gives right alignment, 0 left and 6 right.
        m_places[s] = {zwoAlignment(alignment), alignment == 0 ? space : 0, alignment == 1 ? space : 0};
    }
    m_dataFont = design.font(AbstammDesign::DataFont);
    m_hideBreeder = design.intValue(AbstammDesign::HideBreeder) != 0;
    m_logo = design.intValue(AbstammDesign::Logo);
    m_hideA = design.intValue(AbstammDesign::HidePhoto) != 0;
    m_hideB = design.intValue(AbstammDesign::HideLogoB) != 0;
    m_logoFileA = design.stringValue(AbstammDesign::LogoFileA);
    m_logoFileB = design.stringValue(AbstammDesign::LogoFileB);
    m_placementA = design.intValue(AbstammDesign::LogoPlacementA);
    m_placementB = design.intValue(AbstammDesign::LogoPlacementB);
    m_shadowA = design.intValue(AbstammDesign::LogoShadowA) != 0;
    m_shadowB = design.intValue(AbstammDesign::LogoShadowB) != 0;
    m_shadowWidthA = design.intValue(AbstammDesign::LogoShadowWidthA);
    m_shadowWidthB = design.intValue(AbstammDesign::LogoShadowWidthB);
    readAncestorLines();

    const QList<int> basis = design.intList(AbstammDesign::BasisRows, 12);
    m_basis = basis;
    m_rowCount = 0;
    // Here the breed/colour row counts whenever its mode is not 2, and a young animal gets no two
    // extra rows.
    for (int k = 0; k < CertificateData::RowCount; ++k) {
        const bool youngOnly = k == CertificateData::SeparationWeight || k == CertificateData::LitterSize;
        if (k == CertificateData::BreedColour ? basis.value(k) != 2
                                              : basis.value(k) == 1 || (!m_data->isYoung() && youngOnly))
            ++m_rowCount;
    }

    m_title = PageElements::TitleBar::read(TitleDesign::abs2Title());
    m_breeder = BoxStyle::read(TitleDesign::abs2Zuchter(), 0);
    readBreederLines();
    BackgroundAttr::design2().reload();
    m_pictures.clear();
}

void AbstammZwoWidget::readAncestorLines()
{
    // Taken as stored: a missing line counts as one left out.
    const QList<int> stored = AbstammDesign::design2().intList(AbstammDesign::AncestorRows);
    m_lines.clear();
    // The count starts at 1 and grows by one for each shown line, so with two of the six lines
    // hidden it ends at 5.
    m_lineCount = 1;
    for (int i = 0; i < 6; ++i) {
        // Stored positions past the end of the list read as hidden.
        const int item = stored.value(i, CertificateData::ItemHidden);
        m_lines.append(item == CertificateData::ItemHidden ? -1 : item);
        if (item != CertificateData::ItemHidden)
            ++m_lineCount;
    }
}

void AbstammZwoWidget::readBreederLines()
{
    // Breeder lines are fitted to a third of the page width less the margin.
    m_breederLines = BreederLines::ofVariant(TitleDesign::abs2Zuchter(), geometry().W / 3 - geometry().m);
}

PageElements::PictureArea AbstammZwoWidget::areaA() const
{
    const bool animal = m_logo == 1 || m_logo == 3;
    // Area A shows the animal picture for logo modes 1 and 3. Its shadow is drawn only in mode 0.
    return {m_hideA, animal ? m_animalPictureA : m_logoFileA, m_placementA, m_shadowA && m_logo == 0, m_shadowWidthA,
            tr("Logo/Bild/Grafik\n\nBereich A ist AUSGEBLENDET"),
            tr("Logo/Bild/Grafik\nBEREICH A\n\nZugang über\nPhoto/Logo/Grafik-Bereiche konfigurieren")};
}

PageElements::PictureArea AbstammZwoWidget::areaB() const
{
    // Area B shows the animal picture for every mode from 2 up; its shadow applies only in modes 0
    // and 1.
    const bool animal = m_logo >= 2;
    return {m_hideB, animal ? m_animalPictureB : m_logoFileB, m_placementB,
            m_shadowB && (m_logo == 0 || m_logo == 1), m_shadowWidthB,
            tr("Logo/Bild/Grafik\n\nBereich B ist AUSGEBLENDET"),
            tr("Logo/Bild/Grafik\nBEREICH B\n\nZugang über\nPhoto/Logo/Grafik-Bereiche konfigurieren")};
}

#include "moc_AbstammZwoWidget.cpp"
