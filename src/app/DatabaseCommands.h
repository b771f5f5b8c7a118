#pragma once

#include "RestoreCommands.h"

#include <QCoreApplication>

class QWidget;

// The upkeep of the database from the menus: restoring a copy, the automatic
// backup's settings, the optimisation at the next start and the conversion file.
class DatabaseCommands
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseCommands)

public:
    DatabaseCommands(QWidget *parent, RestoreHooks hooks) : m_parent(parent), m_hooks(std::move(hooks)) {}

    void restore();
    void restore98();
    void automaticBackup();
    void optimizeDB();
    void doTransform();

private:
    QWidget *m_parent;
    RestoreHooks m_hooks;
};
