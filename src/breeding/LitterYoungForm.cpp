/*
 * Builds and runs the young editor panel. build creates the widgets and routes every input to
 * babyChanged, which emits changed only while m_loading is false, so filling or clearing the form
 * never counts as an edit. addKeptFields registers the compared fields in m_fields, and clear and
 * showYoung record through keepShown what each showed. edited, holdsInput and take then compare
 * against that record, and take writes back a field's kept stored value when it was left as shown.
 * The stillborn, later-dead and sex inputs drive the cause, death and castration fields.
 */
#include "LitterYoungForm.h"

#include "AmountValidator.h"
#include "AppFonts.h"
#include "COLOR_.h"
#include "ColorBase.h"
#include "ColumnLimit.h"
#include "ComboText.h"
#include "DateDlg.h"
#include "DateEdit.h"
#include "IconButton.h"
#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "NamensDialog.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StatusWindows.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "ThemeIcon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {
// Appended after a new castration date when take writes one; a kept castration value is passed
// through as stored.
const QString CastrationEnd = QStringLiteral("§§");
// Indices into the sex box as build fills it: 2 is the empty entry for an unknown sex and 3 is
// Kastrat. The box lists 4 items, so any item from index 4 on was added to show a stored sex.
constexpr int UnknownSex = 2;
constexpr int Castrate = 3;
constexpr int ListedSexes = 4;
// Upper bound of the weight box in grams; showWeight raises it for a heavier whole weight, and
// clear resets it.
constexpr int WeightLimit = 300;
} // namespace

// Order matters: addKeptFields needs the widgets from build, and clear can only keep the empty
// state once the fields are registered.
LitterYoungForm::LitterYoungForm(QWidget *parent, DateEdit *litterDate)
    : QFrame(parent)
    , m_litterDate(litterDate)
{
    build();
    addKeptFields();
    clear();
}

