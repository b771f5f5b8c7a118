#pragma once

#include "HERKUNFT_.h"
#include "PaintedSheet.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QStringList>

#include <memory>

class ParentsRecord;
class QPainter;

// The printable pedigree sheet of one animal on a portrait A4 page: heading,
// breeder block, the animal's box, four ancestor generations and a signature
// line, styled entirely by the pedigree design settings. One paint routine
// serves the screen, the printer and PDF files.
class BaumWidget : public PaintedSheet
{
    Q_OBJECT
public:
    // One of the four box styles of the design settings.
    struct BoxStyle
    {
        bool rounded = false;
        int roundness = 50;
        int frameWidth = 1;
        QColor colour1;
        QColor colour2;
        QColor frameColour;
        QColor textColour;
        int gradient = 0;
        int gradientDirection = 0;
        int pattern = 1;
        int frameStyle = 1;
        QFont font;
    };

    explicit BaumWidget(QWidget *parent = nullptr);
    ~BaumWidget() override;

    void setAnimal(const QString &id);
    void reloadDesign();
    void setBackgroundColor(const QColor &colour);
    // Print to the default printer; PDF through the sheet's file dialog
    // (savePdf). A failure is reported with a message and gives false.
    bool printSheet();

    void drawSheet(QPainter &painter);

    static int sizeOffset(int width);
    static QString pedigreeDate(const QDate &date);

    int depth() const { return m_depth; }
    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    const QStringList &baseLines() const { return m_baseLines; }
    // The boxes of the last drawing: the own box first, then the ancestors as placed.
    const QList<QRect> &drawnBoxes() const { return m_drawn; }
    QColor branchColour;
    QColor backgroundColour;

signals:
    void popMe(const QPoint &globalPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintSheet(QPainter &painter, const Target &target) override;

private:
    struct Fork
    {
        QList<QLine> upper;
        QList<QLine> lower;
        QPoint upperAnchor;
        QPoint lowerAnchor;
    };

    int countGenerations() const;
    QStringList nextGeneration(const QStringList &ids) const;
    QStringList boxLines(const QString &name, const HERKUNFT_ &origin, const QDate &birth, const QString &code,
                         const QString &colourNames) const;
    QRect boxRectAt(const QPoint &anchor) const;
    void placeAncestor(QPainter &painter, int generation, const QPoint &anchor, const QString &id,
                       const QList<QLine> &arm);
    Fork buildFork(int generation, const QPoint &from) const;
    bool drawAhnenBox(QPainter &painter, const QRect &rect, const QString &id);
    void drawBaseBox(QPainter &painter, const QRect &rect);
    void drawUnknownBox(QPainter &painter, const QRect &rect);
    void drawStyled(QPainter &painter, const QRect &rect, const BoxStyle &style, double radius);
    void drawLines(QPainter &painter, const QRect &rect, const QStringList &lines, const BoxStyle &style, int limit);
    void drawTitle(QPainter &painter);
    void drawBreederBlock(QPainter &painter);
    void drawSignature(QPainter &painter);
    QString fitted(const QString &text, const QFont &font, int width) const;

    // Design snapshot.
    int m_unknownHidden = 0;
    int m_baseWidth = 200;
    int m_ancestorWidth = 200;
    int m_unknownWidth = 100;
    int m_ancestorShift = 12;
    const int m_boxHeight = 47;
    BoxStyle m_styleB, m_styleC, m_styleM, m_styleU;
    QString m_unknownText;
    bool m_noTitle = false;
    bool m_framedTitle = true;
    QString m_titleText;
    BoxStyle m_titleStyle;
    int m_titleAlignment = 2;

    // Animal data.
    QString m_animalId;
    QString m_youngId;
    QString m_litterId;
    bool m_isYoung = false;
    QString m_litterMother;
    QString m_litterFather;
    std::unique_ptr<ParentsRecord> m_parents;
    QStringList m_baseLines;
    int m_depth = 1;

    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_margin = 25;
    QList<QRect> m_drawn;
};
