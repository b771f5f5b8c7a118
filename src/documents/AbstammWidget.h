#pragma once

#include "BoxStyle.h"
#include "CertificatePage.h"
#include "PagePictures.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>
#include <memory>

// The certificate of descent in design I: a landscape A4 page with a title bar,
// the animal's own data, its photo, the breeder block and signature line, and
// on the right the tree of three ancestor generations, sires above dams. The
// animal is read once when it is loaded and the design when it changes; a
// paint only draws what is held in memory.
class AbstammWidget : public CertificatePage
{
    Q_OBJECT

public:
    // The parent and the flag have no effect on the page.
    explicit AbstammWidget(QWidget *parent = nullptr, QWidget *second = nullptr, bool flag = false);
    ~AbstammWidget() override;

    void showAnimal(std::shared_ptr<const CertificateData> data) override;
    void animalChanged() override;

    void reloadDesign();
    void reloadAncestorLines();
    // Row 4 takes the breed/colour mode (0-3), any other row 1 or 0; returns the
    // whole row list for the caller to store.
    QList<int> setBasisRow(int row, int value);
    // Another picture in the photo area, until the page is closed.
    void setPhoto(const QString &path);

    // Printing shows the page at 100 % again.
    bool printPage();
    // A printable width below 800 stands for a device that reported nonsense
    // and gives the fixed fallback page.
    static Geometry geometryFor(const QRect &page, const QRect &paper, int margin);

    void render(QPainter &painter, bool output) override;

protected:
    QTransform &zoomMatrix() const override;

private:
    struct TextPlace
    {
        Qt::Alignment alignment;
        int left = 0;
        int right = 0;
    };
    enum Style { B, C, M, U };

    void readDesign();
    void readAncestorLines();
    void readBreederLines();
    void readBoxTexts();

    void paintBackground(QPainter &painter);
    int paintTitle(QPainter &painter);
    void paintTitlePicture(QPainter &painter, const QRect &bar);
    int paintBaseTable(QPainter &painter, int top);
    int paintBreederBlock(QPainter &painter);
    void paintPhoto(QPainter &painter, const QRect &area, bool output);
    void paintTree(QPainter &painter, const QRect &baseBox);
    void paintAncestor(QPainter &painter, int slot, const QPoint &point);
    void paintUnknown(QPainter &painter, const QPoint &point);
    void paintBox(QPainter &painter, const QRect &box, Style style, qreal radius);
    void paintSexSymbol(QPainter &painter, const QRect &box, bool female);
    QString cut(const QFont &font, const QString &text, int width);

    static Qt::Alignment alignmentOf(int code);
    static QList<int> shownRows(const QList<int> &stored, int count);
    static int shownCount(const QList<int> &rows);
    static int generationOf(int slot);

    QString m_photo;
    bool m_photoChosen = false;
    PagePictures m_pictures;

    // Design snapshot.
    std::array<BoxStyle, 4> m_styles;
    std::array<TextPlace, 4> m_places;
    QString m_unknownText;
    bool m_hideUnknown = false;
    bool m_hideBreeder = false;
    bool m_hideSignature = false;
    bool m_hideBaseBox = false;
    bool m_hidePhoto = false;
    bool m_sexSymbol = false;
    QColor m_symbolColour;
    int m_symbolWidth = 1;
    int m_symbolCorner = 0;
    bool m_symbolLarge = false;
    QFont m_dataFont;
    QList<int> m_rows12;
    QList<int> m_rows3;
    QList<int> m_basis;

    BoxStyle m_title;
    bool m_noTitle = false;
    bool m_titleFrame = true;
    bool m_titlePicture = false;
    QString m_titleText;
    int m_titleAlignment = 2;
    int m_titlePictureAlignment = 0;
    int m_titlePictureSize = 0;
    QString m_titlePicturePath;

    BoxStyle m_breeder;
    QStringList m_breederLines;

    // The texts of every ancestor box by list position, made when the animal or
    // the design changes; a hidden position holds a null text.
    std::array<QStringList, CertificateData::Slots> m_boxTexts;
    // Texts already cut to a width, so that long memos cost one measuring.
    QHash<QString, QString> m_cuts;
};