// Creates the widgets, the hand-over panel with its own darker background, and the two grid
// layouts, then connects the inputs. Every input path ends in babyChanged: text inputs directly,
// buyer and hand-over date through abnehmerChanged, cause and death date through verlustChanged.
void LitterYoungForm::build()
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(210, 200, 220));
    setPalette(palette);
    auto label = [](const QString &text, QWidget *owner) {
        auto *l = new QLabel(text, owner);
        l->setFont(boldFont());
        return l;
    };
    auto toolButton = [](QWidget *owner, const QIcon &icon, const QString &tip) {
        return IconButton::tool(owner, icon, 0, tip);
    };

    m_name = new QLineEdit(this);
    // Typing limits come from the store's column for each field, here the young's name column.
    ColumnLimit::text(m_name, store::TableId::Litanim, col::NAME);
    m_nameButton = toolButton(this, themeIcon("edit-find", QStyle::SP_FileDialogContentsView),
                              tr("<html>Öffnet das Namensvorschlags-Fenster...<ul><li>Mit der rechten Maustaste auf "
                                 "einen geeigneten Namen klicken</li><li>Im Menü den Punkt \"Namen als Eingabe "
                                 "übernehmen und Fenster schließen\" wählen</li><li>Fertig!</li></ul></html>"));
    m_sex = new QComboBox(this);
    m_sex->addItems({tr("weiblich"), tr("männlich"), QString(), tr("Kastrat")});
    m_sex->setMaximumWidth(100);
    m_castration = new DateEdit(this);
    m_castration->setVisible(false);
    m_weight = new QSpinBox(this);
    m_weight->setRange(0, WeightLimit);
    m_weight->setSuffix(QStringLiteral(" g"));
    m_colour = new QLineEdit(this);
    m_colour->setReadOnly(true);
    m_colourButton = toolButton(this, themeIcon("preferences-desktop-color", QStyle::SP_DialogOpenButton),
                                tr("Farb- und Fellvarietät ändern bzw. einfügen"));
    m_genes = new QLineEdit(this);
    m_genes->setReadOnly(true);
    m_eyes = new QComboBox(this);
    m_eyes->setObjectName(QStringLiteral("eyes"));
    m_eyes->setEditable(true);
    ColumnLimit::text(m_eyes, store::TableId::Litcolbas, col::ZCODE);
    m_eyes->addItem(QString());
    m_eyes->addItems(ColorBase::instance().eyeColors());
    m_studbook = new QLineEdit(this);
    ColumnLimit::text(m_studbook, store::TableId::Litanim, col::COLOR_ADD);
    m_proposeButton = toolButton(this, themeIcon("go-next", QStyle::SP_ArrowRight),
                                 tr("Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!\nVorgaben in den "
                                    "Einstellungen ampassbar:\nPräfix-ZAHL-Postfix"));
    m_preview = new QLabel(this);
    m_preview->setToolTip(tr("Vorschau:\nNächste zu vergebende Zuchtbuchnummer!"));
    m_ruleButton = toolButton(this, themeIcon("configure", QStyle::SP_FileDialogDetailedView), QString());
    m_defects = new QTextEdit(this);

    auto *handOverPanel = new QFrame(this);
    handOverPanel->setAutoFillBackground(true);
    QPalette inner = handOverPanel->palette();
    inner.setColor(QPalette::Window, QColor(190, 180, 200));
    handOverPanel->setPalette(inner);
    m_buyer = new QComboBox(handOverPanel);
    m_buyer->addItem(QString());
    m_buyer->addItems(ObjectDataStore::instance().addresses().getAbnehmerNames());
    m_newBuyer = toolButton(handOverPanel, themeIcon("contact-new", QStyle::SP_FileDialogNewFolder),
                            tr("Neuen Abnehmer eingeben"));
    m_newBuyer->setFixedSize(22, 22);
    // The enabled state is read once, when the panel is built.
    m_newBuyer->setEnabled(StatusWindows::newBuyer.isOpen()); // the buyer editor lives above
    m_handOver = new DateEdit(handOverPanel);
    m_price = new QLineEdit(handOverPanel);
    // The young keeps its price in a wide column; a hand-over moves it into the narrow one of own animals.
    ColumnLimit::amount(m_price, store::TableId::Staab, col::PREIS);
    // The typing limit is kept so showYoung can widen the field for a longer stored price and
    // clear can narrow it again.
    m_priceLimit = m_price->maxLength();
    auto *currency = new QLabel(ProgramSettings::instance().readString(SettingId::Curry), handOverPanel);
    m_handOverRemark = new QTextEdit(handOverPanel);
    m_handOverRemark->setMaximumHeight(45);
    m_stillborn = new QCheckBox(tr("Totgeburt"), handOverPanel);
    m_laterDead = new QCheckBox(tr("später verstorben"), handOverPanel);
    m_cause = new QLineEdit(handOverPanel);
    ColumnLimit::text(m_cause, store::TableId::Litanim, col::URSACHE);
    m_death = new DateEdit(handOverPanel);

    auto *grid = new QGridLayout(this);
    // Puts the label in column 0 and the widgets side by side in column 1 of the given row.
    auto row = [grid](int at, QLabel *l, const QList<QWidget *> &widgets) {
        grid->addWidget(l, at, 0);
        auto *line = new QHBoxLayout;
        for (QWidget *w : widgets)
            line->addWidget(w);
        grid->addLayout(line, at, 1);
    };
    row(0, label(tr("Name:"), this), {m_name, m_nameButton});
    row(1, label(tr("Geschlecht:"), this), {m_sex, m_castration});
    row(2, label(tr("Geburtsgew.:"), this), {m_weight});
    row(3, label(tr("Farbe:"), this), {m_colour, m_colourButton});
    row(4, label(tr("Gencode:"), this), {m_genes});
    row(5, label(tr("Augenfarbe:"), this), {m_eyes});
    row(6, label(tr("Zuchtb./Ohrmarken-Nr.:"), this), {m_studbook, m_proposeButton});
    row(7, label(tr("Vorschau (nächste ZBNr.):"), this), {m_preview, m_ruleButton});
    row(8, label(tr("Fehler (Fell/Körperbau):"), this), {m_defects});
    auto *innerGrid = new QGridLayout(handOverPanel);
    // Same as row, but for the panel's grid; a null label leaves column 0 empty, as for the two
    // death check boxes.
    auto innerRow = [innerGrid](int at, QLabel *l, const QList<QWidget *> &widgets) {
        if (l)
            innerGrid->addWidget(l, at, 0);
        auto *line = new QHBoxLayout;
        for (QWidget *w : widgets)
            line->addWidget(w);
        innerGrid->addLayout(line, at, 1);
    };
    innerRow(0, label(tr("Abgabe an:"), handOverPanel), {m_buyer, m_newBuyer});
    innerRow(1, label(tr("am:"), handOverPanel), {m_handOver});
    innerRow(2, label(tr("Preis:"), handOverPanel), {m_price, currency});
    innerRow(3, label(tr("Anmerkung\nzur Abgabe:"), handOverPanel), {m_handOverRemark});
    innerRow(4, nullptr, {m_stillborn, m_laterDead});
    innerRow(5, label(tr("Todesursache:"), handOverPanel), {m_cause});
    innerRow(6, label(tr("verstorben am:"), handOverPanel), {m_death});
    grid->addWidget(handOverPanel, 9, 0, 1, 2);

    auto changed = [this](const QString &text) { babyChanged(text); };
    connect(m_name, &QLineEdit::textChanged, this, changed);
    connect(m_colour, &QLineEdit::textChanged, this, changed);
    connect(m_studbook, &QLineEdit::textChanged, this, changed);
    connect(m_price, &QLineEdit::textChanged, this, changed);
    // An eye colour typed is input as one picked from the list.
    connect(m_eyes, &QComboBox::editTextChanged, this, changed);
    // QTextEdit::textChanged carries no text, so the parameterless babyChanged overload is chosen
    // explicitly.
    connect(m_defects, &QTextEdit::textChanged, this, qOverload<>(&LitterYoungForm::babyChanged));
    connect(m_handOverRemark, &QTextEdit::textChanged, this, qOverload<>(&LitterYoungForm::babyChanged));
    // textActivated fires only on a user's choice, not when code sets the index, so loading a
    // buyer or a sex sends nothing.
    connect(m_buyer, &QComboBox::textActivated, this, &LitterYoungForm::abnehmerChanged);
    connect(m_handOver, &DateEdit::textChanged, this, &LitterYoungForm::abnehmerChanged);
    connect(m_cause, &QLineEdit::textChanged, this, &LitterYoungForm::verlustChanged);
    connect(m_death, &DateEdit::textChanged, this, &LitterYoungForm::verlustChanged);
    connect(m_sex, &QComboBox::textActivated, this, &LitterYoungForm::sexChanged);
    connect(m_stillborn, &QCheckBox::clicked, this, &LitterYoungForm::totgeburtClicked);
    connect(m_laterDead, &QCheckBox::clicked, this, &LitterYoungForm::spatertotClicked);
    connect(m_nameButton, &QToolButton::clicked, this, &LitterYoungForm::searchAName);
    connect(m_newBuyer, &QToolButton::clicked, this, &LitterYoungForm::newAbnehmer);
}

