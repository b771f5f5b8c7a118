#pragma once

#include "AHNENBOX_.h"
#include "InzuchtMarks.h"
#include "PaintedSheet.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTransform>

#include <memory>

class ParentsRecord;
class QPainter;

// The pedigree of a test mating on an A4 page: the imagined young at the left,
// the sire's ancestry above, the dam's below, five ancestor generations. Blood
// shares (labels and a ranked table right of the page) and the marking of
// ancestors drawn more than once can be laid over it. One paint routine serves
// screen and printer.
class EBaumWidget : public PaintedSheet
{
    Q_OBJECT
public:
    explicit EBaumWidget(QWidget *parent = nullptr);
    ~EBaumWidget() override;

    void setPair(const QString &motherId, const QString &fatherId);
    void setBlutanteil(bool on);
    void setGrafikInzucht(bool on);
    void setFarbInzucht(bool on);
    void zoom(int direction);

    // Offers the print dialog and prints; false when cancelled or failed.
    bool printChart();

    // Shared by every chart of the process, so a zoom carries over to the next preview.
    static QTransform zoomMatrix();
    static void resetZoom();

    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    // The boxes of the last drawing in drawing order (the test-mating box has an empty ID).
    const QList<QPair<QString, QRect>> &drawnBoxes() const { return m_drawn; }
    const InzuchtMarks &marks() const { return m_marks; }
    // The share table's animals, top row first, and each animal's share text.
    QStringList shareTable() const;
    QString shareOf(const QString &id) const { return m_shares.value(id); }
    bool sharesComputed() const { return m_shareComputed; }
    bool sharesShown() const { return m_showShares; }
    bool graphicLinks() const { return m_graphicLinks; }
    bool colouredLinks() const { return m_colouredLinks; }
    // The colour of a registry position (from 0); the table repeats after 20.
    static QColor inzuchtColor(int position);

    // Draws the whole chart on the painter, in page coordinates.
    void drawChart(QPainter &painter);

protected:
    void paintSheet(QPainter &painter, const Target &target) override;

private:
    void loadAhnen(const QString &id, int &budget, QSet<QString> &path);
    bool drawAhnenBox(QPainter &painter, const QRect &rect, const QString &id);
    void drawParentsOf(QPainter &painter, const QRect &child, const QString &id, int generation);
    void drawMarks(QPainter &painter);
    void drawShareTable(QPainter &painter);
    void drawBoxText(QPainter &painter, const QRect &rect, const QString &line1, const QString &line2);
    QString fitted(const QString &text, const QFont &font, int width) const;
    void computeShares();

    std::unique_ptr<ParentsRecord> m_pair;
    QHash<QString, AHNENBOX_> m_eltern;
    QHash<QString, AHNENBOX_> m_boxen;
    int m_motherBudget = 500;
    int m_fatherBudget = 500;
    bool m_showShares = false;
    bool m_shareComputed = false;
    QStringList m_shareIds;
    QHash<QString, QString> m_shares;
    QStringList m_rankKeys;
    QHash<QString, QString> m_rankIds;
    bool m_graphicLinks = false;
    bool m_colouredLinks = false;
    InzuchtMarks m_marks;
    QList<QPair<QString, QRect>> m_drawn;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    const int m_leftMargin = 40;
    QFont m_font;
    QFont m_boldFont;
};
