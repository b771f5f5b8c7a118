/*
 * Paints the cover sheet over the cover's page background: title and subtitle bars, a large main
 * picture, the breeder's address block and a logo picture. readDesign copies every setting from
 * the stored cover design into members, and render only reads those members, so a design change
 * shows only after reloadDesign. The breeder lines are also refreshed when the store's origin
 * table group changes. A foreign animal gets plain foreign bars in place of the two title bars.
 * The zoom matrix is one object shared by all cover pages.
 */
#include "DeckblattWidget.h"

#include "AbstammDesign.h"
#include "AnimalKey.h"
#include "AppPaths.h"
#include "BackgroundAttr.h"
#include "BreederLines.h"
#include "FollowStore.h"
#include "ObjectDataStore.h"
#include "PageBackground.h"
#include "SingletonRegistry.h"
#include "TitleDesign.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// The zoom of every cover page, kept for the whole run.
struct CoverZoom
{
    QTransform matrix;
};
} // namespace

DeckblattWidget::DeckblattWidget(QWidget *parent, QWidget *, bool)
    : DesignPage(tr("Das Deckblatt konnte nicht ausgegeben werden auf:\n%1"), parent)
{
    setMargin(40);
    readDesign();
    // The breeder block shows the own breeding's address as it is now.
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Herkunft}, [this] {
        readBreederLines();
        update();
    });
}

DeckblattWidget::~DeckblattWidget() = default;

QTransform &DeckblattWidget::zoomMatrix() const
{
    // The lambda builds the shared CoverZoom; the returned reference lets even a const page change
    // that matrix.
    return registeredInstance<CoverZoom>([] { return new CoverZoom; }).matrix;
}

void DeckblattWidget::loadAnimal(const QString &key)
{
    // Only the key is kept. render asks it only whether the animal is foreign, and nothing else of
    // the animal is read here.
    m_key = key;
    update();
}

void DeckblattWidget::reloadDesign()
{
    readDesign();
    update();
}

void DeckblattWidget::setMainPicture(const QString &path)
{
    // The chosen file is also kept apart from the design's main picture. readDesign overwrites
    // m_mainPicture but never m_mainChosen, and mainArea shows the chosen file while the logo mode
    // is below 2.
    m_mainChosen = path;
    m_mainPicture = path;
    update();
}

void DeckblattWidget::readDesign()
{
    m_title = PageElements::TitleBar::read(TitleDesign::deckblattTitle());
    // The cover's title bars never show a picture, whatever the stored design says.
    m_title.picture = false;
    m_subTitle = PageElements::TitleBar::read(TitleDesign::deckblattSubTitle());
    m_subTitle.picture = false;
    // A subtitle that still holds the sample text is replaced by a placeholder.
    if (m_subTitle.text.contains(tr("z.B. RMZ")))
        m_subTitle.text = tr("...Untertitel...");
    m_subTitle.shownWidth = -1;
    m_breeder = BoxStyle::read(TitleDesign::deckblattZuchter(), 0);

    const AbstammDesign &design = AbstammDesign::deckblatt();
    const AppPaths &paths = AppPaths::instance();
    m_hideBreeder = design.intValue(AbstammDesign::HideBreeder) != 0;
    m_logo = design.intValue(AbstammDesign::Logo);
    m_hideLogo = design.intValue(AbstammDesign::HidePhoto) != 0;
    m_hideMain = design.intValue(AbstammDesign::HideLogoB) != 0;
    m_logoFile = design.stringValue(AbstammDesign::LogoFileA);
    m_logoPicture = paths.picturePath(design.stringValue(AbstammDesign::PictureA));
    m_mainPicture = paths.picturePath(design.stringValue(AbstammDesign::PictureB));
    m_logoPlacement = design.intValue(AbstammDesign::LogoPlacementA);
    m_mainPlacement = design.intValue(AbstammDesign::LogoPlacementB);
    m_logoShadow = design.intValue(AbstammDesign::LogoShadowA) != 0;
    m_mainShadow = design.intValue(AbstammDesign::LogoShadowB) != 0;
    m_logoShadowWidth = design.intValue(AbstammDesign::LogoShadowWidthA);
    m_mainShadowWidth = design.intValue(AbstammDesign::LogoShadowWidthB);
    readBreederLines();
    BackgroundAttr::deckblatt().reload();
    // Emptied so that the painting calls fill it again from the new design.
    m_pictures.clear();
}