void LitterYoungForm::addKeptFields()
{
    m_fields.add(m_name);
    m_fields.add(m_sex);
    m_fields.add(m_castration);
    // The weight is compared as its spin value written as a number.
    m_fields.add(m_weight, [this] { return QString::number(m_weight->value()); });
    // The colour chosen, whatever of it the colour and code fields show.
    m_fields.add(m_colour, [this] {
        const COLORDATA_ &c = m_editorColour;
        // All eight colour parts are joined with newlines, so a colour that differs only in codes
        // or skin still differs from the kept one although the name field shows the same text.
        return QStringList{c.farbe, c.rasse, c.zeichnung, c.fcode, c.rcode, c.skin, c.namesText, c.codesText}.join(
            QLatin1Char('\n'));
    });
    m_fields.add(m_eyes);
    m_fields.add(m_studbook);
    m_fields.add(m_defects);
    m_fields.add(m_buyer);
    m_fields.add(m_handOver);
    m_fields.add(m_price);
    m_fields.add(m_handOverRemark);
    m_fields.add(m_stillborn);
    m_fields.add(m_laterDead);
    m_fields.add(m_cause);
    m_fields.add(m_death);
}

// Sets m_loading while emptying and restores the previous value, because showYoung calls this
// while already loading. It resets the colour to unknown, drops added sex items, the weight box's
// widened range and read-only state, and the widened price length. Then it keeps the emptied state
// as shown.
void LitterYoungForm::clear()
{
    const bool wasLoading = m_loading;
    m_loading = true;
    m_editorColour = COLORDATA_();
    m_editorColour.setUnbekannt();
    for (QLineEdit *field : {m_name, m_colour, m_genes, m_studbook, m_price, m_cause})
        field->clear();
    // Removes items that selectOrAddText appended for an unlisted sex; with five items, item 4
    // goes and four remain.
    while (m_sex->count() > ListedSexes)
        m_sex->removeItem(ListedSexes);
    m_sex->setCurrentIndex(UnknownSex);
    m_buyer->setCurrentIndex(0);
    m_eyes->setCurrentIndex(0);
    m_weight->setRange(0, WeightLimit);
    m_weight->setReadOnly(false);
    m_weight->setSpecialValueText(QString());
    m_weight->setValue(0);
    for (DateEdit *field : {m_handOver, m_death, m_castration})
        field->clearDate();
    m_castration->setVisible(false);
    m_defects->clear();
    m_handOverRemark->clear();
    m_stillborn->setChecked(false);
    m_laterDead->setChecked(false);
    m_cause->setEnabled(true);
    m_death->setEnabled(true);
    m_price->setMaxLength(m_priceLimit);
    // The emptied form is kept with "0" as the stored birth weight, so an untouched new young
    // gives back "0".
    keepShown(m_sex->currentText(), {m_price->text(), m_handOverRemark->toPlainText(), m_defects->toPlainText(),
                                     QString::number(m_weight->value()), QString()},
              QString::number(m_weight->value()));
    m_loading = wasLoading;
}

