/*
 * Builds the start-up dialog shown after a run that did not end cleanly: a warning heading, a row
 * with a numbered list of three remedies beside their three buttons, a note, and a go-on button at
 * the bottom right. All four buttons share one QButtonGroup keyed by the Choice values. Its
 * idClicked signal reaches clicker(), which either stores the choice and accepts, or rejects for
 * going on.
 */
#include "SMessageBox.h"

#include "SupportAddress.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel *wrappingLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}
} // namespace

// The button group is a child of the dialog, so it is deleted with it.
SMessageBox::SMessageBox(QWidget *parent)
    : QDialog(parent)
    , m_buttons(new QButtonGroup(this))
{
    setWindowTitle(tr("Programm...Probleme?"));
    setMinimumWidth(650);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(wrappingLabel(
        tr("<qt><font color=red><h2>PROBLEM/KONFLIKT</h2></font><p><b>Hat sich Quiekbuch II bei Ihrer "
           "letzten Session unerwartet geschlossen?</b><br>Sofern das Programm nicht mehr startet, bieten "
           "sich hier zwei Vorgehensweisen an:<hr></qt>")));
    layout->addLayout(createChoiceRow());
    layout->addWidget(wrappingLabel(
        tr("<qt>Erscheint dieses Fenster zu Unrecht, klicken Sie bitte auf \"Einfach weiter\"!</qt>")));
    layout->addLayout(createGoOnRow());

    connect(m_buttons, &QButtonGroup::idClicked, this, &SMessageBox::clicker);
}

QLayout *SMessageBox::createChoiceRow()
{
    auto *row = new QHBoxLayout;
    // The list gets stretch 20 while the button column gets none, so the text takes the spare
    // width and the buttons keep their natural width.
    row->addWidget(wrappingLabel(
                       tr("<qt><ol><li>Lassen Sie eine Prüfung der Datenbank vornehmen, um kleinere "
                          "Indizierungs- und Speicherfehler zu beseitigen</li><li>falls 1. zu keinem "
                          "Erfolg führt, haben Sie die Möglichkeit eine Sicherungskopie der Datenbank zu "
                          "erstellen, die Sie zur erweiterten Diagnose an folgende E-Mail-Adresse schicken "
                          "können: <i>%1</i><br>Bitte beschreiben Sie, falls möglich, Ihre letzten Schritte "
                          "vor dem unerwarteten Programmende</li><li>Alternativ können Sie auch die letzte "
                          "als lauffähig bekannte Version der Datenbank wiederherstellen lassen</li></ol>"
                          "<br><hr></qt>")
                           .arg(SupportAddress)),
                   20);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(addButton(tr("1. &DB überprüfen"), CheckDatabase));
    buttons->addWidget(addButton(tr("2. &Sicherungskopie erstellen"), MakeBackup));
    buttons->addWidget(addButton(tr("3. &DB ersetzen durch Vorversion"), RestorePrevious));
    // The stretch below the three buttons keeps them at the top of the column, level with the
    // start of the list.
    buttons->addStretch(10);
    row->addLayout(buttons);
    return row;
}

QLayout *SMessageBox::createGoOnRow()
{
    auto *row = new QHBoxLayout;
    // The spare width is split 20 to 10, so the go-on button sits at the right and takes about a
    // third of it.
    row->addStretch(20);
    QPushButton *goOn = addButton(tr("&Einfach weiter"), GoOn);
    // As the default button with the focus, go-on is what Enter or Space picks, so a dialog shown
    // wrongly is left with one key.
    goOn->setDefault(true);
    goOn->setFocus();
    row->addWidget(goOn, 10);
    return row;
}

QPushButton *SMessageBox::addButton(const QString &text, int id)
{
    auto *button = new QPushButton(text);
    m_buttons->addButton(button, id);
    return button;
}

void SMessageBox::clicker(int id)
{
    // Going on rejects and leaves m_choice at its initial GoOn, so choice() reads 3 after a
    // rejection.
    if (id == GoOn) {
        reject();
        return;
    }
    // For example, clicking the backup button stores 1 and accepts, so the caller sees Accepted
    // and choice() == MakeBackup.
    m_choice = id;
    accept();
}

#include "moc_SMessageBox.cpp"
