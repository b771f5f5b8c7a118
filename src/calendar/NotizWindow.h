/*
 * Declares the single notebook window. Its state is the current category and the open title. The
 * accessors expose the list, panel, category box and action group for inspection.
 */
#pragma once

#include <QMainWindow>

class NZList;
class NZWidget;
class QAction;
class QActionGroup;
class QComboBox;

// The notebook "Fakten-Ideen-Daten": notes by category, a list of titles and
// the chosen note. It is made once and only hidden when closed.
class NotizWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit NotizWindow(QWidget *parent = nullptr);

    // Returns the one window created on first use.
    static NotizWindow &instance();

    int book() const { return m_book; }
    const QString &currentTitle() const { return m_title; }
    NZList *titleList() const { return m_list; }
    NZWidget *noteView() const { return m_view; }
    QComboBox *bookBox() const { return m_bookBox; }
    QActionGroup *bookActions() const { return m_bookActions; }

public slots:
    void initToolBar();
    void initMenuBar();
    void openBook(QAction *action);
    void openBook(int book);
    void newNotiz();
    void modNotiz();
    void delNotiz();
    void openNotiz(const QString &title);
    void exitus();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void initActions();

    // The category index, from 0 to NotizBooks::Count-1; it starts at the medicine category.
    int m_book = 0;
    // The title of the open note; empty means none, and modNotiz and delNotiz then only ask for a
    // selection.
    QString m_title;
    NZList *m_list;
    NZWidget *m_view;
    // Stays null until initToolBar has run; the action pointers stay null until initActions.
    QComboBox *m_bookBox = nullptr;
    QAction *m_new = nullptr;
    QAction *m_mod = nullptr;
    QAction *m_del = nullptr;
    QAction *m_exit = nullptr;
    QActionGroup *m_bookActions = nullptr;
};
