#pragma once

#include "CurrentAfterRefresh.h"

#include <QWidget>

class AnimalInfoFrame;
class QMenu;
class QModelIndex;
class QStandardItem;
class Remarks;
class SpecialClickTreeView;
class SpecialItemModel;
struct TROPHY_;

// The show-results page: the current stock animal's awards, placings and
// prizes, the award text its pedigree certificates print, and the remarks on
// its body build. The list follows the store: its commands only write.
class TrophyWidget : public QWidget
{
    Q_OBJECT
public:
    enum Column { Datum, PlatzPreis, Praedikat, Veranstaltung, Veranstalter, Id, Richter, Bewertung, ColumnCount };

    explicit TrophyWidget(QWidget *parent = nullptr);

    // The page protocol.
    void loadAnimal(const QString &key);
    void clearAnimal();
    void refreshInfo();
    // Asks about unsaved remarks before the program ends or another animal is
    // shown; false: they stay unsaved (a refused save, or the question closed).
    bool checkBeforeExit();

    SpecialClickTreeView *list() const { return m_view; }
    SpecialItemModel *model() const { return m_model; }
    Remarks *remarks() const { return m_remarks; }
    // "abs" and the animal's key: where its award text lies.
    QString awardKey() const;

public slots:
    void doInput();
    void modInput();
    void delListView();
    void doAbsLine();
    void popTheContextMenu(const QPoint &position);

private:
    static QList<QStandardItem *> rowItems(const TROPHY_ &result);
    void fillList();
    void reloadList();
    bool settleRemarks();
    int currentRow() const;
    QString rowId(int row) const;
    // False when the write failed (told by the store).
    bool storeAwardText(const QString &text);

    QString m_key;
    AnimalInfoFrame *m_info = nullptr;
    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    Remarks *m_remarks = nullptr;
    QMenu *m_menu = nullptr;
    CurrentAfterRefresh m_nextCurrent{Id};
};
