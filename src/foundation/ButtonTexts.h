#pragma once

#include <QCoreApplication>
#include <QString>

// The German texts of the standard dialog buttons, kept once for every row,
// message box and progress window that shows them.
class ButtonTexts
{
    Q_DECLARE_TR_FUNCTIONS(ButtonTexts)

public:
    static QString ok() { return tr("&Übernehmen"); }
    static QString cancel() { return tr("&Abbrechen"); }
    static QString close() { return tr("&Schließen"); }
};