// Marks the current display of every registered field as kept, then sets the stored value behind
// sex, weight, price, castration, remark and defects.
void LitterYoungForm::keepShown(const QString &sex, const LitterSave::YoungExtras &extras, const QString &birthWeight)
{
    m_fields.keep();
    m_fields.keep(m_sex, sex);
    m_fields.keep(m_weight, birthWeight);
    m_fields.keep(m_price, extras.price);
    m_fields.keep(m_castration, extras.castration);
    m_fields.keep(m_handOverRemark, extras.handOverRemark);
    m_fields.keep(m_defects, extras.defects);
}

// A weight the box cannot take whole (with decimals) is shown as stored and
// edited on the weighing page only; a heavier one widens the box.
void LitterYoungForm::showWeight(const QString &grams)
{
    bool whole = false;
    // Worked cases: "250" shows as 250, and "450" widens the maximum to 450. "12,5" or "-3" is not
    // whole, so the box turns read-only, shows the text plus " g" and holds 0. An empty string
    // gives an editable 0.
    const int value = grams.toInt(&whole);
    whole = whole && value >= 0;
    m_weight->setMaximum(std::max(WeightLimit, whole ? value : 0));
    m_weight->setReadOnly(!whole && !grams.trimmed().isEmpty());
    // A special value text shows only while the value equals the minimum, 0, which the next line
    // sets for every value that is not whole.
    m_weight->setSpecialValueText(m_weight->isReadOnly() ? grams + m_weight->suffix() : QString());
    m_weight->setValue(whole ? value : 0);
}

LitterYoungForm::Edited LitterYoungForm::edited() const
{
    // Reports only the price, hand-over date and death date, the fields the page checks before
    // applying.
    return {m_fields.changed(m_price), m_fields.changed(m_handOver), m_fields.changed(m_death)};
}

