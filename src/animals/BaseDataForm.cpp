/*
 * Builds the base-data fields of a stock animal in one of two layouts, chosen by Use. The
 * constructor puts the form frame from buildForm in a top row and the colour frame below it, then
 * registers the name and breed/colour fields as mandatory. buildForm fills grid rows 0 to 8,
 * calling addNameRow for row 0 and addNumberRows for rows 6 and 7. The other methods fill the
 * origin list, map a stored sex word to a combo entry, show the kennel name of the chosen origin,
 * propose a studbook number and run the checks before a save. The age label exists only in the
 * page layout and the name button only in the dialog layout; the member that isn't built stays
 * null.
 */
#include "BaseDataForm.h"
#include "MandatoryFields.h"
#include "ThemeIcon.h"

#include "AppFonts.h"
#include "ColourChoice.h"
#include "ColumnLimit.h"
#include "DateCheck.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "NameListBox.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SexWords.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StudbookRule.h"
#include "DateArithmetic.h"
#include "SunkenLine.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
using Table = ObjectDataStore::TableId;

// Gives every field label in both frames the same bold 12-point font.
QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(boldFontSized(12));
    return label;
}
} // namespace

BaseDataForm::BaseDataForm(QWidget *parent, Use use) : QWidget(parent)
{
    // The top row gets its own widget so that setSideWidget can later reach its horizontal layout.
    m_top = new QWidget(this);
    auto *top = new QHBoxLayout(m_top);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(buildForm(use));
    m_colourFrame = buildColourFrame();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_top);
    layout->addWidget(m_colourFrame);

    // Blanks alone would be stored as an empty name.
    m_required = new MandatoryFields(this);
    m_required->require(m_name,
                        {.title = tr("Ouupss..."),
                         .text = tr("<nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird ein Name erwartet.")});
    // colourNames is read-only, so the user can't type into it; this check passes only once
    // something has filled it.
    m_required->require(m_colourNames, {.title = tr("Ouupss..."),
                                        .text = tr("<nobr>Ihre Eingabe ist unvollständig!</nobr><br>Es wird die "
                                                   "Angabe von Rasse und Farbschlag erwartet.")});
}

void BaseDataForm::setSideWidget(QWidget *side)
{
    // The cast relies on m_top's layout being the QHBoxLayout made in the constructor. Each call
    // adds another spacing and widget.
    auto *top = static_cast<QHBoxLayout *>(m_top->layout());
    top->addSpacing(10);
    top->addWidget(side, 1);
}

QFrame *BaseDataForm::buildForm(Use use)
{
    const bool page = use == Use::Page;
    auto *form = new QFrame(this);
    // The page gets more minimum width than the dialog, which also has the name button.
    form->setMinimumWidth(page ? 300 : 270);
    auto *grid = new QGridLayout(form);
    addNameRow(grid, form, use);

    m_clan = new QLineEdit(form);
    m_clan->setObjectName(QStringLiteral("clan"));
    // Kept read-only and disabled; showKennelName enables it only when a kennel name is found.
    m_clan->setReadOnly(true);
    m_clan->setEnabled(false);
    grid->addWidget(boldLabel(tr("Zuchtname:"), form), 1, 0);
    grid->addWidget(m_clan, 1, 1, 1, 3);
    grid->addWidget(SunkenLine::create(form), 2, 0, 1, 4);

    QLabel *sex = boldLabel(tr("Geschlecht:"), form);
    sex->setMaximumWidth(80);
    m_sex = new QComboBox(form);
    m_sex->setObjectName(QStringLiteral("sex"));
    // The index order female 0, male 1, castrate 2 is what selectSex sets.
    m_sex->addItems({tr("weiblich"), tr("männlich"), tr("Kastrat")});
    m_sex->setEditable(false);
    grid->addWidget(sex, 3, 0);
    grid->addWidget(m_sex, 3, 1);

    m_birth = new DateEdit(form, 0, false);
    m_birth->setObjectName(QStringLiteral("birth"));
    grid->addWidget(boldLabel(tr("geboren:"), form), 4, 0);
    // On the page the birth date spans columns 1 and 2 and the age label sits in column 3; in the
    // dialog the date keeps only column 1 and its width is capped.
    if (page) {
        m_age = new QLabel(form);
        m_age->setTextFormat(Qt::PlainText);
        m_age->setObjectName(QStringLiteral("age"));
        m_age->setToolTip(tr("<qt>Zeigt das Alter des Tiers in folgender Schreibweise:<br><b>1/6/2</b> <br>"
                             "(entspricht: 1 Jahr/6 Monate/2 Wochen)"));
        grid->addWidget(m_birth, 4, 1, 1, 2);
        grid->addWidget(m_age, 4, 3);
    } else {
        m_birth->setMaximumWidth(130);
        grid->addWidget(m_birth, 4, 1);
    }

    QLabel *origin = boldLabel(tr("Herkunft:"), form);
    origin->setMaximumWidth(60);
    m_origin = new QComboBox(form);
    m_origin->setObjectName(QStringLiteral("origin"));
    // Editable for typing and completion, but typed text is never added to the list, and duplicate
    // entries are turned off.
    m_origin->setEditable(true);
    m_origin->setInsertPolicy(QComboBox::NoInsert);
    m_origin->setDuplicatesEnabled(false);
    NameListBox::keepWidth(m_origin);
    m_origin->completer()->setCompletionMode(QCompleter::InlineCompletion);
    ColumnLimit::text(m_origin, Table::Origin, col::BEZ);
    grid->addWidget(origin, 5, 0);
    grid->addWidget(m_origin, 5, 1, 1, 3);

    // Adds the studbook-number row 6 and the chip row 7.
    addNumberRows(grid, form, use);
    grid->setColumnMinimumWidth(3, 40);
    // On the page, row 8 under the fields takes the spare height, so the fields stay at the top;
    // the dialog instead keeps a gap in column 2.
    if (page)
        grid->setRowStretch(8, 20);
    else
        grid->setColumnMinimumWidth(2, 20);
    return form;
}

