#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace breeding {

// The right-aligned "&Übernehmen" / "&Schließen" row of the studbook dialogs.
// "&Schließen" rejects and is the default button with the focus; the caller
// connects "&Übernehmen".
struct AcceptCloseRow
{
    QHBoxLayout *layout = nullptr;
    QPushButton *accept = nullptr;
    QPushButton *close = nullptr;
};

AcceptCloseRow acceptCloseRow(QDialog *dialog);

} // namespace breeding
