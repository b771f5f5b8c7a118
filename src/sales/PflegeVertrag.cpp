/*
 * Builds the care-contract form for a guest animal and keeps its general contract text. The
 * constructor creates the text fields, the two one-row tables, the dates and the fee field, and
 * lays them out in an owner half and a keeper half. When a guest ID is given it fills them from
 * that guest's stored data, and in every case it then loads the general text. Buttons add a row to
 * both tables, replace the owner from an address list, or save the general text to a file in the
 * program's base folder; loading falls back to a built-in text when that file can't be read.
 */
#include "PflegeVertrag.h"

#include "AppPaths.h"
#include "COLORDATA_.h"
#include "DateEdit.h"
#include "FREMDTIER_.h"
#include "HerkListDlg.h"
#include "IconButton.h"
#include "LegacyText.h"
#include "MessageBoxes.h"
#include "MoneyAmount.h"
#include "NOTTIERDATEN_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StringTables.h"
#include "ThemeIcon.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Every table starts with exactly one row and one column per title, so prefill has row 0 to write
// into and a form without a guest still offers one blank line.
QTableWidget *pflegeTable(QWidget *parent, const QStringList &titles)
{
    auto *table = new QTableWidget(1, int(titles.size()), parent);
    table->setHorizontalHeaderLabels(titles);
    return table;
}

} // namespace

