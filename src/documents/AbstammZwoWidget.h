#pragma once

#include "BoxStyle.h"
#include "CertificatePage.h"
#include "PageElements.h"
#include "PagePictures.h"

#include <QFont>
#include <QList>
#include <QStringList>

#include <array>
#include <memory>

// The certificate of descent in design II: a portrait A4 page with the title
// bar and picture area A on top, the animal's own data, three generations of
// ancestors in boxes (parents side by side, under each its parents, under
// each grandparent its parents one above the other), and the breeder block
// beside picture area B at the bottom. The animal is read when it is loaded
// and the design when it changes; a paint draws what is held in memory.
class AbstammZwoWidget : public CertificatePage
{
    Q_OBJECT

public:
    // The second argument and the flag have no effect on the page.
    explicit AbstammZwoWidget(QWidget *parent = nullptr, QWidget *second = nullptr, bool flag = false);
    ~AbstammZwoWidget() override;

    void showAnimal(std::shared_ptr<const CertificateData> data) override;
    void animalChanged() override;

    void reloadDesign();
    // Chooses the animal pictures of areas A and B again by the stored picture mode.
    void reloadPictures();
    void reloadAncestorLines();
    // Row 4 takes the breed/colour mode (0-3), any other row 1 or 0; returns the
    // whole row list for the caller to store.
    QList<int> setBasisRow(int row, int value);
    // The number of data rows that sets the height of area A.
    int rowCount() const { return m_rowCount; }

    void render(QPainter &painter, bool output) override;

protected:
    QTransform &zoomMatrix() const override;

private:
    enum Style { B, C, M };
    struct TextPlace
    {
        Qt::Alignment alignment;
        int left = 0;
        int right = 0;
    };

    void readDesign();
    void readAncestorLines();
    void readBreederLines();
    void choosePictures();
    void countRows();

    int paintDataBlock(QPainter &painter, int left, int top, int right);
    void paintPedigree(QPainter &painter, int f, int boxHeight);
    void paintParent(QPainter &painter, int slot, int label, const QRect &box, int boxHeight);
    bool paintAncestor(QPainter &painter, int slot, const QRect &box, int label);
    void paintPart(QPainter &painter, const QRect &part, Style style, qreal radius);
    PageElements::PictureArea areaA() const;
    PageElements::PictureArea areaB() const;

    PagePictures m_pictures;
    QString m_animalPictureA;
    QString m_animalPictureB;
    QList<int> m_basis;
    int m_rowCount = 0;

    // Design snapshot.
    std::array<BoxStyle, 3> m_styles;
    std::array<TextPlace, 3> m_places;
    QList<int> m_lines; // the six box lines, -1 for one left out
    int m_lineCount = 1;
    QFont m_dataFont;
    bool m_hideBreeder = false;
    int m_logo = 0;
    bool m_hideA = false;
    bool m_hideB = false;
    QString m_logoFileA;
    QString m_logoFileB;
    int m_placementA = 0;
    int m_placementB = 0;
    bool m_shadowA = false;
    bool m_shadowB = false;
    int m_shadowWidthA = 0;
    int m_shadowWidthB = 0;
    PageElements::TitleBar m_title;
    BoxStyle m_breeder;
    QStringList m_breederLines;
};
