#include "AbstammWidget.h"

#include "AbstammDesign.h"
#include "AppPaths.h"
#include "BackgroundAttr.h"
#include "BreederLines.h"
#include "FileDialogs.h"
#include "FollowStore.h"
#include "ObjectDataStore.h"
#include "PageImage.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SingletonRegistry.h"
#include "TitleDesign.h"
#include "WaitCursor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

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
    : PaintedSheet(QPageLayout::Landscape, tr("Der Abstammungsnachweis konnte nicht ausgegeben werden auf:\n%1"),
                   parent)
{
    setMouseTracking(true);
    setFont(QFont(QStringLiteral("Arial"), 8, QFont::Normal));
    readDesign();
    const QRect page(QPoint(0, 0), pageSize());
    setPageRects(page, page);
    // Names, parents and the own breeding's address changed in a design dialog
    // or any other window reach the open page.
    followStore(this, ObjectDataStore::instance(),
                {store::TableGroup::Stamm, store::TableGroup::Ahnen, store::TableGroup::Herkunft,
                 store::TableGroup::Wurf, store::TableGroup::JungWaage, store::TableGroup::Bemerkung2,
                 store::TableGroup::Trophy},
                [this] { reloadAnimal(); });
}

AbstammWidget::~AbstammWidget() = default;

// 0 left, 1 right, anything else centred; always centred vertically.
Qt::Alignment AbstammWidget::alignmentOf(int code)
{
    const Qt::Alignment horizontal = code == 0 ? Qt::AlignLeft : code == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

void AbstammWidget::loadAnimal(const QString &key)
{
    m_data.load(key);
    m_photo = m_data.photoPath();
    m_pictures.clear();
    readBoxTexts();
    readBreederLines();
    update();
}

// A picture chosen for the photo area stays.
void AbstammWidget::reloadAnimal()
{
    if (!isLoaded())
        return;
    const QString photo = m_photo;
    const bool chosen = photo != m_data.photoPath();
    loadAnimal(m_data.key());
    if (chosen)
        m_photo = photo;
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
        m_places[s] = {alignmentOf(alignment), alignment == 0 ? space : 0,
                       alignment == 1 ? space : 0};
    }
    m_unknownText = design.stringValue(AbstammDesign::UnknownText);
    m_hideUnknown = design.intValue(AbstammDesign::HideUnknown) != 0;
    m_hideBreeder = design.intValue(AbstammDesign::HideBreeder) != 0;
    m_hideSignature = design.intValue(AbstammDesign::HideSignature) != 0;
    m_hideBaseBox = design.intValue(AbstammDesign::HideBaseBox) != 0;
    m_hidePhoto = design.intValue(AbstammDesign::HidePhoto) != 0;
    m_sexSymbol = design.intValue(AbstammDesign::SexShown) != 0 && design.intValue(AbstammDesign::SexForm) == 2;
    m_symbolColour = design.color(AbstammDesign::SymbolColour);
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
    BackgroundAttr::design1().reload();
    m_pictures.clear();
    m_cuts.clear();
}

// An entry 10 stands for a hidden row (-1).
QList<int> AbstammWidget::shownRows(const QList<int> &stored, int count)
{
    QList<int> rows;
    for (int i = 0; i < count; ++i) {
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
    m_basis = design.intList(AbstammDesign::BasisRows, 12);
    readBoxTexts();
}

// The block's lines are read with the design and the animal, never while painting.
void AbstammWidget::readBreederLines()
{
    m_breederLines = BreederLines::ofVariant(TitleDesign::absZuchter(), 380);
}

AbstammWidget::Geometry AbstammWidget::geometryFor(const QRect &page, const QRect &paper, int margin)
{
    Geometry g{page.width(), page.height(), paper.width(), paper.height(), margin};
    if (g.W < 800)
        g = Geometry{931, 522, 1040, 690, margin};
    return g;
}

void AbstammWidget::setPageRects(const QRect &page, const QRect &paper)
{
    m_geometry = geometryFor(page, paper, ProgramSettings::instance().readInt(SettingId::MtatHide) + 20);
    resize(m_geometry.PW, m_geometry.PH);
}

void AbstammWidget::setZoom(int index)
{
    static const qreal factors[] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3};
    sharedZoom().reset();
    if (index >= 1 && index <= 7)
        sharedZoom().scale(factors[index], factors[index]);
    update();
}

qreal AbstammWidget::zoom()
{
    return sharedZoom().m11();
}

void AbstammWidget::scale(const QRect &visible)
{
    QTransform &zoom = sharedZoom();
    if (zoom.m11() >= 1) {
        zoom.reset();
        const qreal width = visible.width() - 40;
        const qreal height = visible.height() - 40;
        if (m_geometry.PW > width || m_geometry.PH > height) {
            const qreal factor = std::min(width / m_geometry.PW, height / m_geometry.PH);
            zoom.scale(factor, factor);
        }
    } else {
        zoom.reset();
    }
    update();
}

void AbstammWidget::paintSheet(QPainter &painter, const Target &target)
{
    if (!m_data.isLoaded())
        return;
    if (target.output()) {
        setPageRects(target.page, target.paper);
        render(painter, true);
        return;
    }
    painter.setWorldTransform(sharedZoom());
    render(painter, false);
}

void AbstammWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        emit popMe(event->globalPosition().toPoint());
}

bool AbstammWidget::printPage()
{
    setZoom(0);
    return printWithDialog();
}

bool AbstammWidget::exportPdf()
{
    return savePdf();
}

QImage AbstammWidget::pageImage()
{
    QImage image(m_geometry.PW, m_geometry.PH, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (m_data.isLoaded()) {
        QPainter painter(&image);
        render(painter, true);
    }
    return image;
}

bool AbstammWidget::exportImage()
{
    QImage image;
    {
        WaitCursor wait;
        image = pageImage();
    }
    const QString name = FileDialogs::getSaveFileName(this, tr("Wählen Sie das Bildformat und den Dateinamen..."),
                                                      AppPaths::instance().graphicsDir(),
                                                      tr("Bild-Formate (*.bmp *.png *.jpg)"));
    return !name.isEmpty() && PageImage::save(image, name, this);
}
