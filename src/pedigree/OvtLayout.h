#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The geometry of the overview tree: the root animal and its ancestors as a
// complete binary tree of small boxes, one line of slots per generation; slot
// 2s of a generation holds the mother, 2s + 1 the father of slot s below it.
// One engine per view; created for one rebuild, laid out once, then dropped.
class OvtLayout
{
public:
    struct BoxSize
    {
        int height;
        int width;
    };

    // The parents text reaches at most this deep, root included.
    static constexpr int MaxDepth = 8;
    // Generations shown, root included, as the settings may ask.
    static constexpr int MinShown = 2;
    static constexpr int MaxShown = 8;

    virtual ~OvtLayout() = default;

    // Lays the tree out for the root animal; the picture size.
    QSize layout(const QString &rootId);

    // Generations of known ancestry, root included (1 … 8); a parent that is
    // already on its own line of descent ends that line.
    static int countGenerations(const QString &rootId);
    // The generations to show, root included: the stored setting kept to 2 … 8.
    static int shownSetting();

    QList<QRect> lastGenerationRects() const { return m_lastRects; }
    QStringList lastGenerationIds() const { return m_lastIds; }
    QStringList lastGenerationPaths() const { return m_lastPaths; }
    // The length of the slot lines, before the shift.
    int slotLineWidth() const { return m_lineWidth; }
    // Ancestor generations shown (0 when only the root).
    int shownGenerations() const { return int(generationOffsets.size()) - 1; }

    // Results of layout(), in the shifted coordinates of the picture: the
    // boxes of generations 0 … N, then the fillers (ID "no"); the paths of the
    // boxes without the fillers; one child end and one parent end per box of
    // generations 1 … N; the x (horizontal) or y (vertical) of each generation.
    QList<QRect> boxes;
    QStringList ids;
    QStringList paths;
    QList<QPoint> childEnds;
    QList<QPoint> parentEnds;
    QList<int> generationOffsets;

    BoxSize ancestorBox{20, 40};
    BoxSize rootBox{20, 40};
    BoxSize placeholderBox{20, 20};
    int generationGap = 10;
    int generationCap = 10;

protected:
    OvtLayout(int placeholderEdge, int slotExtent);

    int slotExtent() const { return m_slotExtent; }
    // The root box on slot lines of the given length.
    virtual QRect placeRoot(int lineWidth) const = 0;
    // Where the next generation's line starts, from a box of the one before.
    virtual int nextLine(const QRect &child, bool childIsRoot) const = 0;
    virtual QRect placeAncestor(int line, int along) const = 0;
    virtual QRect placePlaceholder(int line, int along) const = 0;
    virtual QPoint childEnd(const QRect &child) const = 0;
    virtual QPoint parentEnd(const QRect &box) const = 0;
    virtual int lineOf(const QRect &box) const = 0;
    // Shift and picture size from the bounds of every box.
    virtual QPoint shiftFor(const QRect &bounds) const = 0;
    virtual QSize pictureFor(const QRect &bounds) const = 0;

private:
    struct Generation
    {
        QList<QRect> rects;
        QStringList ids;
        QStringList paths;
        QList<int> slotNumbers;
        QList<int> childAt; // the child's position in the generation before
        QList<bool> closed; // on its own line of descent: its parents are not read
    };

    void clear();
    void walkGeneration(int k, int shown);
    bool onOwnLine(int k, int childPos, const QString &id) const;

    int m_slotExtent;
    int m_lineWidth = 0;
    QList<Generation> m_generations;
    QList<QRect> m_fillers;
    QList<QRect> m_lastRects;
    QStringList m_lastIds;
    QStringList m_lastPaths;
};
