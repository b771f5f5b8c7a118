/*
 * Builds the calculator dialog around a DDPaint timeline of fixed size 590 by 230 and decides
 * where its dates start. In free mode, a row above the timeline holds the breeding females by name
 * and a calendar button. Choosing a name looks up the female's stock key and hands it to the
 * timeline, which lists her mating dates. In entry mode, the start is parsed from the given text
 * and put at the top of the timeline's date list. A help button placed on the timeline explains
 * the spans.
 */
#include "DeckDateDlg.h"

#include "CalendarDlg.h"
#include "Clock.h"
#include "DDPaint.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DeckDateDlg::DeckDateDlg(QWidget *parent, bool free, const QString &dateText)
    : QDialog(parent), m_free(free)
{
    setWindowTitle(free ? tr("Zuchtdaten und -termine kalkulieren...")
                        : fillTemplate(tr("Zuchttermine ausgehend vom Datum des Zusammensetzens %1..."), {dateText}));
    auto *layout = new QVBoxLayout(this);
    ObjectDataStore &store = ObjectDataStore::instance();

    if (free) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(tr("Weibchen:"), this));
        m_females = new QComboBox(this);
        m_females->setMinimumWidth(150);
        m_females->addItems(store.zuchtWeibchenList());
        row->addWidget(m_females);
        row->addSpacing(20);
        row->addWidget(new QLabel(tr("Datum des Zusammensetzens eingeben:"), this));
        auto *calendar = new QPushButton(this);
        calendar->setFixedSize(20, 20);
        calendar->setIcon(themeIcon("view-calendar", QStyle::SP_FileDialogDetailedView));
        calendar->setIconSize(QSize(16, 16));
        row->addWidget(calendar);
        row->addStretch(10);
        layout->addLayout(row);
        connect(calendar, &QPushButton::clicked, this, &DeckDateDlg::setDate);
        connect(m_females, &QComboBox::textActivated, this, &DeckDateDlg::setNewWeibchen);
    }

    m_paint = new DDPaint(this, free);
    // The timeline draws at fixed pixel offsets, so its size is fixed too; with a height of 230
    // its middle row is 115, where its date list sits.
    m_paint->setFixedSize(590, 230);
    layout->addWidget(m_paint);
    // The help button is a child of the timeline, in its top-left corner, clear of the drawn
    // boxes.
    auto *help = new QPushButton(m_paint);
    help->setGeometry(20, 20, 25, 25);
    help->setIcon(themeIcon("help-contents", QStyle::SP_MessageBoxQuestion));
    connect(help, &QPushButton::clicked, this, &DeckDateDlg::showHelp);

    layout->addWidget(DialogButtons::closeOnly(this));

    if (free) {
        // With a female listed, her dates start the timeline; with none, today's date is computed
        // without being added to the list.
        if (!m_females->currentText().isEmpty()) {
            m_paint->setWeibchen(store.stockNames().getStammIdByName(m_females->currentText()));
        } else {
            m_start = Clock::today();
            m_paint->setDeckDate(m_start, false);
        }
    } else {
        // A text not in dd.MM.yyyy form gives an invalid date, which is not inserted and leaves
        // the boxes empty.
        m_start = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
        m_paint->setDeckDate(m_start, true);
    }
}

void DeckDateDlg::setDate()
{
    // The calendar opens at the last start this dialog set; a cancelled choice changes nothing.
    CalendarDlg dialog(this, m_start, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_start = dialog.chosenDate();
    m_paint->setDeckDate(m_start, true);
}

void DeckDateDlg::setNewWeibchen(const QString &name)
{
    // An empty name, or one with no stock key, leaves the timeline as it is.
    if (name.isEmpty())
        return;
    const QString key = ObjectDataStore::instance().stockNames().getStammIdByName(name);
    if (!key.isEmpty())
        m_paint->setWeibchen(key);
}

void DeckDateDlg::showHelp()
{
    MessageBoxes::information(
        this, tr("Hilfe zu den Zuchtterminen..."),
        tr("<qt>Ausgehend vom Termin des Deckens werden folgende Daten errechnet:<p><ul><li><b>nächster "
           "Decktermin</b>: Zeitspanne die der Züchter bis zur nächsten Deckung mindestens offenhalten will</li>"
           "<li><b>Geburt</b>: der ungefähre Zeitpunkt der Niederkunft</li><li><b>Trennung</b>: das Datum, an dem "
           "die Jungtiere von der Mutter getrennt werden können</li><li><b>Abgabe</b>: der Termin, an dem "
           "frühestens die Abgabe der Jungtiere erfolgen sollte</li></ul></p><h2>Kann ich die Zeitspannen "
           "ändern?</h2>Die zugrundeliegenden Zeitspannen können den persönlichen Ansprüchen angepasst werden. Wenn "
           "Sie den Mauszeiger über die runden weißen Felder mit der Zahlenangabe führen, so wird aus dem Zeiger "
           "eine Hand. Klicken Sie bitte auf das Feld und es erscheint ein Fenster, in welchem die Zeitspanne "
           "geändert werden kann.</qt>"));
}

#include "moc_DeckDateDlg.cpp"