// Clears, fills every field with m_loading set, and keeps the shown state with the record's sex,
// extras and weight as stored values. Only then is editing reported again.
void LitterYoungForm::showYoung(const JUNGTIER_ &young, const COLORDATA_ &colour, const LitterSave::YoungExtras &extras,
                                const QString &birthWeight)
{
    clear();
    m_loading = true;
    m_editorColour = colour;
    m_name->setText(young.name);
    selectOrAddText(m_sex, young.sex); // a sex the box does not list shows as stored
    // Only the first ten characters are passed as the date; anything stored after them is not
    // shown.
    m_castration->setDateText(extras.castration.left(10));
    // The castration date shows for any sex beginning with K, as Kastrat does.
    m_castration->setVisible(young.sex.startsWith(tr("K")));
    m_colour->setText(m_editorColour.namesText);
    m_eyes->setCurrentText(m_editorColour.zcode);
    // Any Genreducer setting other than "0" selects the alternative code text.
    const bool reduced = ProgramSettings::instance().readString(SettingId::Genreducer) != QLatin1String("0");
    const QString codes =
        reduced ? ObjectDataStore::getColorCodesTextAlt(m_editorColour.rcode, m_editorColour.fcode, m_editorColour.skin)
                : ObjectDataStore::getColorCodesText(m_editorColour.rcode, m_editorColour.fcode, m_editorColour.skin);
    m_genes->setText(ObjectDataStore::convertGenCodeNotation(codes));
    m_handOver->setDateText(young.handOverText);
    selectOrAddText(m_buyer, young.abnehmer);
    m_death->setDateText(young.deathText);
    m_cause->setText(young.cause);
    m_studbook->setText(young.colorAdd);
    // A death date or a cause marks the young as dead. A cause of Totgeburt checks stillborn and
    // locks cause and date; any other cause checks later dead.
    if (!young.deathText.isEmpty() || !young.cause.isEmpty()) {
        const bool stillborn = young.cause == tr("Totgeburt");
        m_stillborn->setChecked(stillborn);
        m_laterDead->setChecked(!stillborn);
        m_cause->setEnabled(!stillborn);
        m_death->setEnabled(!stillborn);
    }
    // A stored price wider than typing allows is shown whole.
    m_price->setMaxLength(std::max(m_priceLimit, int(extras.price.size())));
    m_price->setText(extras.price);
    m_handOverRemark->setPlainText(extras.handOverRemark);
    m_defects->setPlainText(extras.defects);
    showWeight(birthWeight);
    keepShown(young.sex, extras, birthWeight);
    m_loading = false;
}

// Name, dates, buyer, cause, studbook and colour go into the record as shown. Sex, price, remark,
// defects and weight go through m_fields.written, so an untouched field returns its kept stored
// value. The eye colour goes into m_editorColour rather than the young, so the caller reads it
// from editorColour().
void LitterYoungForm::take(JUNGTIER_ &young, LitterSave::YoungExtras &extras)
{
    young.name = m_name->text();
    young.sex = m_fields.written(m_sex);
    young.handOverText = m_handOver->dateText();
    young.abnehmer = m_buyer->currentText();
    young.deathText = m_death->dateText();
    young.cause = m_cause->text();
    young.colorAdd = m_studbook->text();
    young.colorNames = m_editorColour.namesText;
    young.colorCodes = m_editorColour.codesText;
    m_editorColour.zcode = m_eyes->currentText();
    // A typed price goes in as AmountValidator stores it, or trimmed as typed when that gives no
    // value.
    extras.price = m_fields.written(m_price, AmountValidator::stored(*m_price).value_or(m_price->text().trimmed()));
    extras.handOverRemark = m_fields.written(m_handOverRemark);
    extras.defects = m_fields.written(m_defects);
    extras.birthWeight = m_fields.written(m_weight);
    const QString castration = m_castration->dateText();
    // A castration value is rebuilt only when the sex or its date changed: the date plus
    // CastrationEnd for a castrate with a date, otherwise empty. An untouched pair keeps the
    // stored string.
    if (m_fields.changed(m_sex) || m_fields.changed(m_castration))
        extras.castration =
            young.sex == tr("Kastrat") && !castration.isEmpty() ? castration + CastrationEnd : QString();
    else
        extras.castration = m_fields.kept(m_castration).stored();
}

// Both typed dates must be accepted, and the castration date only counts while the sex is Kastrat;
// && stops at the first refusal.
bool LitterYoungForm::datesAccepted()
{
    return DateEdit::acceptTyped({m_handOver, m_death})
           && (m_sex->currentText() != tr("Kastrat") || m_castration->acceptTyped());
}

