#pragma once

#include "Door.h"

#include <QString>

class QWidget;

// Windows of higher libraries that the manager of foreign-bred animals opens
// for one animal: the pedigree print preview and the certificate of descent.
// The main window installs them; a button whose door is closed stays disabled.
class ForeignWindows
{
public:
    static Door<void(QWidget *parent, const QString &key)> pedigreeSheet;
    static Door<void(QWidget *parent, const QString &key)> certificate;
};
