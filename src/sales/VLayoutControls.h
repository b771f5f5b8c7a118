#pragma once

#include <QCoreApplication>
#include <QString>

class QBoxLayout;
class QComboBox;
class QSpinBox;
class QTextEdit;
class QWidget;

// The controls the contract's layout dialogs share.
class VLayoutControls
{
    Q_DECLARE_TR_FUNCTIONS(VLayoutControls)

public:
    // Every font family of the system. A stored family the system lacks (a
    // Windows font) is added and selected, so an unchanged accept keeps it; it
    // draws with a metric-compatible font. "1" names no family: the box shows
    // the default font the block is drawn with, and keeps "1" while it stays chosen.
    static QComboBox *fontBox(QWidget *parent, const QString &stored);
    // What the box stores: the family chosen, "1" for the default font.
    static QString storedFont(const QComboBox *box);
    // HTML font sizes 1 to 7.
    static QSpinBox *sizeBox(QWidget *parent, int value);
    // The font's row and the size's row, each its label, the box and a stretch.
    static void addFontRows(QBoxLayout *layout, QWidget *parent, QComboBox *font, QSpinBox *size);
    // The text's lines joined by "#%#", empty lines kept.
    static QString storedLines(const QTextEdit *edit);
    // A flag as stored: "1" ticked, "0" not.
    static QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
};
