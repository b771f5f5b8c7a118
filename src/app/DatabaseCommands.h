#pragma once

#include "RestoreCommands.h"

#include <QCoreApplication>

class ObjectDataStore;
class QWidget;

// The upkeep of the database from the menus: a backup and restoring one, the
// automatic backup's settings, the optimisation at the next start and the
// conversion file.
class DatabaseCommands
{
    Q_DECLARE_TR_FUNCTIONS(DatabaseCommands)

public:
    DatabaseCommands(QWidget *parent, RestoreHooks hooks);

    void backup();
    void restore();
    void restore98();
    void automaticBackup();
    void optimizeDB();
    void doTransform();

private:
    QWidget *m_parent;
    ObjectDataStore &m_store;
    RestoreHooks m_hooks;
};
