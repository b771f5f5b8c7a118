/*
 * Edits one buyer's request for an animal. The constructor builds a buyer row, two dates and a
 * framed wish section, and with a stored ID fills them through load(). load() keeps, beside each
 * field, both the stored value and what the field showed, so nachfrage() can rebuild the request
 * from the fields while taking over only what the user changed. ok_pressed() checks the dates, the
 * texts and the buyer in that order and compares the result with the stored request; it then
 * accepts without writing, adds a new request or modifies the stored one. newAbnehmer() lets a
 * buyer be created on the spot and selects it.
 */
#include "AntragsDlg.h"

#include "ADlg.h"
#include "AppFonts.h"
#include "ColumnLimit.h"
#include "ComboText.h"
#include "DateCheck.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreSales.h"
#include "ThemeIcon.h"
#include "WriteCheck.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Line edit for one wish column, bounded by ColumnLimit to that column of the Will table so the
// typed text fits what the store keeps.
QLineEdit *wishField(QWidget *parent, const QString &field)
{
    auto *edit = new QLineEdit(parent);
    ColumnLimit::text(edit, store::TableId::Will, field);
    return edit;
}

} // namespace

AntragsDlg::AntragsDlg(QWidget *parent, const QString &requestId) : QDialog(parent), m_id(requestId)
{
    setWindowTitle(tr("Anfrage f. ein Tier..."));
    auto *layout = new QVBoxLayout(this);

    auto *grid = new QGridLayout;
    m_buyer = new QComboBox(this);
    // The box offers only stored buyer names and no blank entry, so the first buyer is preselected
    // whenever one exists; with none stored the box stays empty and ok_pressed stops at the
    // mandatory check.
    m_buyer->addItems(ObjectDataStore::instance().addresses().getAbnehmerNames());
    auto *add = new QPushButton(this);
    add->setFixedSize(22, 22);
    add->setIcon(themeIcon("contact-new", QStyle::SP_FileDialogNewFolder));
    add->setToolTip(tr("Neuen Abnehmer anlegen"));
    connect(add, &QPushButton::clicked, this, &AntragsDlg::newAbnehmer);
    m_made = new DateEdit(this);
    m_deadline = new DateEdit(this);
    grid->addWidget(new QLabel(tr("Abnehmer:"), this), 0, 0);
    grid->addWidget(m_buyer, 0, 1, 1, 2);
    grid->addWidget(add, 0, 3);
    grid->addWidget(new QLabel(tr("Anfrage vom:"), this), 1, 0);
    grid->addWidget(m_made, 1, 1);
    grid->addWidget(new QLabel(tr("\"Lieferfrist\":"), this), 2, 0);
    grid->addWidget(m_deadline, 2, 1);
    // Column 2 takes the spare width, so the date edits stay narrow while the buyer box spans into
    // the stretch.
    grid->setColumnStretch(2, 10);
    layout->addLayout(grid);
    layout->addWidget(buildWish());

    auto *buttons = DialogButtons::okCancel(this);
    buttons->ok()->setDefault(true);
    buttons->onOk(this, &AntragsDlg::ok_pressed);
    layout->addWidget(buttons);

    // Loading runs last, after buildWish has created the wish fields it fills; a null ID leaves
    // the defaults for a new request.
    if (!m_id.isNull())
        load();
}

