/*
 * Base dialog for entering an animal. The constructor creates all the shared widgets but places
 * none of them. Subclasses place the widgets in m_grid through addFirstRows, addRow and
 * addParentRows, then read the widgets and save through savedEntry. The mode decides the panel
 * tint and whether the sex is chosen in the dialog or implied. The breeder and owner boxes list
 * the origin designations, and new origins made with HDlg are added to both boxes. The colour
 * picked through ColourChoice is kept in m_colour, shown in two read-only fields, and turned into
 * its stored form by colourToStore.
 */
#include "AnimalEntryDlg.h"

#include "Clock.h"
#include "ColorBase.h"
#include "ColourChoice.h"
#include "ComboText.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "EntryPhoto.h"
#include "GenCodeNotation.h"
#include "HDlg.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ParentChoice.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StringTables.h"
#include "WriteCheck.h"

#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int NameWidth = 30; // the name column of both animal tables
} // namespace

AnimalEntryDlg::AnimalEntryDlg(QWidget *parent, int mode, const QString &name, const QList<int> &parentKinds)
    : QDialog(parent), m_mode(mode)
{
    m_panel = new QFrame(this);
    m_panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_panel->setLineWidth(1);
    // Mode 1 tints the panel reddish and mode 0 blue; mode -1 keeps the style's default
    // background.
    if (mode == 0 || mode == 1) {
        QPalette palette = m_panel->palette();
        palette.setColor(QPalette::Window, mode == 1 ? QColor(250, 230, 220) : QColor(222, 233, 250));
        m_panel->setPalette(palette);
        m_panel->setAutoFillBackground(true);
    }
    m_grid = new QGridLayout(m_panel);

    // A longer name is cut to NameWidth; for example, a 35-character name shows its first 30
    // characters.
    m_name = new QLineEdit(name.left(NameWidth), m_panel);
    m_name->setObjectName(QStringLiteral("name"));
    m_required = new MandatoryFields(this);
    m_required->require(m_name, {.title = tr("Namen?"), .text = tr("Die Eingabe eines Namens ist erforderlich!")});
    m_clan = new QLineEdit(m_panel);
    m_clan->setObjectName(QStringLiteral("kennelName"));
    m_clan->setReadOnly(true);

    ObjectDataStore &store = ObjectDataStore::instance();
    const QStringList origins = store.addresses().getHerkunftNames();
    m_breeder = new QComboBox(m_panel);
    m_breeder->setObjectName(QStringLiteral("breeder"));
    // The empty first entry, index 0, stands for no origin; selectOrigin selects it when there is
    // none.
    m_breeder->addItem(QString());
    m_breeder->addItems(origins);
    m_owner = new QComboBox(m_panel);
    m_owner->setObjectName(QStringLiteral("owner"));
    m_owner->addItem(QString());
    // The MyBreeding designation is left out of the owner list only; the breeder list offers it.
    for (const QString &origin : origins)
        if (origin != MyBreeding)
            m_owner->addItem(origin);
    m_newBreeder = new QToolButton(m_panel);
    m_newBreeder->setFixedSize(22, 22);
    m_newBreeder->setText(QStringLiteral("+"));
    m_newBreeder->setToolTip(tr("Neuen Züchter eingeben"));
    m_newOwner = new QToolButton(m_panel);
    m_newOwner->setFixedSize(22, 22);
    m_newOwner->setText(QStringLiteral("+"));
    m_newOwner->setToolTip(tr("Neuen Besitzer eingeben"));
    connect(m_newBreeder, &QToolButton::clicked, this, &AnimalEntryDlg::newZuchter);
    connect(m_newOwner, &QToolButton::clicked, this, &AnimalEntryDlg::newBesitzer);
    // textActivated fires only when the user picks an entry, so selectOrigin setting the box does
    // not touch the breeding name.
    connect(m_breeder, &QComboBox::textActivated, this, &AnimalEntryDlg::setClanNameByHerk);

    m_sexLabel = new QLabel(tr("Geschlecht:"), m_panel);
    m_sex = new QComboBox(m_panel);
    m_sex->setObjectName(QStringLiteral("sex"));
    m_sex->addItems({tr("weiblich"), tr("männlich")});
    // The sex box is shown only in mode -1; the other modes take their sex word from the mode
    // through sexWord.
    m_sexLabel->setVisible(mode == -1);
    m_sex->setVisible(mode == -1);

    m_birth = new DateEdit(m_panel);
    m_birth->setObjectName(QStringLiteral("birth"));
    m_colourText = new QLineEdit(m_panel);
    m_colourText->setObjectName(QStringLiteral("colour"));
    m_colourText->setReadOnly(true);
    m_eyes = new QComboBox(m_panel);
    m_eyes->setObjectName(QStringLiteral("eyes"));
    m_eyes->setEditable(true);
    // The empty first eye colour allows none, and the box is editable so that colours missing from
    // the list can be typed.
    m_eyes->addItem(QString());
    m_eyes->addItems(ColorBase::instance().eyeColors());
    m_colourButton = new QToolButton(m_panel);
    m_colourButton->setFixedSize(20, 20);
    m_colourButton->setText(QStringLiteral("..."));
    m_colourButton->setToolTip(tr("Rasse/Farbschlag festlegen/bearbeiten"));
    connect(m_colourButton, &QToolButton::clicked, this, &AnimalEntryDlg::showColorSelector);
    m_genCode = new QLineEdit(m_panel);
    m_genCode->setObjectName(QStringLiteral("genCode"));
    m_genCode->setReadOnly(true);

    m_photo = new EntryPhoto(m_panel);
    QList<ParentChoice::Kind> kinds;
    // Each int is cast to ParentChoice::Kind, so callers pass the enum's values as plain ints.
    for (const int kind : parentKinds)
        kinds.append(ParentChoice::Kind(kind));
    m_mother = new ParentChoice(m_panel, true, kinds);
    m_mother->setObjectName(QStringLiteral("mother"));
    m_father = new ParentChoice(m_panel, false, kinds);
    m_father->setObjectName(QStringLiteral("father"));

    m_buttons = DialogButtons::okCancel(this);
    m_ok = m_buttons->ok();
    m_ok->setDefault(true);
    m_cancel = m_buttons->cancel();
    setMinimumWidth(500);
    m_name->setFocus();
}

