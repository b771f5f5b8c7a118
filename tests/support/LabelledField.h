#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The line edit beside the label of that text in a grid row of the window;
// null (and a test failure) when no label has the text.
QLineEdit *lineEditBesideLabel(QWidget &window, const QString &label);
