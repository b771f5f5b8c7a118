#pragma once

class QWidget;

// The data exchange of the main window's menu.
namespace ExchangeCommands {

// "Daten exportieren": the export manager for the current stock animal.
void rmExport(QWidget *parent);

} // namespace ExchangeCommands