void LitterYoungForm::setColour(const COLOR_ &colour)
{
    // Replaces the whole edited colour; the gene text is the converted code text, plus " - " and
    // the skin when a skin is set.
    m_editorColour = colour.toColorData();
    QString genes = ObjectDataStore::convertGenCodeNotation(m_editorColour.codesText);
    if (!m_editorColour.skin.simplified().isEmpty())
        genes += QStringLiteral(" - ") + m_editorColour.skin.simplified();
    m_genes->setText(genes);
    m_colour->setText(m_editorColour.namesText);
    babyChanged();
}

void LitterYoungForm::babyChanged(const QString &)
{
    babyChanged();
}

// Every input path ends here, silent while a young is being shown or the form cleared.
void LitterYoungForm::babyChanged()
{
    if (m_loading)
        return;
    emit changed();
}

void LitterYoungForm::verlustChanged(const QString &text)
{
    babyChanged(text);
}

void LitterYoungForm::abnehmerChanged(const QString &text)
{
    babyChanged(text);
}

// Choosing Kastrat asks for the date, prefilled with the current one; cancelling keeps it. Another
// sex hides the date but leaves it set, and take then writes an empty castration because the sex
// is not Kastrat.
void LitterYoungForm::sexChanged(const QString &text)
{
    const bool castrate = text == tr("Kastrat");
    if (castrate) {
        DateDlg dialog(this, tr("Bitte geben Sie das Datum der Kastration ein:"), tr("Kastrationsdatum"),
                       m_castration->dateText(), {});
        if (dialog.exec() == QDialog::Accepted)
            m_castration->setDateText(dialog.dateText());
    }
    m_castration->setVisible(castrate);
    babyChanged(text);
}

// Checking stillborn needs an accepted, non-empty litter date, or the box is unchecked again. When
// allowed, it unchecks later dead, sets cause Totgeburt and the litter date as death date, and
// locks both. Unchecking clears and unlocks them.
void LitterYoungForm::totgeburtClicked()
{
    if (m_stillborn->isChecked()) {
        if (!m_litterDate->acceptTyped()) {
            m_stillborn->setChecked(false);
            return;
        }
        if (m_litterDate->dateText().isEmpty()) {
            MessageBoxes::information(this, tr("Totgeburt..."),
                                      tr("Bitte legen Sie zuerst das Wurfdatum fest!\nDieses wird automatisch als "
                                         "Todesdatum angelegt."));
            m_stillborn->setChecked(false);
            return;
        }
        m_laterDead->setChecked(false);
        m_cause->setText(tr("Totgeburt"));
        m_death->setDateText(m_litterDate->dateText());
        m_cause->setEnabled(false);
        m_death->setEnabled(false);
    } else {
        m_cause->clear();
        m_death->clearDate();
        m_cause->setEnabled(true);
        m_death->setEnabled(true);
    }
    babyChanged();
}

// Only checking acts: it unchecks stillborn and clears and unlocks cause and date for entry.
// Unchecking leaves them as they are.
void LitterYoungForm::spatertotClicked()
{
    if (!m_laterDead->isChecked())
        return;
    m_stillborn->setChecked(false);
    m_cause->clear();
    m_death->clearDate();
    m_cause->setEnabled(true);
    m_death->setEnabled(true);
    babyChanged();
}

void LitterYoungForm::searchAName()
{
    NamensDialog dialog(this, true);
    // An accepted dialog with an empty choice leaves the name unchanged; a new name fires
    // textChanged and so changed.
    if (dialog.exec() == QDialog::Accepted && !dialog.chosenName().isEmpty())
        m_name->setText(dialog.chosenName());
}

// After a new buyer is entered, refills the list behind its blank first item and selects the new
// name by exact, case-sensitive match. Setting the index in code sends no textActivated, so the
// change is reported here. A name not found selects nothing.
void LitterYoungForm::newAbnehmer()
{
    const QString designation = StatusWindows::newBuyer.open(this);
    if (designation.isEmpty())
        return;
    while (m_buyer->count() > 1)
        m_buyer->removeItem(1);
    m_buyer->addItems(ObjectDataStore::instance().addresses().getAbnehmerNames());
    const int index = m_buyer->findText(designation, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    m_buyer->setCurrentIndex(index);
    abnehmerChanged(designation);
}

#include "moc_LitterYoungForm.cpp"
