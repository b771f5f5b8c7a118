#pragma once

#include "CurrentAfterRefresh.h"
#include "DiaryEvent.h"
#include "STAMMTIER_.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QSet>

#include <array>

class DateEdit;
class QCheckBox;
class QLabel;
class QComboBox;
class QMenu;
class QAction;
class QStandardItemModel;
class QTreeView;
class QWidget;

// The diary of one stock animal: its own entries and the events of its records
// by period and category. A jump is not made here: the dialog sets a target and
// ends accepted, and its opener goes there. The list follows the store: its
// commands only write.
class DiaryWidget : public QDialog
{
    Q_OBJECT

public:
    enum Period { ThisYear, LastYear, ThisMonth, LastMonth, UserDefined };
    enum DiaryColumn { DiaryDateColumn, DiaryTextColumn, DiaryWhatColumn, DiaryIdColumn };

    DiaryWidget(QWidget *parent, const QString &animalKey);

    const QString &gotoTarget(int i) const { return m_targets[i]; }

    // Test access.
    QTreeView *view() const { return m_view; }
    QStandardItemModel *model() const { return m_model; }
    QCheckBox *categoryBox(int category) const { return m_boxes[category]; }
    QComboBox *periodBox() const { return m_period; }
    DateEdit *rangeStart() const { return m_from; }
    DateEdit *rangeEnd() const { return m_to; }
    QWidget *rangeStrip() const { return m_strip; }
    QLabel *heading() const { return m_heading; }
    const DiaryPeriod &period() const { return m_periodInForce; }
    QMenu *contextMenu();
    static QIcon glyph(int category);

    void reloadAll();
    void hideCategory(int category);
    QString buildListRows();

public slots:
    void newZeitraum(int index);
    void setUserTimeLoad();
    void popTheContextMenu(const QPoint &pos);
    void doInput();
    void modInput();
    void delInput();
    void gotoWaage();
    void gotoTitel();
    void openAbnehmer();
    void gotoWurf();
    void gotoKrank();
    void outputter();
    void ok_pressed();

private:
    void buildWindow();
    QString headingText() const;
    QWidget *buildRangeStrip();
    void toggleCategory(int category);
    void loadCategory(int category);
    void appendRow(const DiaryEvent &event);
    void fillRows();
    void followChange();
    void fitTextColumn();
    int currentCategory() const;
    QString currentKey() const;
    bool checkEditable(const QString &noRowText, const QString &notOwnText);
    void jumpWithAnimal(int target);
    void enableActions();

    QString m_animalKey;
    STAMMTIER_ m_animal;
    DiaryPeriod m_periodInForce;
    QList<int> m_categoryList;
    std::array<bool, DiaryEvent::CategoryCount> m_hidden{};
    std::array<QString, DiaryEvent::CategoryCount> m_targets;
    std::array<QCheckBox *, DiaryEvent::CategoryCount> m_boxes{};
    std::array<QIcon, DiaryEvent::CategoryCount> m_glyphs;
    QStandardItemModel *m_model = nullptr;
    QTreeView *m_view = nullptr;
    QComboBox *m_period = nullptr;
    QWidget *m_strip = nullptr;
    DateEdit *m_from = nullptr;
    DateEdit *m_to = nullptr;
    QMenu *m_menu = nullptr;
    QLabel *m_heading = nullptr;
    QList<QAction *> m_actions;
    // Entries made here since the last load: shown whatever the period in force.
    QSet<QString> m_addedHere;
    CurrentAfterRefresh m_nextCurrent{DiaryIdColumn};
};
