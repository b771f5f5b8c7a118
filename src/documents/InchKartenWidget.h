#pragma once

#include "PaintedSheet.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QTransform>

class QMenu;
class StableCardMenu;

// Stable cards of a fixed size painted on an A4 landscape sheet: nine cards
// of 6x7 cm or six of 6x11 cm, with a zoom shared by every such view.
class InchKartenWidget : public PaintedSheet
{
    Q_OBJECT

public:
    explicit InchKartenWidget(QWidget *parent = nullptr);

    void setAnimals(const QStringList &keys);
    void setBlankCards(int count);

    // Painted in device pixels: the page and paper of the target device.
    void paintCards(QPainter &painter, const QSize &paper);
    bool printCards();
    bool pdfCards();

    void showSettingsMenu(const QPoint &point);
    StableCardMenu *settingsMenu() const { return m_menu; }
    // The title rectangles of the current format's cards.
    const QList<QRect> &titleRects() const { return m_titles; }
    int cardWidth() const;
    qreal zoom() const;

    // The title font's family as the cards name it, and the face that draws it.
    static QFont titleFont();

signals:
    void scaling(int step);

public slots:
    void setScale(int step);

protected:
    void paintSheet(QPainter &painter, const Target &target) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void readFormat();
    void addScaleMenu(QMenu *menu);
    void paintCard(QPainter &painter, const QString &key, const QRect &title);

    bool m_large = false;
    QSize m_paper;
    QList<QRect> m_titles;
    QStringList m_keys;
    StableCardMenu *m_menu;
};
