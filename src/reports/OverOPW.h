#pragma once

#include "HtmlRowPages.h"
#include "SheetCatalogue.h"
#include "SheetChoice.h"
#include "SheetPrint.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class ProgressAction;
class QStandardItem;
class QTextDocument;
class QTextEdit;
class QToolButton;
class SpecialItemModel;
class SpecialTreeView;
class TextPrinter;
struct PaintedList;

// The data-sheet manager: a tree of sheet kinds, the sheet chosen in an HTML
// pane, narrowed by year or name where the sheet allows, the total stock
// numbered on request; the pane's document is saved, opened, printed and
// exported as PDF. A very long list is shown a page of rows at a time (laying
// it out whole would keep the breeder waiting) but saved whole; a long sheet
// is printed and exported as SheetPrint paints it, the total stock as its
// painted list.
// One window for the whole run, hidden when closed.
class OverOPW : public QWidget
{
    Q_OBJECT

public:
    static OverOPW &instance();
    // The main window's end takes the manager with it.
    static void deleteInstance();

    OverOPW(QWidget *parent, bool portrait, const QList<SheetEntry> &entries = SheetCatalogue::entries());
    ~OverOPW() override;

    int currentCode() const { return m_code; }
    QTextEdit *pane() const { return m_pane; }
    SpecialTreeView *tree() const { return m_tree; }
    QLabel *infoLabel() const { return m_info; }
    QLabel *selectionLabel() const { return m_selectionLabel; }
    QComboBox *selectionBox() const { return m_selection; }
    QToolButton *numberingButton() const { return m_numbering; }
    TextPrinter *pagePrinter() const { return m_printer; }
    QWidget *pageBar() const { return m_pageBar; }
    QLabel *pageLabel() const { return m_pageLabel; }
    int shownPage() const { return m_page; }
    // The whole document of the pane, also when it shows one page of rows.
    const QTextDocument *wholeDocument();
    // The sheet on the pane as the printer paints it; nullptr for a sheet
    // printed as its document and for an opened file.
    const PaintedList *printedList() const { return m_list.get(); }
    // The tree's item of a code; nullptr for none.
    QStandardItem *itemOf(int code) const;

public slots:
    void open();
    void saveAs();
    void print();
    void exportPDF();
    void closeWidget();
    void aSingleClick(const QModelIndex &index);
    void resetYSelection(int index);
    void numbering();
    void previousPage();
    void nextPage();

private:
    void buildBar(QWidget *bar);
    void buildPageBar();
    // With the list the printer paints instead of the HTML.
    void showHtml(const QString &html, int page = 0, std::unique_ptr<PaintedList> list = {});
    void showPage(int page);
    void buildTree();
    void showSelection(bool shown);
    void fillSelection(const SheetEntry &entry);
    void setOrientation(bool landscape);
    void showSheet(const SheetEntry &entry, const SheetChoice &choice, int page = 0);
    SheetChoice currentChoice(const SheetEntry &entry) const;
    void showCurrentAgain();
    void updateNumberingIcon();
    // The sheet or file on the pane as it is printed, made on first use.
    const SheetPrint &sheetPrint(ProgressAction *action = nullptr);

    QList<SheetEntry> m_entries;
    QList<SheetChoice> m_choices; // one per entry of the selection combo
    int m_code = -1;
    int m_sheetCode = -1; // the sheet on the pane; -1 while it is empty or shows an opened file

    QLabel *m_info = nullptr;
    QLabel *m_selectionLabel = nullptr;
    QComboBox *m_selection = nullptr;
    QToolButton *m_numbering = nullptr;
    QTextEdit *m_pane = nullptr;
    QWidget *m_pageBar = nullptr;
    QLabel *m_pageLabel = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    HtmlRowPages m_pages;
    int m_page = 0;
    std::unique_ptr<QTextDocument> m_whole; // made on first use while the pane shows a page
    std::unique_ptr<PaintedList> m_list;     // made with a sheet the printer paints itself
    SheetPrint::ReadTables m_tables; // a long sheet's, read while the pane shows it
    std::unique_ptr<SheetPrint> m_print;
    TextPrinter *m_printer = nullptr;
    SpecialTreeView *m_tree = nullptr;
    SpecialItemModel *m_model = nullptr;
};
