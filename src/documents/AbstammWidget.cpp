#include "AbstammWidget.h"

#include "AbstammDesign.h"
#include "BackgroundAttr.h"
#include "BreederLines.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SingletonRegistry.h"
#include "TitleDesign.h"

namespace {
// The zoom of every design I page, kept for the whole run.
struct SharedZoom
{
    QTransform matrix;
};

QTransform &sharedZoom()
{
    return registeredInstance<SharedZoom>([] { return new SharedZoom; }).matrix;
}
} // namespace

AbstammWidget::AbstammWidget(QWidget *parent, QWidget *, bool)
    : CertificatePage(parent, QPageLayout::Landscape)
{
    // 800 is also the width handed to DesignPage::geometryFor below.
    setNarrowest(800);
    setMargin(ProgramSettings::instance().readInt(SettingId::MtatHide) + 20);
    readDesign();
}

AbstammWidget::~AbstammWidget() = default;

// 0 left, 1 right, anything else centred; always centred vertically.
Qt::Alignment AbstammWidget::alignmentOf(int code)
{
    const Qt::Alignment horizontal = code == 0 ? Qt::AlignLeft : code == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

QTransform &AbstammWidget::zoomMatrix() const
{
    return sharedZoom();
}

void AbstammWidget::showAnimal(std::shared_ptr<const CertificateData> data)
{
    m_data = std::move(data);
    // A new animal drops the chosen photo, so animalChanged takes the animal's own photo path.
    m_photoChosen = false;
    animalChanged();
}

// A picture chosen for the photo area stays.
void AbstammWidget::animalChanged()
{
    if (!m_photoChosen)
        m_photo = m_data->photoPath();
    m_pictures.clear();
    // Box texts and breeder lines are read here and in readDesign, so painting uses stored values.
    readBoxTexts();
    readBreederLines();
    update();
}

void AbstammWidget::reloadDesign()
{
    readDesign();
    update();
}

void AbstammWidget::reloadAncestorLines()
{
    readAncestorLines();
    update();
}

QList<int> AbstammWidget::setBasisRow(int row, int value)
{
    if (row >= 0 && row < m_basis.size())
        m_basis[row] = row == 4 ? std::clamp(value, 0, 3) : (value != 0 ? 1 : 0);
    update();
    return m_basis;
}

void AbstammWidget::setPhoto(const QString &path)
{
    m_photo = path;
    m_photoChosen = true;
    update();
}

void AbstammWidget::readDesign()
{
    const AbstammDesign &design = AbstammDesign::design1();
    const AbstammDesign::StyleBase bases[] = {AbstammDesign::StyleB, AbstammDesign::StyleC, AbstammDesign::StyleM,
                                              AbstammDesign::StyleU};
    for (int s = B; s <= U; ++s) {
        m_styles[s] = BoxStyle::read(design, bases[s]);
        const int key = AbstammDesign::alignmentKey(bases[s]);
        const int alignment = design.intValue(key);
        const int space = design.intValue(key + 1);
        // Each style has its own placement: the key after its alignment key holds the inset, used
        // on the left for code 0 and on the right for code 1.
        m_places[s] = {alignmentOf(alignment), alignment == 0 ? space : 0,
                       alignment == 1 ? space : 0};
    }
    m_unknownText = design.stringValue(AbstammDesign::UnknownText);
    m_hideUnknown = design.intValue(AbstammDesign::HideUnknown) != 0;
    m_hideBreeder = design.intValue(AbstammDesign::HideBreeder) != 0;
    m_hideSignature = design.intValue(AbstammDesign::HideSignature) != 0;
    m_hideBaseBox = design.intValue(AbstammDesign::HideBaseBox) != 0;
    m_hidePhoto = design.intValue(AbstammDesign::HidePhoto) != 0;
    // A sex symbol is drawn only when the sex is shown and its form is 2.
    m_sexSymbol = design.intValue(AbstammDesign::SexShown) != 0 && design.intValue(AbstammDesign::SexForm) == 2;
    m_symbolColour = design.color(AbstammDesign::SymbolColour);
    // The stored strength is one less than the line width, so 0 draws 1 pixel wide.
    m_symbolWidth = design.intValue(AbstammDesign::SymbolStrength) + 1;
    m_symbolCorner = design.intValue(AbstammDesign::SymbolCorner);
    m_symbolLarge = design.intValue(AbstammDesign::SymbolSize) == 1;
    m_dataFont = design.font(AbstammDesign::DataFont);
    readAncestorLines();

    const TitleDesign &title = TitleDesign::absTitle();
    m_title = BoxStyle::read(title, 0);
    m_noTitle = title.intValue(17) != 0;
    m_titleFrame = title.intValue(18) != 0;
    m_titlePicture = title.intValue(19) != 0;
    m_titleText = title.stringValue(20);
    m_titleAlignment = title.intValue(12);
    m_titlePictureAlignment = title.intValue(26);
    m_titlePictureSize = title.intValue(27);
    m_titlePicturePath = title.stringValue(28);

    m_breeder = BoxStyle::read(TitleDesign::absZuchter(), 0);
    readBreederLines();
    // A reloaded design makes the cached pictures and cut lines stale.
    BackgroundAttr::design1().reload();
    m_pictures.clear();
    m_cuts.clear();
}

// An entry 10 stands for a hidden row (-1).
QList<int> AbstammWidget::shownRows(const QList<int> &stored, int count)
{
    QList<int> rows;
    for (int i = 0; i < count; ++i) {
        // A missing entry defaults to ItemHidden and so becomes -1, where the design III line
        // lists fill a missing entry with 0.
        const int item = stored.value(i, CertificateData::ItemHidden);
        rows.append(item == CertificateData::ItemHidden ? -1 : item);
    }
    return rows;
}

void AbstammWidget::readAncestorLines()
{
    const AbstammDesign &design = AbstammDesign::design1();
    m_rows12 = shownRows(design.intList(AbstammDesign::AncestorRows, 6), 6);
    m_rows3 = shownRows(design.intList(AbstammDesign::AncestorRows3, 4), 4);
    // The row switches are re-read too, so switches set with setBasisRow are lost.
    m_basis = design.intList(AbstammDesign::BasisRows, 12);
    // The box texts depend on the line lists just read, so they are read again after them.
    readBoxTexts();
}

// The block's lines are read with the design and the animal, never while painting.
void AbstammWidget::readBreederLines()
{
    m_breederLines = BreederLines::ofVariant(TitleDesign::absZuchter(), 380);
}

AbstammWidget::Geometry AbstammWidget::geometryFor(const QRect &page, const QRect &paper, int margin)
{
    // The same landscape layout and narrowest width 800 as the constructor sets.
    return DesignPage::geometryFor(QPageLayout::Landscape, page, paper, margin, 800);
}

bool AbstammWidget::printPage()
{
    // The zoom goes back to 0 before the page is handed to DesignPage's printing.
    setZoom(0);
    return DesignPage::printPage();
}

#include "moc_AbstammWidget.cpp"
