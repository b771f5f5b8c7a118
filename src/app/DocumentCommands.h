#pragma once

class QWidget;

// The printed documents of the main window's menu.
namespace DocumentCommands {

// "Deckblatt": the cover sheet for the current stock animal; nothing without one.
void deckBlatt(QWidget *parent);

// "Stallkarten": the stable cards of the stock animals.
void stallkarten(QWidget *parent);

} // namespace DocumentCommands