void BaseDataForm::addNameRow(QGridLayout *grid, QWidget *form, Use use)
{
    QLabel *name = boldLabel(tr("Name:"), form);
    name->setMaximumWidth(60);
    m_name = new QLineEdit(form);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setMinimumWidth(220);
    ColumnLimit::text(m_name, Table::Basis, col::NAME);
    grid->addWidget(name, 0, 0);
    // On the page the name spans columns 1 to 3; in the dialog it spans 1 and 2 and leaves column
    // 3 for the suggestion button.
    if (use == Use::Page) {
        grid->addWidget(m_name, 0, 1, 1, 3);
        return;
    }
    grid->addWidget(m_name, 0, 1, 1, 2);
    m_nameButton = new QPushButton(form);
    m_nameButton->setObjectName(QStringLiteral("nameSuggestions"));
    m_nameButton->setIcon(themeIcon("format-list-unordered", QStyle::SP_FileDialogDetailedView));
    m_nameButton->setToolTip(
        tr("<html>Öffnet das Namensvorschlags-Fenster...<ul><li>Mit der rechten Maustaste auf einen geeigneten "
           "Namen klicken</li><li>Im Menü den Punkt \"Namen als Eingabe übernehmen und Fenster schließen\" "
           "wählen</li><li>Fertig!</li></ul></html>"));
    grid->addWidget(m_nameButton, 0, 3);
}

void BaseDataForm::addNumberRows(QGridLayout *grid, QWidget *form, Use use)
{
    const bool page = use == Use::Page;
    const QString numberTip = tr("Eingabe von Zuchtbuch-/Ohrmarkennummer");
    QLabel *code = boldLabel(tr("Zuchtbuch-Nr.:"), form);
    code->setToolTip(numberTip);
    m_code = new QLineEdit(form);
    m_code->setObjectName(QStringLiteral("code"));
    ColumnLimit::text(m_code, Table::Basis, col::CODE);
    m_proposal = new QPushButton(form);
    m_proposal->setObjectName(QStringLiteral("proposal"));
    m_proposal->setFixedSize(20, 20);
    m_proposal->setIcon(themeIcon("view-refresh", QStyle::SP_BrowserReload));
    m_proposal->setToolTip(tr("Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!\nVorgaben in den "
                              "Einstellungen ampassbar:\nPräfix-ZAHL-Postfix"));
    grid->addWidget(code, 6, 0);
    // The proposal button goes right after the code field: column 2 on the page, column 3 in the
    // dialog, under the name button.
    grid->addWidget(m_code, 6, 1, 1, page ? 1 : 2);
    grid->addWidget(m_proposal, 6, page ? 2 : 3);

    QLabel *chip = boldLabel(tr("Chip-Code:"), form);
    chip->setToolTip(numberTip);
    m_chip = new QLineEdit(form);
    m_chip->setObjectName(QStringLiteral("chip"));
    ColumnLimit::text(m_chip, Table::Staaddbas, col::X2);
    grid->addWidget(chip, 7, 0);
    grid->addWidget(m_chip, 7, 1, 1, page ? 1 : 2);
}

QFrame *BaseDataForm::buildColourFrame()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setLineWidth(1);
    auto *grid = new QGridLayout(frame);
    m_colourNames = new QLineEdit(frame);
    m_colourNames->setObjectName(QStringLiteral("colourNames"));
    m_colourNames->setReadOnly(true);
    m_eyes = eyesBox(frame);
    m_geneCode = new QLineEdit(frame);
    m_geneCode->setObjectName(QStringLiteral("geneCode"));
    m_geneCode->setReadOnly(true);
    m_colourButton = new QPushButton(frame);
    m_colourButton->setObjectName(QStringLiteral("colourButton"));
    m_colourButton->setFixedSize(36, 36);
    m_colourButton->setIconSize(QSize(32, 32));
    m_colourButton->setIcon(themeIcon("color-management", QStyle::SP_DesktopIcon));
    m_colourButton->setToolTip(tr("Farb- und Fellvarietät ändern bzw. einfügen"));
    // Enabled only if ColourChoice has a chooser at the moment the frame is built; a chooser
    // installed later does not enable this button.
    m_colourButton->setEnabled(ColourChoice::available());

    grid->addWidget(boldLabel(tr("Rasse/Farbschlag:"), frame), 0, 0);
    grid->addWidget(m_colourNames, 0, 1, 1, 2);
    grid->addWidget(boldLabel(tr("Augen:"), frame), 0, 3);
    grid->addWidget(m_eyes, 0, 4);
    grid->addWidget(boldLabel(tr("Gencode:"), frame), 1, 0);
    grid->addWidget(m_geneCode, 1, 1, 1, 4);
    // Spans both rows to the right of the names and gene-code lines.
    grid->addWidget(m_colourButton, 0, 5, 2, 2);
    grid->setColumnStretch(2, 20);
    return frame;
}