QWidget *AntragsDlg::buildWish()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    auto *grid = new QGridLayout(frame);
    auto *title = new QLabel(tr("Wunschtier:"), frame);
    title->setFont(boldFontSized(14));
    m_sex = new QComboBox(frame);
    m_sex->addItems({tr("weiblich"), tr("männlich"), tr("Kastrat"), tr("egal")});
    // Index 3 is "egal"; together with the "egal" texts below, these are the values a new request
    // is saved with when left alone.
    m_sex->setCurrentIndex(3);
    m_colour = wishField(frame, col::COLOR);
    m_colour->setText(tr("egal"));
    m_code = wishField(frame, col::CODE);
    m_code->setText(tr("egal"));
    auto *hint = new QLabel(
        tr("<html><b>Hinweise</b>:<p><ol><li>In die Eingabezeile für Rasse/Farbschlag genügt es einen "
           "Namensbestandteil einzugeben:<br>z. B. <b>Lilac</b> ...Als Treffer werden dann alle Abgabetiere "
           "gewertet, in deren Rasse/Farbbezeichnung \"Lilac\" als Bestandteil vorhanden ist...z. B. <font "
           "color=#0000FF>Glatthaar, <b>Lilac</b>-Gold</font> oder <font color=#0000FF>Rex, <b>Lilac</b></font></li>"
           "<li>Gencode-Eingabe: Bitte geben Sie hier die gewünschten einzelnen <b>Loci</b> ein, getrennt durch "
           "<b>Kommata</b>...z. B. <font color=#0000FF>Cc[h], bb, Rxrx</font></li></ol></html>"),
        frame);
    hint->setWordWrap(true);
    grid->addWidget(title, 1, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(tr("Geschlecht:"), frame), 2, 0);
    grid->addWidget(m_sex, 2, 1);
    grid->addWidget(new QLabel(tr("Rasse/Farbschlag:"), frame), 3, 0);
    grid->addWidget(m_colour, 3, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Gencode-Fragmente:"), frame), 4, 0);
    grid->addWidget(m_code, 4, 1, 1, 2);
    grid->addWidget(hint, 5, 0, 1, 3);
    return frame;
}

void AntragsDlg::load()
{
    // The whole stored request is kept so nachfrage() can start from it and keep the fields this
    // dialog does not show.
    m_loaded = ObjectDataStore::instance().sales().getNachfrage(m_id);
    const NACHFRAGE_ &request = m_loaded;
    m_made->setDateText(request.madeText);
    m_deadline->setDateText(request.deadlineText);
    const QString sex = request.sex.trimmed();
    const QChar first = sex.isEmpty() ? QChar() : sex.front();
    // The sex is matched by its first letter: "weiblich" gives 0, "männlich" 1 and "Kastrat" 2,
    // while an empty value, "egal" or "no matter" give 3; any other word, such as "female", is
    // added to the box as stored.
    const bool anySex = sex.isEmpty() || sex == tr("egal") || sex == QLatin1String("no matter");
    if (first == QLatin1Char('w') || first == QLatin1Char('m') || first == QLatin1Char('K') || anySex)
        m_sex->setCurrentIndex(first == QLatin1Char('w') ? 0 : first == QLatin1Char('m') ? 1 : first == QLatin1Char('K') ? 2 : 3);
    else
        selectOrAddText(m_sex, sex); // a word the box does not offer shows as stored
    m_colour->setText(request.colour);
    m_code->setText(request.code);
    // The buyer is shown by its simplified name, which selectOrAddText adds to the box if the list
    // lacks it.
    const QString designation = ObjectDataStore::instance().addresses().getAbnehmerName(request.buyer).simplified();
    selectOrAddText(m_buyer, designation);
    // These are recorded after every field is filled, so each pair holds the stored value and the
    // text the field ended up showing; the two can differ, for instance for a sex mapped to a box
    // entry.
    m_shownBuyer = KeptValue(request.buyer, m_buyer->currentText());
    m_shownSex = KeptValue(request.sex, m_sex->currentText());
    m_shownColour = KeptValue(request.colour, m_colour->text());
    m_shownCode = KeptValue(request.code, m_code->text());
    m_shownDeadline = KeptValue(request.deadlineText, m_deadline->dateText());
    m_shownMade = KeptValue(request.madeText, m_made->dateText());
}

