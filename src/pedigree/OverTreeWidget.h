/*
 * Declares the overview-tree widget, which keeps the geometry of one laid-out tree in parallel
 * lists, hit-tests them under the shared zoom and paints them. A press selects a box or an unknown
 * field, which sets the selected path, child ID and pressed ID. The menu actions then read those
 * three to write or remove a parent link and rebuild the tree. Tip rectangles and texts are
 * parallel lists filled after the boxes and searched on every mouse move. When set, the two
 * std::function seams replace the menu popup and the modal ancestor choice.
 */
#pragma once

#include "ToolTip.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QWidget>

#include <functional>
#include <memory>

class AhnenSelectWidget;
class OvtLayout;
class QAction;
class QMenu;
class QPainter;


// The overview tree of the pedigree page: an animal's ancestors as small boxes
// in generation bands, where the breeder also adds and removes parents. A
// branch triangle re-roots the tree at an ancestor of the last generation and
// the back marker returns.
class OverTreeWidget : public QWidget
{
    Q_OBJECT

public:
    // Kept in m_view as a plain int; buildTips gives VerticalReversed its own wording for the
    // unknown-field tip.
    enum View { Vertical = 0, Horizontal = 1, VerticalReversed = 2 };

    explicit OverTreeWidget(QWidget *parent = nullptr);
    ~OverTreeWidget() override;

    void buildTree(const QString &id);
    bool setFullMode(int view);
    void zoom(double factor);
    void resetZoom();
    void setLegendShown(bool shown);
    void clearTree();
    void followBranch(const QString &id);
    void goBack();

    // The colour of generation band j (1, 2, …).
    static QColor bandColor(int generation);
    // "Mutter", "Großvater", "Gr.großmutter", … for a path of "m"/"v" letters.
    static QString relationLabel(const QString &path);
    // The zoom shared by every overview tree.
    static const QTransform &zoomMatrix();

    // The list getters return references to the members themselves, so a caller sees them change
    // when the tree is rebuilt.
    int view() const { return m_view; }
    QSize treeSize() const { return m_treeSize; }
    bool legendShown() const { return m_legend; }
    int boxCount() const { return int(m_boxes.size()); }
    const QList<QRect> &boxes() const { return m_boxes; }
    const QStringList &ids() const { return m_ids; }
    const QStringList &paths() const { return m_paths; }
    const QList<QPoint> &childEnds() const { return m_childEnds; }
    const QList<QPoint> &parentEnds() const { return m_parentEnds; }
    const QList<int> &generationOffsets() const { return m_offsets; }
    const QList<QRect> &addFieldRects() const { return m_addRects; }
    const QStringList &addFieldPaths() const { return m_addPaths; }
    const QList<QRect> &branchRects() const { return m_branchRects; }
    const QRect &backRect() const { return m_backRect; }
    const QStringList &rootHistory() const { return m_history; }
    const QList<QRect> &tipRects() const { return m_tipRects; }
    const QStringList &tipTexts() const { return m_tipTexts; }
    // These three are cleared at the start of every press and set only when the press hits a box
    // or an unknown field.
    QString selectedPath() const { return m_selectedPath; }
    QString childId() const { return m_childId; }
    QString pressedId() const { return m_pressedId; }
    QMenu *slotMenu() const { return m_slotMenu; }
    QMenu *animalMenu() const { return m_animalMenu; }
    QAction *addStammAction() const { return m_addStamm; }
    QAction *addFremdAction() const { return m_addFremd; }
    QAction *removeAction() const { return m_remove; }
    QAction *openAction() const { return m_open; }
    QAction *editFremdAction() const { return m_editFremd; }
    ToolTip *toolTip() const { return m_tip; }

