#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class InchKartenWidget;
class QAction;
class QLabel;
class QModelIndex;
class QStandardItem;
class QTabWidget;
class QToolBar;
class SpecialClickTreeView;
class SpecialItemModel;
class StallKartenWidget;

// "Stallkarten": stable cards for the stock animals, one A4 landscape sheet at
// a time, as HTML cards or as painted cards of a fixed size.
class StaKaWidget : public QDialog
{
    Q_OBJECT

public:
    enum Tab { HtmlTab, PaintedTab };

    explicit StaKaWidget(QWidget *parent = nullptr);

    StallKartenWidget *htmlView() const { return m_html; }
    InchKartenWidget *paintedView() const { return m_painted; }
    SpecialClickTreeView *animalList() const { return m_list; }
    QTabWidget *tabs() const { return m_tabs; }
    // The keys of the ticked animals, in the order they were ticked.
    QStringList selectedKeys() const;
    QLabel *formatLabel() const { return m_formatLabel; }
    QLabel *scalingLabel() const { return m_scalingLabel; }

public slots:
    void lv_clicked(const QModelIndex &index);
    void setSelection(QAction *action);
    void setSelection2(QAction *action);
    void tbwChanged(int tab);
    void printMe();
    void pdfMe();
    void options();
    void setScaling(int step);

private:
    QToolBar *makeToolBar(const QList<QAction *> &formats);
    void fillList();
    int cardsPerSheet() const;
    void untickSelection();
    void updateFormatLabel();

    int m_layout = 0;
    int m_format = 1;
    int m_tab = HtmlTab;
    SpecialItemModel *m_model;
    SpecialClickTreeView *m_list;
    QList<QStandardItem *> m_selection;
    QToolBar *m_htmlBar = nullptr;
    QToolBar *m_paintedBar = nullptr;
    QAction *m_settingsAction = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_formatLabel = nullptr;
    QLabel *m_scalingLabel = nullptr;
    StallKartenWidget *m_html = nullptr;
    InchKartenWidget *m_painted = nullptr;
};
