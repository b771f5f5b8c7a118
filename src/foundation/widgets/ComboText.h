#pragma once

class QComboBox;
class QString;

// Selects the item of exactly this text (case counts), adding it as the last
// item first when the box has none: a stored name the list no longer offers
// still shows as it was stored.
void selectOrAddText(QComboBox *box, const QString &text);