void DeckblattWidget::readBreederLines()
{
    // The lines are fitted to a third of the page width less one margin; for example, W 800 and m
    // 40 give 226.
    m_breederLines = BreederLines::ofVariant(TitleDesign::deckblattZuchter(), geometry().W / 3 - geometry().m);
}

PageElements::PictureArea DeckblattWidget::logoArea() const
{
    // Logo modes 1 and 3 show the design's picture A, and any other mode shows the logo file. The
    // shadow is drawn only in mode 0.
    return {m_hideLogo, m_logo == 1 || m_logo == 3 ? m_logoPicture : m_logoFile, m_logoPlacement,
            m_logoShadow && m_logo == 0, m_logoShadowWidth, tr("Logo/Bild/Grafik\n\nAUSGEBLENDET"),
            tr("Logo/Bild/Grafik\n\nZugang über\nPhoto/Logo/Grafik-Bereiche konfigurieren")};
}

PageElements::PictureArea DeckblattWidget::mainArea() const
{
    // Modes 2 and above show the design's picture B, and lower modes show the file chosen in this
    // session. The shadow is drawn only in modes 0 and 1.
    return {m_hideMain, m_logo >= 2 ? m_mainPicture : m_mainChosen, m_mainPlacement,
            m_mainShadow && (m_logo == 0 || m_logo == 1), m_mainShadowWidth, tr("Photo/Bild\n\nAUSGEBLENDET"),
            tr("Photo/Bild\n\nZugang über\nPhoto konfigurieren")};
}

void DeckblattWidget::render(QPainter &painter, bool output)
{
    const Geometry &g = geometry();
    const int W = g.W;
    const int H = g.H;
    const int m = g.m;
    const bool foreign = AnimalKey::isForeign(m_key);
    painter.save();
    painter.setFont(font());
    PageBackground::paint(painter, QRect(0, 0, W, H), BackgroundAttr::deckblatt(), m_pictures);

    // Both bands are 40 pixels high. The title starts one margin from the top, and the subtitle
    // ends 141 pixels above the bottom margin.
    const QRect title(QPoint(m, m), QPoint(W - m - 1, m + 39));
    const QRect subTitle(QPoint(m, H - m - 180), QPoint(W - m - 1, H - m - 141));
    // A hidden subtitle gives its place to the main picture.
    int s = subTitle.top();
    if (foreign) {
        PageElements::paintForeignBar(painter, title);
        PageElements::paintForeignBar(painter, subTitle);
    } else {
        PageElements::paintTitleBar(painter, title, m_title, 2 * title.height(), m_pictures);
        // When paintTitleBar returns false, the main picture reaches further down. For example,
        // with H 1000 and m 40, its bottom is 759, or 799 without the subtitle.
        if (!PageElements::paintTitleBar(painter, subTitle, m_subTitle, subTitle.height(), m_pictures))
            s = subTitle.bottom() + 1;
    }
    // The main picture spans the inner width, from 60 below the page top to 21 above s.
    PageElements::paintPictureArea(painter, QRect(QPoint(m, m + 60), QPoint(W - m - 1, s - 21)), mainArea(), output,
                                   m_pictures);
    int left = m;
    if (!m_hideBreeder) {
        // The breeder block's height follows its number of lines. The logo area then starts 20
        // pixels right of the block, or at the margin when the block is hidden.
        const QRect block = PageElements::breederRect(m, W, H, int(m_breederLines.size()));
        PageElements::paintBreederBlock(painter, block, m_breeder, m_breederLines);
        left = block.right() + 20;
    }
    // The logo area takes the bottom 120 pixels inside the margins.
    PageElements::paintPictureArea(painter, QRect(QPoint(left, H - m - 120), QPoint(W - m - 1, H - m - 1)),
                                   logoArea(), output, m_pictures);
    painter.restore();
}

#include "moc_DeckblattWidget.cpp"
