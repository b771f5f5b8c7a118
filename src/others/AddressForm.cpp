/*
 * Builds the editing widgets for an address inside a given QDialog and moves values between them
 * and ADRESSE_ or HERKUNFT_ records. The constructor creates the designation field, the framed
 * panel from buildPanel and the buttons. It then registers every widget with m_fields and takes a
 * first snapshot with keep(). fill() writes a record into the widgets and snapshots again.
 * collect() copies back only the fields for which m_fields.edited returns a non-null string. The
 * kennel-name field exists only when Options asks for it, and every use of clan checks it for
 * null.
 */
#include "AddressForm.h"

#include "ADRESSE_.h"
#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "StoreColumns.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>
#include <vector>

AddressForm::AddressForm(QDialog *dialog, const Options &options) : m_table(options.table)
{
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Kurzbezeichnung:"), dialog));
    bez = field("designation", col::BEZ, dialog);
    bez->setMinimumWidth(200);
    top->addWidget(bez);
    top->addStretch();

    buttons = DialogButtons::okClose(dialog);
    buttons->ok()->setToolTip(options.okTip);

    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addWidget(buildPanel(dialog, options), 1);
    layout->addWidget(buttons);
    // This must run after buildPanel, because it reads the widget pointers buildPanel sets; before
    // that call they are all null.
    addKeptFields();
    // The snapshot of the empty form means that a collect without any fill still copies only what
    // the user typed.
    m_fields.keep();
}

void AddressForm::addKeptFields()
{
    // The designation as it is checked and stored.
    m_fields.add(bez, [this] { return bez->text().trimmed(); });
    m_fields.add(anrede);
    for (const QLineEdit *line : {vorname, nachname, strasse, plz, ort, teld, telp, fax, mail, http})
        m_fields.add(line);
    m_fields.add(bem);
    // clan is null unless Options.kennelName was set, so it is registered only when it was made.
    if (clan)
        m_fields.add(clan);
}

QLineEdit *AddressForm::field(const char *name, const QString &column, QWidget *parent) const
{
    // The edit is parented to the given widget, so Qt deletes it together with the dialog.
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (column.isEmpty()) // any length: a text too long for its column goes into the address memos
        ColumnLimit::text(edit, store::TableId::AddressAdd, col::ADDR);
    else
        ColumnLimit::text(edit, m_table, column);
    return edit;
}

// The widgets are made in the order the tab key visits them.
QWidget *AddressForm::buildPanel(QDialog *dialog, const Options &options)
{
    auto *frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setPalette(QPalette(options.background));
    frame->setAutoFillBackground(true);
    auto *grid = new QGridLayout(frame);

    anrede = new QComboBox(frame);
    anrede->setObjectName(QStringLiteral("salutation"));
    anrede->setEditable(true);
    anrede->addItems({QStringLiteral("Mrs"), QStringLiteral("Mr"), QStringLiteral("Ms"), QStringLiteral("Company")});
    // Clears the text that the editable combo would otherwise show for its first item, "Mrs", so
    // the salutation starts empty.
    anrede->setEditText(QString());
    ColumnLimit::text(anrede, m_table, col::ANREDE);
    vorname = field("firstName", col::VORNAME, frame);
    vorname->setMinimumWidth(150);
    nachname = field("lastName", col::NACHNAME, frame);
    strasse = field("street", col::STRASSE, frame);
    plz = new QLineEdit(frame);
    plz->setObjectName(QStringLiteral("postcode"));
    // The postcode is limited by ColumnLimit::postcode against PLZ instead of the plain text limit
    // that field() applies.
    ColumnLimit::postcode(plz, m_table, col::PLZ);
    plz->setMaximumWidth(60);
    ort = field("town", col::ORT, frame);
    QFont bold = frame->font();
    bold.setBold(true);
    if (options.kennelName) {
        clan = field("kennelName", col::CLAN, frame);
        clan->setFont(bold);
    }
    teld = field("officePhone", col::TELD, frame);
    teld->setMinimumWidth(160);
    telp = field("privatePhone", col::TELP, frame);
    fax = field("fax", col::FAX, frame);
    // With webInMemos the empty column sends mail and web through field()'s memo branch, limited
    // by the ADDR column of the AddressAdd table instead of their own columns.
    mail = field("mail", options.webInMemos ? QString() : col::MAIL, frame);
    http = field("http", options.webInMemos ? QString() : col::HTTP, frame);
    bem = new QTextEdit(frame);
    bem->setObjectName(QStringLiteral("remarks"));
    bem->setAcceptRichText(false);

    const QList<QPair<QString, QWidget *>> left{{tr("Anrede:"), anrede},     {tr("Vorname:"), vorname},
                                                {tr("Nachname:"), nachname}, {tr("Straße:"), strasse},
                                                {tr("PLZ:"), plz},           {tr("Ort:"), ort}};
    const QList<QPair<QString, QWidget *>> right{{tr("Tel.(d):"), teld}, {tr("Tel.(p):"), telp},
                                                 {tr("Fax.:"), fax},     {tr("E-Mail:"), mail},
                                                 {tr("Http:"), http}};
    for (int row = 0; row < left.size(); ++row) {
        grid->addWidget(new QLabel(left[row].first, frame), row, 0);
        // Row 4 holds the postcode; the left alignment keeps its 60-pixel-wide box at the left
        // edge of its cell.
        grid->addWidget(left[row].second, row, 1, row == 4 ? Qt::AlignLeft : Qt::Alignment());
    }
    for (int row = 0; row < right.size(); ++row) {
        grid->addWidget(new QLabel(right[row].first, frame), row, 2);
        grid->addWidget(right[row].second, row, 3);
    }
    // The six left rows fill rows 0 to 5, so the first free row is 6. With a kennel name that row
    // takes it and the remarks move to row 7.
    int remarksRow = 6;
    if (clan) {
        auto *label = new QLabel(tr("Zuchtname:"), frame);
        label->setFont(bold);
        grid->addWidget(label, remarksRow, 0);
        grid->addWidget(clan, remarksRow, 1);
        ++remarksRow;
    }
    grid->addWidget(new QLabel(tr("Bemerkungen:"), frame), remarksRow, 0, Qt::AlignTop);
    // Without the kennel name the remarks reach down into the stretching row.
    grid->addWidget(bem, remarksRow, 1, clan ? 1 : 2, 3);
    // Only the field columns 1 and 3 share the extra width; the label columns 0 and 2 keep their
    // natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Row 7 always belongs to the remarks. Without clan they span rows 6 and 7; with clan they sit
    // in row 7 alone.
    grid->setRowStretch(7, 1);
    return frame;
}

