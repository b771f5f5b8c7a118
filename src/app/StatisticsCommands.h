#pragma once

#include <QCoreApplication>

class QWidget;

// The statistics of the menus, drawn by the chart window; the kind is the
// menu action's data.
class StatisticsCommands
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsCommands)

public:
    explicit StatisticsCommands(QWidget *parent) : m_parent(parent) {}

    void statisticsOfStamm(int kind);
    void statisticsOfJung(int kind);
    void statisticsOfStammThisArt(int n);
    void statisticsOfJungThisArt(int n);

private:
    QWidget *m_parent;
};