    // Test seams: how a context menu is shown, and how the ancestor choice is
    // run (true when the user took an animal).
    void setMenuShown(std::function<void(QMenu *, const QPoint &)> show) { m_showMenu = std::move(show); }
    void setChoiceRun(std::function<bool(AhnenSelectWidget &)> run) { m_runChoice = std::move(run); }

signals:
    // Emitted by rebuildCurrent with the root box already mapped through the zoom matrix.
    void pleaseCenter(const QRect &root);
    // Carries the pressed ID; the open action that leads here is enabled only for animals that are
    // not foreign.
    void openClickedAhne(const QString &id);
    // Emitted only for a right press that hits no back marker, triangle, box or unknown field; pos
    // is in widget coordinates.
    void simpleRightClick(const QPoint &pos);

public slots:
    void addNewAhneStamm();
    void addNewAhneFremd();
    void removeAhne();
    void openMaus();
    void showTipp();
    void hideTipp();
    void workOnMaus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct BoxLook
    {
        QString name; // the first three characters of the name
        bool female = false;
    };

    void createActions();
    void rebuild(const QString &id);
    std::unique_ptr<OvtLayout> makeLayout() const;
    void readBoxLooks();
    void placeMarkers();
    void buildTips();
    void fitToZoom();
    void addNewAhne(bool stock);
    bool writeParent(const QString &parent);
    void rebuildCurrent();
    void popMenu(QMenu *menu, const QPoint &pos);
    void selectBox(int i);
    void selectUnknownField(int j);
    // The root is always the first box, so an empty rect means no tree has been laid out.
    QRect rootRect() const { return m_boxes.isEmpty() ? QRect() : m_boxes.first(); }
    static QString currentAnimal();

    void paintBands(QPainter &painter);
    void paintLegend(QPainter &painter);
    void drawAhnenBox(QPainter &painter, int i);
    void drawLinks(QPainter &painter);
    void drawMarkers(QPainter &painter);
    void drawTriangle(QPainter &painter, const QRect &rect, const QColor &fill);
    void drawUnknownField(QPainter &painter, const QRect &rect);
    void drawForkLines(QPainter &painter, const QRect &box, const QRect &father, const QRect &mother);

    int m_view = Vertical;
    bool m_legend = true;
    // (-1, -1) is an invalid QSize until a tree has been laid out.
    QSize m_treeSize{-1, -1};

    QString m_selectedPath;
    QString m_childId;
    QString m_pressedId;

    // Parallel to m_ids by index: real boxes first, then fillers. In m_ids, "n" marks an empty
    // parent slot and "no" a filler. A path is "" for the root plus one "m"/"v" letter per
    // generation up, and fillers have no path.
    QList<QRect> m_boxes;
    QStringList m_ids;
    QStringList m_paths;
    QList<QPoint> m_childEnds;
    QList<QPoint> m_parentEnds;
    QList<int> m_offsets;
    // The last generation, kept apart so that an unknown field's child can be found by chopping
    // the field's path.
    QList<QRect> m_lastRects;
    QStringList m_lastIds;
    QStringList m_lastPaths;
    QList<BoxLook> m_looks;

    // The white fields beyond the last generation; the last letter of a field's path chooses
    // mother or father.
    QList<QRect> m_addRects;
    QStringList m_addPaths;
    QList<int> m_addOwners; // the last-generation box each field belongs to
    // Parallel lists: a press on triangle i follows m_branchIds[i].
    QList<QRect> m_branchRects;
    QStringList m_branchIds;
    // Invalid when there is no back marker; the press handler tests isValid before hit-testing it.
    QRect m_backRect;
    QStringList m_history;

    // Kept in unzoomed coordinates and mapped through zoomMatrix on each move.
    QList<QRect> m_tipRects;
    QStringList m_tipTexts;
    // A QPointer becomes null once the tooltip is destroyed, which is why every use tests it
    // first.
    QPointer<ToolTip> m_tip;

    // Both menus are created on the first press that needs them, parented to the widget.
    QMenu *m_slotMenu = nullptr;
    QMenu *m_animalMenu = nullptr;
    QAction *m_addStamm = nullptr;
    QAction *m_addFremd = nullptr;
    QAction *m_remove = nullptr;
    QAction *m_open = nullptr;
    QAction *m_editFremd = nullptr;

    // When empty, menus pop up at the global point; when m_runChoice is empty, the dialog runs
    // modally.
    std::function<void(QMenu *, const QPoint &)> m_showMenu;
    std::function<bool(AhnenSelectWidget &)> m_runChoice;
};