// Writes the fields both record types share; the HERKUNFT_ overload of fill sets the kennel name
// itself.
template <typename Record> void AddressForm::fillFields(const Record &record)
{
    anrede->setEditText(record.anrede);
    vorname->setText(record.vorname);
    nachname->setText(record.nachname);
    strasse->setText(record.strasse);
    plz->setText(record.plz);
    ort->setText(record.ort);
    teld->setText(record.teld);
    telp->setText(record.telp);
    fax->setText(record.fax);
    mail->setText(record.mail);
    http->setText(record.http);
    bem->setPlainText(record.bem);
}

template <typename Record> void AddressForm::collectFields(Record &record) const
{
    // Each pair joins a record member to its widget, so that one loop handles every field by
    // pointer-to-member.
    std::vector<std::pair<QString Record::*, const QObject *>> fields{
        {&Record::bez, bez}, {&Record::anrede, anrede}, {&Record::vorname, vorname},
        {&Record::nachname, nachname}, {&Record::strasse, strasse}, {&Record::plz, plz},
        {&Record::ort, ort}, {&Record::telp, telp}, {&Record::teld, teld},
        {&Record::fax, fax}, {&Record::mail, mail}, {&Record::http, http}, {&Record::bem, bem}};
    // The requires-expression compiles this branch only for record types that have a clan member;
    // for the others the clan widget is never read.
    if constexpr (requires { record.clan; }) {
        if (clan)
            fields.emplace_back(&Record::clan, clan);
    }
    for (const auto &[member, field] : fields) {
        const QString edited = m_fields.edited(field);
        // A null result leaves the member as it was. A field the user emptied gives an empty but
        // non-null string and does overwrite it.
        if (!edited.isNull())
            record.*member = edited;
    }
}

void AddressForm::fill(const ADRESSE_ &address)
{
    fillFields(address);
    // Snapshotting after the fill makes the filled values, not the empty form, the baseline that
    // edited() compares against.
    m_fields.keep();
}

void AddressForm::fill(const HERKUNFT_ &origin)
{
    fillFields(origin);
    // clan exists only with the kennel-name option.
    if (clan)
        clan->setText(origin.clan);
    m_fields.keep();
}

void AddressForm::collect(ADRESSE_ &address) const { collectFields(address); }

void AddressForm::collect(HERKUNFT_ &origin) const { collectFields(origin); }