NACHFRAGE_ AntragsDlg::nachfrage() const
{
    // A new request takes every field; a stored one only what the user changed.
    const bool isNew = m_id.isNull();
    const auto taken = [isNew](const KeptValue &shown, const QString &now) {
        return isNew ? now : shown.written(now);
    };
    // A stored request starts from m_loaded so that fields outside this dialog pass through
    // unchanged.
    NACHFRAGE_ request = isNew ? NACHFRAGE_() : m_loaded;
    request.id = m_id;
    // The buyer is looked up by name only when its text changed, so an unchanged stored buyer
    // keeps its ID without a lookup by name.
    if (isNew || m_shownBuyer.changed(m_buyer->currentText()))
        request.buyer = ObjectDataStore::instance().addresses().getAbnehmerIdByName(m_buyer->currentText());
    request.colour = taken(m_shownColour, m_colour->text());
    request.code = taken(m_shownCode, m_code->text());
    request.sex = taken(m_shownSex, m_sex->currentText());
    // Text and date move together; an emptied date field gives a null QDate.
    if (isNew || m_shownDeadline.changed(m_deadline->dateText())) {
        request.deadlineText = m_deadline->dateText();
        request.deadline = request.deadlineText.isEmpty() ? QDate() : m_deadline->date();
    }
    if (isNew || m_shownMade.changed(m_made->dateText())) {
        request.madeText = m_made->dateText();
        request.made = request.madeText.isEmpty() ? QDate() : m_made->date();
    }
    request.status = QString(); // null: a changed request keeps its link
    return request;
}

bool AntragsDlg::checkDate(DateEdit *field, const QString &text)
{
    // An empty date is allowed. A filled one must pass DateCheck; otherwise the warning fills %1
    // in text with the configured date format and focus goes to the field.
    const QString date = field->dateText();
    if (date.isEmpty() || DateCheck(date).valid)
        return true;
    MessageBoxes::warning(this, tr("Ouupss..."),
                          text.arg(QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1())));
    field->setFocus();
    return false;
}

void AntragsDlg::ok_pressed()
{
    // The shared tail carries the %1 that checkDate fills with the date format.
    const QString tail = tr("<br>Das kann für das Datum selbst oder dessen Format gelten.<br>Es wird folgendes "
                            "Format erwartet:<br><p>%1</p><br><p>Bitte verbessern Sie Ihre Eingabe!");
    // The deadline is checked before the request date, so when both are wrong the deadline is
    // reported and the request date is not checked on this press.
    if (!checkDate(m_deadline, tr("Das Datum der \"Frist\" ist inkorrekt?!") + tail) ||
        !checkDate(m_made, tr("Das Nachfragedatum ist inkorrekt?!") + tail))
        return;
    if (!StorableText::check(this))
        return;
    // A request belongs to a buyer: without one in the box (none stored yet) nothing is written.
    // The box takes no typing, so the message points at the button that makes a buyer.
    MandatoryFields required(this);
    required.require(m_buyer, {QMessageBox::Information, tr("Abnehmer..."),
                               tr("Für diese Anfrage ist noch kein Abnehmer gewählt!\n\nLegen Sie den Abnehmer mit "
                                  "dem Knopf \"+\" rechts neben der Abnehmerliste an (\"Neuen Abnehmer anlegen\").")});
    if (!required.confirm())
        return;
    NACHFRAGE_ request = nachfrage();
    // The status is cleared on the stored copy just as nachfrage() clears it on the result, so the
    // comparison ignores the status.
    NACHFRAGE_ unchanged = m_loaded;
    unchanged.status = QString();
    if (!m_id.isNull() && request == unchanged)
        return accept(); // nothing changed: nothing to write
    ObjectDataStore &store = ObjectDataStore::instance();
    // A write that failed has been told by the store: the dialog stays with the input.
    const WriteCheck check(store);
    if (m_id.isNull()) {
        // A new request is written with an empty, not null, status; a null ID coming back from the
        // store counts as a failed add.
        request.status = QStringLiteral("");
        const QString id = store.sales().addNachfrage(request);
        if (!check.ok() || id.isNull())
            return;
        // The ID is kept so that nachfrage() returns it after the dialog is accepted.
        m_id = id.simplified();
    } else {
        store.sales().modNachfrage(m_id, request);
        if (!check.ok())
            return;
    }
    accept();
}

void AntragsDlg::newAbnehmer()
{
    // An empty designation means no buyer was created, and the box is left as it was.
    const QString designation = ADlg::enterNew(this);
    if (designation.isEmpty())
        return;
    // The new name goes to the top and is selected; nachfrage() later turns it into an ID by name.
    m_buyer->insertItem(0, designation);
    m_buyer->setCurrentIndex(0);
}

#include "moc_AntragsDlg.cpp"