QLabel *AnimalEntryDlg::label(const QString &text) { return new QLabel(text, m_panel); }

// Fills two grid rows. Row `row` holds a ruled heading: a line in column 0, the label in columns 1
// to 2, and a line in columns 3 to 5. Row `row`+1 holds a nested grid of mother and father that
// spans all six columns.
void AnimalEntryDlg::addParentRows(int row, const QString &motherTip, const QString &fatherTip)
{
    auto *line1 = new QFrame(m_panel);
    line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto *line2 = new QFrame(m_panel);
    line2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    m_grid->addWidget(line1, row, 0);
    m_grid->addWidget(label(tr("direkte Vorfahren, sofern in der Datenbank:")), row, 1, 1, 2);
    m_grid->addWidget(line2, row, 3, 1, 3);
    auto *parents = new QGridLayout;
    parents->addWidget(label(tr("Mutter:")), 0, 0);
    parents->addWidget(m_mother, 0, 1);
    parents->addWidget(label(tr("Vater:")), 1, 0);
    parents->addWidget(m_father, 1, 1);
    parents->setColumnStretch(1, 1);
    m_grid->addLayout(parents, row + 1, 0, 1, 6);
    m_mother->button()->setToolTip(motherTip);
    m_father->button()->setToolTip(fatherTip);
}

void AnimalEntryDlg::addRow(int row, const QString &text, QWidget *field, int span, QWidget *beside)
{
    m_grid->addWidget(label(text), row, 0);
    // With the default span of 5 the field covers columns 1 to 5. A `beside` widget goes right
    // after it; for example, the breeder with span 4 puts its button in column 5.
    m_grid->addWidget(field, row, 1, 1, span);
    if (beside)
        m_grid->addWidget(beside, row, 1 + span);
}

QString AnimalEntryDlg::sexWord() const
{
    if (m_mode == -1)
        return m_sex->currentText();
    // Mode 1 gives female; every other mode apart from -1 gives male.
    return m_mode == 1 ? tr("weiblich") : tr("männlich");
}

QString AnimalEntryDlg::originIdOf(const QComboBox *box)
{
    const QString designation = box->currentText();
    return designation.isEmpty() ? QString() : ObjectDataStore::instance().addresses().getHerkunftIdByName(designation).trimmed();
}

void AnimalEntryDlg::selectOrigin(QComboBox *box, const QString &originId)
{
    // The ID is trimmed before the emptiness test, so an ID of only blanks counts as none. An ID
    // whose lookup returns no designation also selects the empty entry.
    const QString designation =
        originId.trimmed().isEmpty() ? QString() : ObjectDataStore::instance().addresses().getHerkunftName(originId.trimmed());
    if (designation.isEmpty())
        box->setCurrentIndex(0);
    else
        selectOrAddText(box, designation);
}

void AnimalEntryDlg::showSex(const QString &stored, int noneIndex)
{
    // The tests run in order: blank, then "w", then "m", then "K". "K" is used only when a
    // subclass gave the box a third item; any other word is shown as it is stored.
    if (stored.trimmed().isEmpty())
        m_sex->setCurrentIndex(noneIndex);
    else if (stored.startsWith(tr("w")))
        m_sex->setCurrentIndex(0);
    else if (stored.startsWith(tr("m")))
        m_sex->setCurrentIndex(1);
    else if (stored.startsWith(QLatin1Char('K')) && m_sex->count() > 2)
        m_sex->setCurrentIndex(2);
    else
        selectOrAddText(m_sex, stored);
}

