#pragma once

#include "KeptValue.h"

#include <QSpinBox>

// A spin box for a number kept as text in a table. The stored text is shown
// whole: a whole number outside the range widens the range, any other text
// (decimals, words) stands as stored one step below the range's minimum, which
// the box shows as that text alone. Until the user changes the value the stored
// text is what goes back to the table.
class StoredSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

    // An empty text shows the value the box holds, clamped as ever, and is kept.
    void setStored(const QString &stored);
    // The stored text while the value is the one it was shown with, else the value.
    QString written() const;
    bool isChanged() const;
    // The whole number the shown text begins with; value() for a changed box.
    int number() const;

private:
    bool showsStoredText() const;

    KeptValue m_kept;
    bool m_storedText = false;
    int m_storedNumber = 0;
};
