#pragma once

#include "MainAction.h"

#include <QCoreApplication>

#include <array>

class MausMain;
class QAction;
class QToolBar;

// The main window's actions, menu bar and tool bar, built from one table of
// texts, shortcuts, icons and the window's slots. An action whose window is not
// built yet stays disabled.
class MainMenus
{
    Q_DECLARE_TR_FUNCTIONS(MainMenus)

public:
    explicit MainMenus(MausMain &window);

    QAction *action(MainAction which) const { return m_actions[int(which)]; }
    QToolBar *toolBar() const { return m_toolBar; }

private:
    void createActions();
    void createMenus();
    void createToolBar();

    MausMain &m_window;
    std::array<QAction *, int(MainAction::Count)> m_actions{};
    QToolBar *m_toolBar = nullptr;
};