QStringList BaseDataForm::eyeColorEntries()
{
    // The colour service's eye colours, in its order.
    return {QStringLiteral("p.e."), QStringLiteral("d.e."), QStringLiteral("b.e."), QStringLiteral("f.e."),
            QStringLiteral("r.e.")};
}

QComboBox *BaseDataForm::eyesBox(QWidget *parent)
{
    auto *eyes = new QComboBox(parent);
    eyes->setObjectName(QStringLiteral("eyes"));
    eyes->setEditable(true);
    ColumnLimit::text(eyes, Table::Colbas, col::ZCODE);
    // The empty first entry lets the box show no eye colour.
    eyes->addItem(QString());
    eyes->addItems(eyeColorEntries());
    // As wide as a dozen capitals: a written-out colour, not just the abbreviations.
    eyes->setMinimumContentsLength(12);
    eyes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return eyes;
}

// The lookup goes designation, then matching name, then id, then clan, and stops with a null
// string at the first null result. An empty but non-null result carries on to the next lookup.
QString BaseDataForm::kennelNameOf(const QString &designation)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString like = store.addresses().getHerkunftNameLike(designation);
    const QString id = like.isNull() ? QString() : store.addresses().getHerkunftIdByName(like);
    return id.isNull() ? QString() : store.addresses().getHerkunftClan(id);
}

void BaseDataForm::fillOrigins()
{
    // Adding items to an empty combo selects the first one, so the edit text is cleared afterwards
    // to leave the origin blank.
    m_origin->clear();
    m_origin->addItems(ObjectDataStore::instance().addresses().getHerkunftNames());
    m_origin->setEditText(QString());
}

void BaseDataForm::selectSex(const QString &stored)
{
    // Any word that is neither female nor castrate, an unknown one included, selects male at index
    // 1.
    switch (SexWords::kind(stored)) {
    case SexKind::Female:
        m_sex->setCurrentIndex(0);
        break;
    case SexKind::Castrate:
        m_sex->setCurrentIndex(2);
        break;
    default:
        m_sex->setCurrentIndex(1);
    }
}

void BaseDataForm::showKennelName()
{
    const QString clan = kennelNameOf(m_origin->currentText());
    m_clan->setText(clan);
    // An empty kennel name leaves the field blank and disabled.
    m_clan->setEnabled(!clan.isEmpty());
}

void BaseDataForm::proposeStudbookNumber()
{
    const QString rule = ProgramSettings::instance().readString(SettingId::GeneaOver);
    // The rule string comes from the settings and is expanded with the parsed birth date from the
    // field.
    m_code->setText(expandZBRule(rule, 0, parseDate(m_birth->dateText())));
}

// Returns false every time, so a check can end with return refuseName(...).
bool BaseDataForm::refuseName(const QString &text)
{
    MessageBoxes::information(this, tr("Ouupss..."), text);
    m_name->setFocus();
    m_name->selectAll();
    return false;
}

bool BaseDataForm::validate(bool birthTyped)
{
    // The mandatory fields are checked first; a refusal there stops before any date check.
    if (!m_required->confirm())
        return false;
    const QString birth = m_birth->dateText();
    // An empty birth date is accepted, and birthTyped false skips every date check.
    if (birth.isEmpty() || !birthTyped)
        return true;
    // The warning shows the expected date format from the settings and puts focus back on the
    // date.
    if (!DateCheck(birth).valid) {
        MessageBoxes::warning(
            this, tr("Ouupss..."),
            tr("Das Geburtsdatum ist inkorrekt?!<br>Das kann für das Datum selbst oder dessen Format gelten.<br>Es "
               "wird folgendes Format erwartet:<br><br>%1<br><br>Bitte verbessern Sie Ihre Eingabe!")
                .arg(QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1())));
        m_birth->setFocus();
        return false;
    }
    // A future birth date is questioned only when the Datecontrol setting is non-zero; the save
    // then goes on only if the user chooses Proceed.
    if (ProgramSettings::instance().readInt(SettingId::Datecontrol) != 0 && !isDateNotInFuture(birth)) {
        DateConfirmation confirmation(this);
        confirmation.addFutureDate(tr("Das Geburtsdatum"), m_birth);
        return confirmation.ask() == DateConfirmation::Proceed;
    }
    return true;
}

#include "moc_BaseDataForm.cpp"
