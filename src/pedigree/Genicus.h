#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>

class ParentsRecord;
class QPainter;
class WaitCursor;

// The read-only ancestor chart of one animal: on screen the animal and two
// generations of ancestors as boxes joined by forks, left to right; for the
// data sheets an image of three generations of ancestors.
class Genicus : public QWidget
{
    Q_OBJECT

public:
    explicit Genicus(QWidget *parent = nullptr);
    ~Genicus() override;

    void loadTier(const QString &id);
    void clearTier();
    // The chart image "stamm.jpg" in the temporary folder, 460 x 730 pixels.
    bool saveImage(const QString &stockId);
    // The same for a young animal, 460 x 848 pixels; stores the litter's parents
    // as the young's parents when its row is missing or names others.
    bool saveJungImage(const QString &youngId);

    // The middle of a rectangle's right edge.
    static QPoint rectRightCenter(const QRect &r);

    // What the last paint drew for known animals, in drawing order.
    const QList<QRect> &boxRects() const { return m_boxRects; }
    const QList<QString> &boxIds() const { return m_boxIds; }
    bool hasParents() const { return m_parents != nullptr; }
    // The image's path in the temporary folder.
    static QString imagePath();

signals:
    void openStammtierByOVT(const QString &id);
    void popMe(const QPoint &globalPos, const QString &id);

public slots:
    void leaveEvent(QEvent *event) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct BoxText;
    void paintChart(QPainter &painter);
    void paintScreen(QPainter &painter);
    void paintImage(QPainter &painter);
    bool drawBox(QPainter &painter, const QRect &rect, const QString &id);
    bool drawSmallBox(QPainter &painter, const QRect &rect, const QString &id);
    // The box in plain colours with the animal's first lineCount lines (-1: all).
    bool drawPlainBox(QPainter &painter, const QRect &rect, const QString &id, int lineCount, int top, int gap);
    bool drawDesignBox(QPainter &painter, const QRect &rect, const QString &id);
    void drawUnknown(QPainter &painter, const QRect &rect, const QColor &frame, const QColor &fill,
                     const QColor &text);
    void drawLines(QPainter &painter, const QRect &rect, const QStringList &lines, int start, int gap);
    void drawFork(QPainter &painter, QPoint from, int stub, int half, int reach);
    void record(const QRect &rect, const QString &id);
    QString boxAt(const QPoint &pos) const;
    void dropCursor();
    bool writeImage(const QSize &size);
    QColor linePen() const;

    bool m_imageMode = false;
    std::unique_ptr<ParentsRecord> m_parents;
    QString m_hoverId;
    QFont m_font;
    QList<QPoint> m_forkPoints;
    QList<QRect> m_boxRects;
    QList<QString> m_boxIds;
    std::unique_ptr<WaitCursor> m_hand; // the pointing hand while over a box
};