PflegeVertrag::PflegeVertrag(QWidget *parent, const QString &guestId) : QWidget(parent)
{
    // Rich text is switched off on all four text fields, so pasted formatting is dropped and
    // toPlainText holds everything they show.
    m_owner = new QTextEdit(this);
    m_owner->setObjectName(QStringLiteral("owner"));
    m_owner->setFixedHeight(80);
    m_owner->setAcceptRichText(false);
    m_keeper = new QTextEdit(this);
    m_keeper->setObjectName(QStringLiteral("keeper"));
    m_keeper->setFixedHeight(80);
    m_keeper->setAcceptRichText(false);
    m_accessories = new QTextEdit(this);
    m_accessories->setObjectName(QStringLiteral("accessories"));
    m_accessories->setAcceptRichText(false);
    m_general = new QTextEdit(this);
    m_general->setObjectName(QStringLiteral("general"));
    m_general->setAcceptRichText(false);
    m_animals = pflegeTable(this, {tr("Name"), tr("Geschlecht"), tr("Rasse/Farbe")});
    m_animals->setObjectName(QStringLiteral("animals"));
    m_care = pflegeTable(this, {tr("Medikation"), tr("Hinweise")});
    m_care->setObjectName(QStringLiteral("care"));
    m_start = new DateEdit(this);
    m_start->setObjectName(QStringLiteral("start"));
    m_end = new DateEdit(this);
    m_end->setObjectName(QStringLiteral("end"));
    m_fee = new QLineEdit(this);
    m_fee->setObjectName(QStringLiteral("fee"));
    m_fee->setAlignment(Qt::AlignRight);

    auto *ownerButton = IconButton::push(this, themeIcon("im-user", QStyle::SP_DirHomeIcon), 0,
                                         tr("Wählen Sie einen anderen Halter\naus der Adressliste \"Herkunft\" oder "
                                            "\"Abnehmer\"  aus"),
                                         25);
    auto *rowButton = IconButton::push(this, themeIcon("list-add", QStyle::SP_FileDialogNewFolder), 0,
                                       tr("Fügt eine neue Reihe zur Eingabe\neines weiteren Tiers ein"), 25);
    auto *saveButton = IconButton::push(this, themeIcon("document-save", QStyle::SP_DialogSaveButton), 0,
                                        tr("Speichert den allgemeinen Vertragstext!\nPassen Sie den Text Ihren "
                                           "Bedürfnissen/Vorstellungen an"),
                                        25);
    connect(ownerButton, &QPushButton::clicked, this, &PflegeVertrag::addHalter);
    connect(rowButton, &QPushButton::clicked, this, &PflegeVertrag::addARow);
    connect(saveButton, &QPushButton::clicked, this, &PflegeVertrag::saveCommon);

    // Columns 0 to 3 hold the owner's side and 5 to 8 the keeper's side; column 4 stays empty as
    // the gap between them, and rows 0 to 8 run from the title to the two free-text fields.
    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    grid->addWidget(new QLabel(tr("<h2><center>Pflegevertrag</center></h2><hr>"), this), 0, 0, 1, 8);
    auto *ownerLabel = new QLabel(tr("Dieser Pflegevertrag wird geschlossen zwischen dem Besitzer des Tieres:"), this);
    ownerLabel->setWordWrap(true);
    grid->addWidget(ownerLabel, 1, 0, 1, 3);
    grid->addWidget(ownerButton, 1, 3, Qt::AlignTop);
    grid->addWidget(new QLabel(tr("und dem Pfleger/Betreuer:"), this), 1, 5, 1, 4);
    grid->addWidget(m_owner, 2, 0, 1, 4);
    grid->addWidget(m_keeper, 2, 5, 1, 4);
    grid->addWidget(new QLabel(tr("Der Pflegevertrag umfasst folgende Tiere:"), this), 3, 0, 1, 3);
    grid->addWidget(rowButton, 3, 3, Qt::AlignTop);
    auto *careLabel = new QLabel(
        tr("Pflegehinweise/Medikation für die einzelnen Tiere (Zuordnung nach Tiernummerierung):"), this);
    careLabel->setWordWrap(true);
    grid->addWidget(careLabel, 3, 5, 1, 4);
    grid->addWidget(m_animals, 4, 0, 1, 4);
    grid->addWidget(m_care, 4, 5, 1, 4);
    auto *period = new QGridLayout;
    period->addWidget(new QLabel(tr("Der Betreuungszeitraum  beginnt am"), this), 0, 0);
    period->addWidget(m_start, 0, 1);
    period->addWidget(new QLabel(tr("und endet am"), this), 0, 3);
    period->addWidget(m_end, 0, 4);
    period->addWidget(new QLabel(tr("Das Entgelt beträgt"), this), 1, 0);
    period->addWidget(m_fee, 1, 1);
    // The fee label's unit comes from the currency setting, read once here, so a later change of
    // that setting shows only in a newly built form.
    period->addWidget(
        new QLabel(tr("%1/Tag.").arg(ProgramSettings::instance().readString(SettingId::Curry)), this), 1, 2);
    period->setColumnStretch(5, 20);
    grid->addLayout(period, 5, 0, 2, 8);
    grid->addWidget(new QLabel(tr("Folgendes Zubehör/Futter wurde mitgegeben:"), this), 7, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Allgemeiner Vertragstext:"), this), 7, 5, 1, 3);
    grid->addWidget(saveButton, 7, 8, Qt::AlignTop);
    grid->addWidget(m_accessories, 8, 0, 1, 4);
    grid->addWidget(m_general, 8, 5, 1, 4);
    // The owner's and the keeper's halves share the width alike, so that the
    // right one keeps its border and the care table its two columns in the window.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(5, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);

    // An empty guest ID leaves every field blank apart from the general text, which is loaded in
    // both cases and only after prefill.
    if (!guestId.isEmpty())
        prefill(guestId);
    m_general->setPlainText(loadCommonText());
}

// The owner is the guest's CODE origin, not its breeder (CLAN); the keeper is the origin that stands for
// the own breeding.
void PflegeVertrag::prefill(const QString &guestId)
{
    // The guest, its stay and its colour data are all read by the same ID; the form only copies
    // their fields and keeps no link to them.
    ObjectDataStore &store = ObjectDataStore::instance();
    const FREMDTIER_ guest = store.foreign().getNottier(guestId);
    const NOTTIERDATEN_ stay = store.foreign().getNottierDaten(guestId);
    const COLORDATA_ colour = store.foreign().getNottierColor(guestId);
    m_start->setDateText(stay.fromText);
    m_end->setDateText(stay.untilText);
    m_fee->setText(MoneyAmount::shown(stay.pricePerDay));
    // The emergency phone is appended on its own line after the origin's address text, so it shows
    // even when that address text is empty.
    m_owner->setPlainText(store.addresses().getHerkunftAddressText(guest.code.trimmed(), false) + tr("\nNotfall-Telefonnummer: ") +
                          stay.emergencyPhone);
    // The keeper's address is found in two steps: first the origin ID registered under the
    // MyBreeding name, trimmed, then that origin's address text.
    m_keeper->setPlainText(store.addresses().getHerkunftAddressText(store.addresses().getHerkunftIdByName(MyBreeding).trimmed(), false));
    m_accessories->setPlainText(colour.zub);
    // Only row 0 is filled, since one guest record describes one animal; any further animals need
    // rows added by hand.
    m_animals->setItem(0, 0, new QTableWidgetItem(guest.name));
    m_animals->setItem(0, 1, new QTableWidgetItem(guest.sex));
    m_animals->setItem(0, 2, new QTableWidgetItem(colour.namesText));
    m_animals->setColumnWidth(2, 160);
    // The medication and remark memos on one line each, as table cells show them.
    m_care->setItem(0, 0, new QTableWidgetItem(guest.color.simplified()));
    m_care->setItem(0, 1, new QTableWidgetItem(stay.remark.simplified()));
    m_care->setColumnWidth(0, 190);
    m_care->setColumnWidth(1, 190);
}

// Row n of both tables belongs to animal n.
void PflegeVertrag::addARow()
{
    m_animals->insertRow(m_animals->rowCount());
    m_care->insertRow(m_care->rowCount());
}

void PflegeVertrag::addHalter()
{
    // A cancelled dialog leaves the owner text as it was.
    HerkListDlg choice(this);
    if (choice.exec() != QDialog::Accepted)
        return;
    const QString key = choice.selectedHalter();
    ObjectDataStore &store = ObjectDataStore::instance();
    // The selected key carries a two-character list prefix before the ID. For example "hk 17"
    // gives the ID "17" and, because it starts with hk, is looked up as an origin; a key with any
    // other prefix is looked up as a buyer.
    const QString id = key.mid(2).trimmed();
    m_owner->setPlainText(key.startsWith(QLatin1String("hk")) ? store.addresses().getHerkunftAddressText(id, false)
                                                              : store.addresses().getAbnehmerAddressText(id, false));
}

bool PflegeVertrag::saveCommon()
{
    // The text must pass StorableText::check before anything is written; a failed check returns
    // false with no message from this method.
    if (!StorableText::check(m_general))
        return false;
    // A write failure is reported to the user and returns false; only a successful write returns
    // true, after a confirmation box.
    if (!LegacyText::writeFile(commonTextPath(), m_general->toPlainText())) {
        MessageBoxes::information(this, tr("Fehler"), tr("Der allgemeine Vertragstext konnte nicht gespeichert werden!"));
        return false;
    }
    MessageBoxes::information(this, tr("Vertragstext"), tr("Der allgemeine Vertragstext wurde erfolgreich gespeichert!"));
    return true;
}

QString PflegeVertrag::commonTextPath()
{
    // The file sits directly in the program's base path under a fixed name, so the static load and
    // save functions both reach the same single general text.
    return LegacyText::pathIn(AppPaths::instance().basePath(), QStringLiteral("pftrag.dbf"));
}

// The file is plain text, whatever its name says.
QString PflegeVertrag::loadCommonText()
{
    // Any failure to read the file, including its absence, falls back to the built-in text, so the
    // form still shows a usable contract.
    const Result<QString> stored = LegacyText::readFile(commonTextPath());
    return stored ? *stored : defaultCommonText();
}

QString PflegeVertrag::defaultCommonText()
{
    // The text is passed through tr, so the default follows the interface language, while a saved
    // text stays exactly as the user wrote it.
    return tr("Der Tierhalter verpflichtet sich während der Pflegschaft entstehende Tierarztkosten gegen Vorlage der "
              "Tierarztrechnung zu übernehmen. Für Schäden, die durch die Tiere entstehen, haftet der Tierhalter, es "
              "sei denn, der Pfleger/Betreuer handelt grob fahrlässig und vernachlässigt seine Aufsichtspflicht.\n\n"
              "Der Tierhalter nimmt die Tiere am Ende des Betreuungszeitraums wieder zu sich; eine Verlängerung ist "
              "rechtzeitig anzukündigen. Der Tierhalter hinterlegt eine Kaution von 25 Euro, die in voller Höhe "
              "zurückgezahlt wird, sofern keine Tierarztbehandlung oder sonstige Kosten zu begleichen sind.\n\n"
              "Der Pfleger/Betreuer bestätigt mit seiner Unterschrift, dass er über die zur Haltung der Tiere "
              "nötigen Kenntnisse verfügt, dass Räume und Haltungsbedingungen artgerecht sind und dass er die Tiere "
              "nach den Vorgaben des Tierhalters bestmöglich versorgen wird.");
}

#include "moc_PflegeVertrag.cpp"
