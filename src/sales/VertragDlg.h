#pragma once

#include <QDialog>

class VInputWidget;
class VVorschauWidget;

// The sales contract for one animal and one buyer: the live draft on the left,
// saving, PDF, printing and the sections' layout on the right. Nothing of a
// contract is stored in the database.
class VertragDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VertragDlg(QWidget *parent);

    VInputWidget *inputWidget() const { return m_input; }
    VVorschauWidget *previewWidget() const { return m_preview; }

public slots:
    void ok_pressed();
    // Returns false when nothing was written (cancelled, not overwritten, or failed).
    bool save();
    void saveAs();
    void print();

private:
    VInputWidget *m_input;
    VVorschauWidget *m_preview;
};
