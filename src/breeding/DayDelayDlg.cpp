/*
 * Builds a dialog that names the span being edited, chosen by its index, and offers the span's day
 * count in a spin box limited to 1 to 300. value() reads that box, so a caller takes the result
 * after exec() is accepted.
 */
#include "DayDelayDlg.h"
#include "DialogButtons.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

DayDelayDlg::DayDelayDlg(QWidget *parent, int index, int value)
    : QDialog(parent)
{
    setWindowTitle(tr("Zeitspanne anpassen..."));
    auto *layout = new QVBoxLayout(this);
    QString text;
    // Indexes follow DDPaint's Span order; any other index gets a text asking the user to close
    // the window.
    switch (index) {
    case 0: text = tr("Zeitspanne zwischen <b>Geburt</b> und nächstem <b>Decktermin</b>..."); break;
    case 1: text = tr("Zeitspanne zwischen <b>Decktermin</b> und <b>Geburt</b>..."); break;
    case 2: text = tr("Zeitspanne zwischen <b>Geburt</b> und <b>Trennung</b> von der Mutter..."); break;
    case 3: text = tr("Zeitspanne zwischen <b>Geburt</b> und <b>Abgabe</b>..."); break;
    default: text = tr("Inkorrektes internes Handling! Bitte Fenster schließen..."); break;
    }
    layout->addWidget(new QLabel(text, this));

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("...ungefähre Angabe in Tagen"), this));
    m_field = new QSpinBox(this);
    m_field->setRange(1, 300);
    m_field->setSingleStep(1);
    m_field->setValue(value);
    row->addWidget(m_field);
    layout->addLayout(row);

    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &DayDelayDlg::ok_pressed);
    layout->addWidget(buttons);

    // If an override cursor is set, the latest wait cursor is ended before the dialog shows.
    if (QApplication::overrideCursor())
        WaitCursor::endLatest();
}

int DayDelayDlg::value() const { return m_field->value(); }

void DayDelayDlg::ok_pressed()
{
    if (value() >= 1)
        accept();
}

#include "moc_DayDelayDlg.cpp"
