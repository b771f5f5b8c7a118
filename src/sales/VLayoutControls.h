#pragma once

#include <QString>

class QComboBox;
class QSpinBox;
class QTextEdit;
class QWidget;

// The controls the contract's layout dialogs share.
class VLayoutControls
{
public:
    // Every font family of the system. A stored family the system lacks (a
    // Windows font, or "1" for the default font) is added and selected, so an
    // unchanged accept keeps it; it draws with a metric-compatible font.
    static QComboBox *fontBox(QWidget *parent, const QString &stored);
    // HTML font sizes 1 to 7.
    static QSpinBox *sizeBox(QWidget *parent, int value);
    // The text's lines joined by "#%#", empty lines kept.
    static QString storedLines(const QTextEdit *edit);
};
