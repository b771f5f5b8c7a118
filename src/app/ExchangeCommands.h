#pragma once

class MausMain;
class QWidget;

// The data exchange of the main window's menu.
namespace ExchangeCommands {

// "Daten exportieren": the export manager for the current stock animal.
void rmExport(QWidget *parent);
// "Daten importieren": asks for an exchange file and runs the import manager on
// it; an animal it imported completely becomes the window's current one.
void rmImport(MausMain &window);

} // namespace ExchangeCommands
