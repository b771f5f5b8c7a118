#pragma once

#include "BoxStyle.h"
#include "CertificatePage.h"
#include "PageElements.h"
#include "PagePictures.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>

#include <array>
#include <memory>
#include <functional>

// The certificate of descent in design III: a landscape A4 page with the title
// bar over the left two thirds, the animal's own data in one or two columns
// with the signature line beside them, the picture area on the right, and
// below over the whole width the pedigree growing to the right: parents,
// grandparents, great-grandparents and beside each of those its two parents.
// The animal is read when it is loaded and the design when it changes; a paint
// draws what is held in memory.
class AbstammDreiWidget : public CertificatePage
{
    Q_OBJECT

public:
    // Column widths of the pedigree.
    struct Columns
    {
        int c1 = 0;
        int c2 = 0;
        int c3 = 0;
        int c4 = 0;
        bool operator==(const Columns &) const = default;
    };

    // The second argument and the flag have no effect on the page.
    explicit AbstammDreiWidget(QWidget *parent = nullptr, QWidget *second = nullptr, bool flag = false);
    ~AbstammDreiWidget() override;

    void showAnimal(std::shared_ptr<const CertificateData> data) override;
    void animalChanged() override;

    void reloadDesign();
    // Chooses the animal picture of a stock animal again by the stored picture mode.
    void reloadPictures();
    void updateJustThree();
    void reloadAncestorLines();
    // Switches a row of the data block; returns the row switches for the caller to store.
    QList<int> setBasisRow(int row, bool shown);
    // The number of rows that decides whether the data block takes half the width.
    int rowCount() const { return m_rowCount; }

    // The pedigree's columns for the page width W, the margin, the proportions
    // key and the three-generations switch.
    static Columns columnsFor(int W, int m, int proportions, bool justThree);
    // The breed line of an ancestor: "Schweizer" (with a blank after it) becomes "CH-".
    static QString breedLine(const QString &breed, const QString &marking);

    void render(QPainter &painter, bool output) override;

protected:
    QTransform &zoomMatrix() const override;

private:
    enum Style { B, C, M, U };

    void readDesign();
    void readAncestorLines();
    void countRows(bool young);
    void choosePicture();

    int paintDataBlock(QPainter &painter, int left, int top, int right);
    void paintSignature(QPainter &painter, int d);
    PageElements::PictureArea pictureArea() const;

    void paintPedigree(QPainter &painter, int d);
    void paintParent(QPainter &painter, int slot, int caption, const QRect &box, const Columns &columns);
    bool paintAncestor(QPainter &painter, int slot, int generation, int caption, const QRect &box);
    void paintUnknown(QPainter &painter, int caption, const QRect &box);
    void paintBoxLines(QPainter &painter, int slot, int generation, const QRect &box, const QFont &font);
    void paintGreatGreat(QPainter &painter, int slot, const QRect &box, int c4);
    void paintPart(QPainter &painter, const QRect &part, Style style);
    // A line of a box, cut to the width once: place names the box and its line.
    void paintText(QPainter &painter, const QRect &rect, int place, const std::function<QString()> &text,
                   const QFont &font, int width);
    QString itemText(int slot, int item) const;
    QString greatGreatText(int slot) const;

    PagePictures m_pictures;
    QString m_animalPicture;
    QList<int> m_basis;
    int m_rowCount = 0;
    QStringList m_captions;
    // Lines already cut, by place and width, so that long memos cost one measuring.
    QHash<quint64, QString> m_cuts;

    // Design snapshot.
    std::array<BoxStyle, 4> m_styles;
    Qt::Alignment m_captionAlignment = Qt::AlignCenter;
    int m_captionLeft = 0;
    int m_captionRight = 0;
    bool m_hideSignature = false;
    bool m_hideUnknown = false;
    int m_sexShown = 0;
    int m_sexForm = 0;
    int m_sexPosition = 0;
    bool m_captionsInParents = false;
    QFont m_dataFont;
    bool m_hidePicture = false;
    int m_logo = 0;
    QString m_logoFile;
    int m_placement = 0;
    bool m_shadow = false;
    int m_shadowWidth = 0;
    bool m_justThree = false;
    int m_proportions = 0;
    std::array<QList<int>, 4> m_lines; // by generation - 1; -1 for an entry left out
    PageElements::TitleBar m_title;
};