void AnimalEntryDlg::setClanNameByHerk(const QString &designation)
{
    m_clan->setText(designation.isEmpty() ? QString() : ObjectDataStore::instance().addresses().getHerkunftClanByName(designation));
}

void AnimalEntryDlg::newZuchter() { newOrigin(true); }
void AnimalEntryDlg::newBesitzer() { newOrigin(false); }

void AnimalEntryDlg::newOrigin(bool breeder)
{
    HDlg editor(this, QString(), true);
    // A cancelled editor, or one that returns no designation, adds nothing.
    if (editor.exec() != QDialog::Accepted || editor.bezeichnung().isEmpty())
        return;
    const QString designation = editor.bezeichnung();
    // The new designation goes into both boxes, because an origin can serve as breeder or as
    // owner.
    m_breeder->addItem(designation);
    m_owner->addItem(designation);
    QComboBox *box = breeder ? m_breeder : m_owner;
    // The lookup is exact and case-sensitive and takes the first match, so with a duplicate
    // designation the earlier entry is selected.
    box->setCurrentIndex(box->findText(designation, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Only a new breeder sets the breeding name, just as setClanNameByHerk is connected only to
    // the breeder box.
    if (breeder)
        m_clan->setText(editor.zuchtname());
}

void AnimalEntryDlg::showColour(const COLOR_ &colour)
{
    m_colourText->setText(colour.namesText);
    // The converted codes get the trimmed skin after " - " when the skin is not blank; otherwise
    // only the codes are shown.
    QString codes = convertGenCodeNotation(colour.codesText);
    if (!colour.skin.trimmed().isEmpty())
        codes += QStringLiteral(" - ") + colour.skin.trimmed();
    m_genCode->setText(codes);
}

void AnimalEntryDlg::showColorSelector()
{
    const std::optional<COLOR_> chosen = ColourChoice::choose(this, m_colour, m_colour.skin);
    // When the chooser returns nothing, m_colour and the shown fields stay as they were.
    if (!chosen)
        return;
    m_colour = *chosen;
    showColour(m_colour);
}

COLOR_ AnimalEntryDlg::colourToStore(COLOR_ colour, const QString &eyeColour)
{
    colour.zcode = eyeColour;
    // The eye colour is set before this test, so an eye colour alone does not make the colour
    // named, yet it is kept when the breed becomes "unbekannt". The colour counts as named when
    // breed, colour, marking or either code is non-blank.
    const bool named = !(colour.rasse + colour.farbe + colour.zeichnung + colour.rcode + colour.fcode).trimmed().isEmpty();
    if (named)
        return colour;
    colour.rasse = tr("unbekannt");
    colour.farbe = colour.zeichnung = colour.fcode = colour.rcode = QStringLiteral("");
    colour.display = colour.namesText = colour.codesText = QStringLiteral("");
    return colour;
}

bool AnimalEntryDlg::birthDateAccepted()
{
    // A typed date that acceptTyped rejects stops the save before any question is asked.
    if (!m_birth->acceptTyped())
        return false;
    const QString birth = m_birth->dateText();
    // The question is asked only for a non-empty date later than today, and only when the
    // date-control setting is not 0.
    if (ProgramSettings::instance().readInt(SettingId::Datecontrol) == 0 || birth.isEmpty() ||
        m_birth->date() <= Clock::today())
        return true;
    DateConfirmation confirmation(this);
    confirmation.addFutureDate(tr("Dieses Geburtsdatum"), m_birth);
    return confirmation.ask() == DateConfirmation::Proceed;
}

QString AnimalEntryDlg::savedEntry(const std::function<Result<QString>()> &save)
{
    // The check is built before the save runs. The warning appears only when the save returned no
    // key and check.ok() still reports true.
    const WriteCheck check(ObjectDataStore::instance());
    const Result<QString> key = save();
    if (!key && check.ok())
        MessageBoxes::warning(this, tr("Fehler"), tr("Das Tier konnte nicht gespeichert werden!"));
    // On failure the empty string tells the subclass that nothing was saved.
    return key ? *key : QString();
}

void AnimalEntryDlg::addFirstRows(int sexSpan, DateEdit *death)
{
    addRow(0, tr("Name:"), m_name);
    addRow(1, tr("Zuchtname:"), m_clan);
    addRow(2, tr("Züchter:"), m_breeder, 4, m_newBreeder);
    addRow(3, tr("Besitzer:"), m_owner, 4, m_newOwner);
    // The sex label and box are placed directly, without addRow, so that the subclass chooses the
    // span. Outside mode -1 they stay hidden but still hold row 4.
    m_grid->addWidget(m_sexLabel, 4, 0);
    m_grid->addWidget(m_sex, 4, 1, 1, sexSpan);
    addRow(5, tr("geboren:"), m_birth, 2);
    addRow(6, tr("verstorben:"), death, 2);
}

#include "moc_AnimalEntryDlg.cpp"
