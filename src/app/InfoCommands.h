#pragma once

#include <QCoreApplication>

class QWidget;

// The information boxes of the "?" menu and the help file.
class InfoCommands
{
    Q_DECLARE_TR_FUNCTIONS(InfoCommands)

public:
    explicit InfoCommands(QWidget *parent) : m_parent(parent) {}

    void helpMe();
    void infoStatus();
    void infotainment();
    void about();
    void thanksTo();
    void hints();

private:
    QWidget *m_parent;
};
