#include "NZInput.h"

#include "DateEdit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "NOTIZ_.h"
#include "NotizBooks.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreCalendar.h"
#include "ThemeIcon.h"
#include "WriteCheck.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int NZInputFieldLength = 80;
}

NZInput::NZInput(QWidget *parent, int book, const QString &title) : QDialog(parent), m_book(book), m_oldTitle(title)
{
    setWindowTitle(title.isEmpty() ? tr("Neuer Eintrag...") : tr("Eintrag bearbeiten..."));
    setMinimumWidth(450);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(NotizBooks::titleLabel(book), this), 0, 0);
    m_titleField = new QLineEdit(this);
    m_titleField->setMinimumWidth(200);
    m_titleField->setMaxLength(NZInputFieldLength);
    grid->addWidget(m_titleField, 0, 1, 1, 4);
    grid->addWidget(new QLabel(NotizBooks::shortLabel(book), this), 1, 0);
    m_shortField = new QLineEdit(this);
    m_shortField->setMinimumWidth(200);
    m_shortField->setMaxLength(NZInputFieldLength);
    grid->addWidget(m_shortField, 1, 1, 1, 3);
    m_help = new QPushButton(this);
    m_help->setFixedSize(24, 24);
    m_help->setIcon(themeIcon("help-contextual", QStyle::SP_MessageBoxQuestion));
    m_help->setIconSize(QSize(20, 20));
    m_help->setVisible(book == NotizBooks::Medicine);
    connect(m_help, &QPushButton::clicked, this, &NZInput::helpMe);
    grid->addWidget(m_help, 1, 4);
    grid->addWidget(new QLabel(tr("Datum:"), this), 3, 0);
    m_date = new DateEdit(this, 0, false);
    grid->addWidget(m_date, 3, 1);
    grid->addWidget(new QLabel(tr("Beschreibung:"), this), 4, 0);
    m_description = new QTextEdit(this);
    m_description->setMinimumSize(300, 300);
    grid->addWidget(m_description, 5, 0, 1, 5);
    grid->setColumnStretch(3, 100);

    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addButton(tr("&OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &NZInput::ok_pressed);
    buttons->addCancel();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    if (!title.isEmpty()) {
        const NOTIZ_ note = ObjectDataStore::instance().calendar().getNotiz(title);
        m_titleField->setText(note.chapter);
        m_shortField->setText(note.small);
        m_description->setHtml(note.bem);
        m_date->setDateText(note.dateText);
    }
}

QString NZInput::shortText() const { return m_shortField->text(); }

void NZInput::helpMe()
{
    MessageBoxes::information(this, tr("Spezialfall: Medikamente!"),
                              tr("ACHTUNG: Der Eintrag in der Medikationszeile wird in der Krankenakte innerhalb "
                                 "der Konditons-Ansicht\nals Auswahl zur Verfügung gestellt!\nGestalten Sie Ihre "
                                 "Eingabe am besten gleich so, daß sie Ihren Vorgaben am ehesten entspricht."));
}

bool NZInput::checkInput()
{
    if (!StorableText::check(this))
        return false;
    MandatoryFields required(this);
    required.require(m_titleField,
                     {.title = tr("Kein Titel"), .text = tr("Sie müssen diesem Eintrag einen Titel zuordnen!")});
    if (!required.confirm())
        return false;
    const QString title = m_titleField->text();
    if (!m_date->acceptTyped())
        return false;
    if (m_description->toPlainText().trimmed().isEmpty() &&
        MessageBoxes::question(this, tr("Kein Inhalt"),
                               tr("Diesem Titel wurde keine Beschreibung zugeordnet.<br>Ist das beabsichtigt?"),
                               {tr("&Ja"), tr("&Nein")}, 0) != 0)
        return false;
    if (title != m_oldTitle && !ObjectDataStore::instance().calendar().getNotizId(title).isEmpty()) {
        MessageBoxes::information(this, tr("Doppelt..."),
                                  tr("Dieser Titel existiert bereits!\nBitte wählen Sie einen neuen Titel!"));
        return false;
    }
    return true;
}

void NZInput::ok_pressed()
{
    if (checkInput())
        save();
}

void NZInput::save()
{
    NOTIZ_ note;
    note.bem = m_description->toHtml();
    note.book = QString::number(m_book);
    note.chapter = m_titleField->text();
    note.small = m_shortField->text();
    note.dateText = m_date->dateText();
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    if (m_oldTitle.isEmpty())
        store.calendar().addNotiz(note);
    else
        store.calendar().modNotiz(m_oldTitle, note);
    if (!check.ok())
        return;
    m_title = note.chapter;
    accept();
}

// The title bar's close stores like "&OK"; a note the checks refuse is dropped,
// one whose write failed keeps the dialog open with its input.
void NZInput::closeEvent(QCloseEvent *event)
{
    if (result() == QDialog::Accepted || !isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    if (!checkInput()) {
        QDialog::closeEvent(event);
        return;
    }
    save();
    if (result() != QDialog::Accepted)
        event->ignore();
}
