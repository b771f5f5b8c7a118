/*
 * The young page of the litter dialog. It holds an editor for one young beside a short list that
 * shares the young model with the full list. newBaby or modClicked fill the editor, and user edits
 * pass through babyChanged, which moves the buttons into the Changed state. setBaby runs the date
 * and gene checks, then writes the editor into a model row, the remarks and weighing widgets, and
 * the pending maps keyed by the young's number, recording that number as added or touched.
 * deleteRow drops a row and records its number as touched. m_loading keeps code-driven filling
 * from counting as an edit, and young taken into stock are shown but never edited or deleted.
 */
#include "LitterDlg.h"

#include "AmountValidator.h"
#include "AnimalKey.h"
#include "AppFonts.h"
#include "BemseWidget.h"
#include "COLOR_.h"
#include "ColorBase.h"
#include "ColorInput.h"
#include "ColumnLimit.h"
#include "DateArithmetic.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateDlg.h"
#include "DateEdit.h"
#include "JungWaageWidget.h"
#include "LitterIcons.h"
#include "MessageBoxes.h"
#include "NamensDialog.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StatusWindows.h"
#include "StoreColumns.h"
#include "StudbookRule.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "YoungGenetics.h"
#include "ZBStarterDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The field index getStammField is asked for in checkYoungDate, so the partner's birth date
// becomes the third of the three dates a young's date is compared with.
constexpr int YoungBirthField = 5; // BIRTH among the stock animal's fields
// Appended to the castration date kept in a young's extras. modClicked reads back only the first
// ten characters, which leaves this marker off a ten-character date text.
const QString CastrationEnd = QStringLiteral("§§");

// An enabled action button is drawn highlighted, a disabled one plainly.
void highlight(QWidget *button, bool on)
{
    button->setEnabled(on);
    // Starting from the parent's palette and font rather than the button's own is what undoes an
    // earlier highlight: a button switched off gets the parent's plain look back instead of
    // keeping yellow and bold. Without a parent, the default palette and font are used.
    QPalette palette = button->parentWidget() ? button->parentWidget()->palette() : QPalette();
    QFont font = button->parentWidget() ? button->parentWidget()->font() : QFont();
    if (on) {
        palette.setColor(QPalette::Button, Qt::yellow);
        palette.setColor(QPalette::ButtonText, Qt::darkBlue);
        font.setBold(true);
    }
    button->setPalette(palette);
    button->setFont(font);
}
} // namespace

QWidget *LitterDlg::createYoungPage()
{
    auto *page = new QWidget(this);
    page->setFont(appFont());
    const ProgramSettings &settings = ProgramSettings::instance();
    m_checkGenes = new QCheckBox(tr("Gencodes gegenprüfen!"), page);
    m_checkGenes->setToolTip(tr("Falls markiert, werden die Gencodes der Eltern- und Jungtiere auf Plausibilität "
                                "überprüft!\nKorrekturvorschläge werden errechnet"));
    // Any stored value other than "0" checks the box. ok_pressed writes both boxes back as "1" or
    // "0", so the next dialog starts as this one ended.
    m_checkGenes->setChecked(settings.readString(SettingId::Abtoplevel) != QLatin1String("0"));
    m_reduceColours = new QCheckBox(tr("Rasse/Farbe reduzieren (Theorie)"), page);
    m_reduceColours->setToolTip(tr("Falls markiert, wird die Auswahl der Rasse/Farbe\nauf die theoretisch möglichen "
                                   "reduziert!\nBedingung: Bekannte Rasse/Farbe für beide Elterntiere"));
    m_reduceColours->setChecked(settings.readString(SettingId::AbcTb) != QLatin1String("0"));

    m_newYoung = new QPushButton(tr("&Neues Jungtier anlegen"), page);
    m_newYoung->setToolTip(tr("Ein neuer Eintrag"));
    m_apply = new QPushButton(tr("&Übernehmen"), page);
    m_apply->setToolTip(tr("Änderungen übernehmen"));
    m_multiple = new QToolButton(page);
    m_multiple->setMaximumWidth(16);
    m_multiple->setToolTip(tr("Neuen Eintrag mehrfach übernehmen"));
    m_multiple->setPopupMode(QToolButton::InstantPopup);
    // Each menu entry carries its count, from 2 to 12, as action data; setBaby(QAction *) reads it
    // to append that many copies of a new young.
    auto *multiples = new QMenu(m_multiple);
    for (int count = 2; count <= 12; ++count)
        multiples->addAction(fillTemplate(tr("%1x"), {QString::number(count)}))->setData(count);
    m_multiple->setMenu(multiples);
    m_cancelYoung = new QPushButton(tr("&Abbrechen"), page);
    m_cancelYoung->setToolTip(tr("Vorgang abbrechen"));
    connect(m_newYoung, &QPushButton::clicked, this, &LitterDlg::newBaby);
    // setBaby has three overloads; qOverload picks the argument-less one that applies a single
    // entry and re-enables the lists on success.
    connect(m_apply, &QPushButton::clicked, this, qOverload<>(&LitterDlg::setBaby));
    connect(multiples, &QMenu::triggered, this, qOverload<QAction *>(&LitterDlg::setBaby));
    connect(m_cancelYoung, &QPushButton::clicked, this, &LitterDlg::cancelBaby);

    m_shortList = new SpecialTreeView(page);
    // The short list shows the same model as the full list, so a row edited or removed through
    // either view changes both. Only the name, sex and studbook columns stay visible here.
    m_shortList->setModel(m_youngModel);
    m_shortList->setRootIsDecorated(false);
    m_shortList->setIconSize(QSize(LitterIcons::Width, LitterIcons::Height));
    m_shortList->header()->setSortIndicator(NameColumn, Qt::DescendingOrder);
    m_shortList->header()->setSortIndicatorShown(true);
    for (int column = 0; column < YoungColumnCount; ++column)
        m_shortList->setColumnHidden(column, column != NameColumn && column != SexColumn && column != StudbookColumn);

    auto *checks = new QHBoxLayout;
    checks->addWidget(m_checkGenes);
    checks->addWidget(m_reduceColours);
    checks->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_newYoung);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_multiple);
    buttons->addWidget(m_cancelYoung);
    auto *left = new QVBoxLayout;
    left->addWidget(createEditor(page), 1);
    left->addLayout(checks);
    left->addLayout(buttons);
    auto *layout = new QHBoxLayout(page);
    // The editor column takes two parts of the width and the short list one.
    layout->addLayout(left, 2);
    layout->addWidget(m_shortList, 1);
    return page;
}

QFrame *LitterDlg::createEditor(QWidget *parent)
{
    m_editor = new QFrame(parent);
    m_editor->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_editor->setAutoFillBackground(true);
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Window, QColor(210, 200, 220));
    m_editor->setPalette(palette);
    auto label = [](const QString &text, QWidget *owner) {
        auto *l = new QLabel(text, owner);
        l->setFont(boldFont());
        return l;
    };
    auto toolButton = [](QWidget *owner, const QIcon &icon, const QString &tip) {
        auto *b = new QToolButton(owner);
        b->setIcon(icon);
        b->setToolTip(tip);
        return b;
    };

    m_name = new QLineEdit(m_editor);
    // Limits the input to the width of the stored name column, so a typed name cannot be longer
    // than the table can hold.
    ColumnLimit::text(m_name, store::TableId::Litanim, col::NAME);
    m_nameButton = toolButton(m_editor, themeIcon("edit-find", QStyle::SP_FileDialogContentsView),
                              tr("<html>Öffnet das Namensvorschlags-Fenster...<ul><li>Mit der rechten Maustaste auf "
                                 "einen geeigneten Namen klicken</li><li>Im Menü den Punkt \"Namen als Eingabe "
                                 "übernehmen und Fenster schließen\" wählen</li><li>Fertig!</li></ul></html>"));
    m_sex = new QComboBox(m_editor);
    // Index 0 is female, 1 male, 2 the empty entry for an unknown sex, and 3 castrate. clearEditor
    // selects 2, and modClicked maps stored text back onto these indices.
    m_sex->addItems({tr("weiblich"), tr("männlich"), QString(), tr("Kastrat")});
    m_sex->setMaximumWidth(100);
    m_castration = new DateEdit(m_editor);
    // Shown only while "Kastrat" is selected; sexChanged and modClicked switch it.
    m_castration->setVisible(false);
    m_weight = new QSpinBox(m_editor);
    // Zero is the cleared value; takeEditorInto stores the number as text, so a cleared field is
    // stored as "0".
    m_weight->setRange(0, 300);
    m_weight->setSuffix(QStringLiteral(" g"));
    m_colour = new QLineEdit(m_editor);
    // Filled only by takeColour and modClicked; its textChanged still counts as an edit through
    // babyChanged.
    m_colour->setReadOnly(true);
    m_colourButton = toolButton(m_editor, themeIcon("preferences-desktop-color", QStyle::SP_DialogOpenButton),
                                tr("Farb- und Fellvarietät ändern bzw. einfügen"));
    m_genes = new QLineEdit(m_editor);
    m_genes->setReadOnly(true);
    m_eyes = new QComboBox(m_editor);
    m_eyes->setEditable(true);
    // The empty first item lets index 0 mean no eye colour, and the combo stays editable for
    // colours outside the list. The chosen text ends up in the editor colour's zcode, not in the
    // young's record.
    m_eyes->addItem(QString());
    m_eyes->addItems(ColorBase::instance().eyeColors());
    m_studbook = new QLineEdit(m_editor);
    m_studbook->setMaxLength(50);
    m_proposeButton = toolButton(m_editor, themeIcon("go-next", QStyle::SP_ArrowRight),
                                 tr("Schlägt automatisch eine neue Zuchtbuch-/Ohrmarkennummer vor!\nVorgaben in den "
                                    "Einstellungen ampassbar:\nPräfix-ZAHL-Postfix"));
    m_preview = new QLabel(m_editor);
    m_preview->setToolTip(tr("Vorschau:\nNächste zu vergebende Zuchtbuchnummer!"));
    m_ruleButton = toolButton(m_editor, themeIcon("configure", QStyle::SP_FileDialogDetailedView), QString());
    m_defects = new QTextEdit(m_editor);

    auto *handOverPanel = new QFrame(m_editor);
    handOverPanel->setAutoFillBackground(true);
    QPalette inner = handOverPanel->palette();
    inner.setColor(QPalette::Window, QColor(190, 180, 200));
    handOverPanel->setPalette(inner);
    m_buyer = new QComboBox(handOverPanel);
    // The empty first item is the "no buyer" choice; newAbnehmer keeps it when it refills the
    // list.
    m_buyer->addItem(QString());
    m_buyer->addItems(ObjectDataStore::instance().getAbnehmerNames());
    m_newBuyer = toolButton(handOverPanel, themeIcon("contact-new", QStyle::SP_FileDialogNewFolder),
                            tr("Neuen Abnehmer eingeben"));
    m_newBuyer->setFixedSize(22, 22);
    m_newBuyer->setEnabled(StatusWindows::newBuyer.isOpen()); // the buyer editor lives above
    m_handOver = new DateEdit(handOverPanel);
    m_price = new QLineEdit(handOverPanel);
    // The young keeps its price in a wide column; a hand-over moves it into the narrow one of own animals.
    ColumnLimit::amount(m_price, store::TableId::Staab, col::PREIS);
    auto *currency = new QLabel(ProgramSettings::instance().readString(SettingId::Curry), handOverPanel);
    m_handOverRemark = new QTextEdit(handOverPanel);
    m_handOverRemark->setMaximumHeight(45);
    m_stillborn = new QCheckBox(tr("Totgeburt"), handOverPanel);
    m_laterDead = new QCheckBox(tr("später verstorben"), handOverPanel);
    m_cause = new QLineEdit(handOverPanel);
    ColumnLimit::text(m_cause, store::TableId::Litanim, col::URSACHE);
    m_death = new DateEdit(handOverPanel);

    auto *grid = new QGridLayout(m_editor);
    // Puts a bold label in column 0 and the given widgets side by side in column 1 of one grid
    // row.
    auto row = [grid](int at, QLabel *l, const QList<QWidget *> &widgets) {
        grid->addWidget(l, at, 0);
        auto *line = new QHBoxLayout;
        for (QWidget *w : widgets)
            line->addWidget(w);
        grid->addLayout(line, at, 1);
    };
    row(0, label(tr("Name:"), m_editor), {m_name, m_nameButton});
    row(1, label(tr("Geschlecht:"), m_editor), {m_sex, m_castration});
    row(2, label(tr("Geburtsgew.:"), m_editor), {m_weight});
    row(3, label(tr("Farbe:"), m_editor), {m_colour, m_colourButton});
    row(4, label(tr("Gencode:"), m_editor), {m_genes});
    row(5, label(tr("Augenfarbe:"), m_editor), {m_eyes});
    row(6, label(tr("Zuchtb./Ohrmarken-Nr.:"), m_editor), {m_studbook, m_proposeButton});
    row(7, label(tr("Vorschau (nächste ZBNr.):"), m_editor), {m_preview, m_ruleButton});
    row(8, label(tr("Fehler (Fell/Körperbau):"), m_editor), {m_defects});
    auto *innerGrid = new QGridLayout(handOverPanel);
    // As row, but a null label leaves column 0 empty, which the two death check boxes use.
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

    // One handler for every line edit; the hand-over and buyer fields go to abnehmerChanged
    // instead, so that a buyer change is flagged separately.
    auto changed = [this](const QString &text) { babyChanged(text); };
    connect(m_name, &QLineEdit::textChanged, this, changed);
    connect(m_colour, &QLineEdit::textChanged, this, changed);
    connect(m_studbook, &QLineEdit::textChanged, this, changed);
    connect(m_price, &QLineEdit::textChanged, this, changed);
    connect(m_eyes, &QComboBox::textActivated, this, changed);
    // QTextEdit::textChanged has no argument, so the argument-less overload of babyChanged is
    // connected.
    connect(m_defects, &QTextEdit::textChanged, this, qOverload<>(&LitterDlg::babyChanged));
    connect(m_handOverRemark, &QTextEdit::textChanged, this, qOverload<>(&LitterDlg::babyChanged));
    connect(m_buyer, &QComboBox::textActivated, this, &LitterDlg::abnehmerChanged);
    connect(m_handOver, &DateEdit::textChanged, this, &LitterDlg::abnehmerChanged);
    connect(m_cause, &QLineEdit::textChanged, this, &LitterDlg::verlustChanged);
    connect(m_death, &DateEdit::textChanged, this, &LitterDlg::verlustChanged);
    connect(m_sex, &QComboBox::textActivated, this, &LitterDlg::sexChanged);
    connect(m_stillborn, &QCheckBox::clicked, this, &LitterDlg::totgeburtClicked);
    connect(m_laterDead, &QCheckBox::clicked, this, &LitterDlg::spatertotClicked);
    connect(m_nameButton, &QToolButton::clicked, this, &LitterDlg::searchAName);
    connect(m_newBuyer, &QToolButton::clicked, this, &LitterDlg::newAbnehmer);
    connect(m_colourButton, &QToolButton::clicked, this, &LitterDlg::showColorSelector);
    connect(m_proposeButton, &QToolButton::clicked, this, &LitterDlg::calcOhrmarke);
    connect(m_ruleButton, &QToolButton::clicked, this, &LitterDlg::editZBNr);
    return m_editor;
}

// In Idle only "new" is active and the editor is locked. Every other state activates apply and
// cancel. The multiple button is active for a new entry, and for a change only outside edit mode,
// so existing young are never copied.
void LitterDlg::setEditorState(EditorState state)
{
    highlight(m_newYoung, state == EditorState::Idle);
    highlight(m_apply, state != EditorState::Idle);
    highlight(m_multiple, state == EditorState::NewEntry || (state == EditorState::Changed && !m_editMode));
    m_cancelYoung->setEnabled(state != EditorState::Idle);
    m_editor->setEnabled(state != EditorState::Idle);
}

void LitterDlg::setListsEnabled(bool enabled)
{
    // Both lists are locked while the editor holds an entry, so a click cannot move m_currentRow
    // under an open edit.
    m_fullList->setEnabled(enabled);
    m_shortList->setEnabled(enabled);
}

QDate LitterDlg::litterDate() const
{
    return parseDate(m_date->dateText());
}

void LitterDlg::showPreview()
{
    // The number the studbook rule would give next; calcOhrmarke fills in the same expansion, and
    // setBaby compares the applied number with it.
    m_preview->setText(expandZBRule(m_zbRule, 0, litterDate()));
}

void LitterDlg::clearEditor()
{
    // The previous m_loading is restored rather than cleared, so clearing inside a load does not
    // end that load early, while the clearing itself never counts as an edit.
    const bool wasLoading = m_loading;
    m_loading = true;
    m_editorColour = COLORDATA_();
    // A cleared editor holds an unknown colour, not an empty one.
    m_editorColour.setUnbekannt();
    for (QLineEdit *field : {m_name, m_colour, m_genes, m_studbook, m_price, m_cause})
        field->clear();
    m_sex->setCurrentIndex(2);
    m_buyer->setCurrentIndex(0);
    m_eyes->setCurrentIndex(0);
    m_weight->setValue(0);
    for (DateEdit *field : {m_handOver, m_death, m_castration})
        field->clearDate();
    m_castration->setVisible(false);
    m_defects->clear();
    m_handOverRemark->clear();
    m_stillborn->setChecked(false);
    m_laterDead->setChecked(false);
    // Re-enables the death fields that a stillbirth locked.
    m_cause->setEnabled(true);
    m_death->setEnabled(true);
    // Both edit flags start fresh for the next entry.
    m_youngEdited = m_buyerChanged = false;
    m_loading = wasLoading;
}

void LitterDlg::newBaby()
{
    clearEditor();
    // Outside edit mode, setBaby appends new rows instead of rewriting m_currentRow.
    m_editMode = false;
    setEditorState(EditorState::NewEntry);
    setListsEnabled(false);
    m_name->setFocus();
}

void LitterDlg::cancelBaby()
{
    // Discards the editor without touching the model or the pending maps; only setBaby writes
    // there.
    clearEditor();
    m_editMode = false;
    m_currentRow = -1;
    setEditorState(EditorState::Idle);
    setListsEnabled(true);
}

void LitterDlg::babyChanged(const QString &)
{
    babyChanged();
}

void LitterDlg::babyChanged()
{
    // Filling by code (clearEditor, modClicked) sets m_loading, so only user input switches the
    // buttons to Changed.
    if (m_loading)
        return;
    m_youngEdited = true;
    setEditorState(EditorState::Changed);
}

void LitterDlg::verlustChanged(const QString &text)
{
    babyChanged(text);
}

void LitterDlg::abnehmerChanged(const QString &text)
{
    // The check comes before the flag, so loading a stored buyer is not taken as a buyer change.
    if (m_loading)
        return;
    m_buyerChanged = true;
    babyChanged(text);
}

void LitterDlg::sexChanged(const QString &text)
{
    // Each time "Kastrat" is chosen the date is asked for again. A cancelled question keeps the
    // earlier date, and a date left behind by another sex is dropped only by takeEditorInto.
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

void LitterDlg::totgeburtClicked()
{
    if (m_stillborn->isChecked()) {
        // A stillborn young takes the litter date as its death date, so without a litter date the
        // box is unchecked again and nothing changes.
        if (m_date->dateText().isEmpty()) {
            MessageBoxes::information(this, tr("Totgeburt..."),
                                      tr("Bitte legen Sie zuerst das Wurfdatum fest!\nDieses wird automatisch als "
                                         "Todesdatum angelegt."));
            m_stillborn->setChecked(false);
            return;
        }
        m_laterDead->setChecked(false);
        m_cause->setText(tr("Totgeburt"));
        m_death->setDateText(m_date->dateText());
        // Cause and date are locked to "Totgeburt" and the litter date; unchecking clears both and
        // unlocks them.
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

void LitterDlg::spatertotClicked()
{
    // Unchecking "später verstorben" changes nothing; checking it ends a stillbirth and clears its
    // locked cause and date for new input.
    if (!m_laterDead->isChecked())
        return;
    m_stillborn->setChecked(false);
    m_cause->clear();
    m_death->clearDate();
    m_cause->setEnabled(true);
    m_death->setEnabled(true);
    babyChanged();
}

QString LitterDlg::babysID() const
{
    // Above every number the litter has used, stored or touched in this dialog,
    // so that a deleted young's key is never handed to a new one.
    int highest = 0;
    for (int row = 0; row < m_youngModel->rowCount(); ++row)
        highest = std::max(highest, m_youngModel->item(row, NumberColumn)->text().toInt());
    if (!m_litterId.isEmpty()) {
        for (const QString &number : ObjectDataStore::instance().getJungtierNummern(m_litterId))
            highest = std::max(highest, number.simplified().toInt());
    }
    // Example: rows 1, 2 and 4, stored numbers 1 to 4, and 3 deleted in this dialog and so
    // touched: the highest is 4 and the new young gets "5". A new litter has no stored numbers, so
    // only rows and touched or added numbers count.
    for (const QString &number : m_touchedNumbers + m_addedNumbers)
        highest = std::max(highest, number.toInt());
    return QString::number(highest + 1);
}

bool LitterDlg::checkYoungDate(DateEdit *field, const QString &description, const QStringList &questions)
{
    const QString day = field->dateText();
    // An empty date, or date control switched off in the settings, passes without a question.
    if (day.isEmpty() || ProgramSettings::instance().readString(SettingId::Datecontrol) == QLatin1String("0"))
        return true;
    DateConfirmation confirmation(this);
    // A future date is the only finding then; otherwise the date is compared with three births in
    // order.
    if (!isDateNotInFuture(day)) {
        confirmation.addFutureDate(description, field);
    } else {
        const QString partnerStock = ObjectDataStore::instance().getStammIdByName(m_partner->currentText());
        // The order is litter date, current animal's birth, partner's birth, and questions must
        // give the three texts in the same order. The partner's birth is looked up only when the
        // partner text names a stock animal, otherwise the third entry stays empty.
        const QStringList births{
            m_date->dateText(), ObjectDataStore::instance().getCurrentStammtier().birthText.simplified(),
            partnerStock.isEmpty() ? QString() : ObjectDataStore::instance().getStammField(partnerStock, YoungBirthField).simplified()};
        for (int at = 0; at < births.size(); ++at) {
            // Only the first valid birth that lies after the date is reported. Example: litter
            // date 10.05. and hand-over 01.05. gives the first question even when a parent's birth
            // is also later.
            if (isValidDateText(births[at]) && !isDateNotBefore(day, births[at])) {
                confirmation.addFinding(questions[at], QString(), field);
                break;
            }
        }
    }
    // True only when the user chose to go on, or there was nothing to ask.
    return confirmation.ask() == DateConfirmation::Proceed;
}

bool LitterDlg::checkYoungInput()
{
    // The price is checked first; hand-over and death dates follow, and the first refusal stops
    // the apply.
    if (!AmountValidator::stored(*m_price)) {
        AmountValidator::refuse(m_price, tr("Betrag..."), tr("Der Betrag des Abgabepreises ist inkorrekt!"));
        return false;
    }
    if (!checkYoungDate(m_handOver, tr("Das Abgabedatum"),
                        {tr("<qt>Der Abgabetermin liegt vor dem Geburtstermin des Jungtiers. Wollen Sie den Eintrag "
                            "ändern?</qt>"),
                         tr("<qt>Der Abgabetermin liegt vor dem Geburtstag der Mutter. Wollen Sie den Eintrag "
                            "ändern?</qt>"),
                         tr("<qt>Der Abgabetermin liegt vor dem Geburtstag des Vaters. Wollen Sie den Eintrag "
                            "ändern?</qt>")}))
        return false;
    return checkYoungDate(
        m_death, tr("Der Todestag"),
        {tr("<qt>Der Todestag liegt vor dem Geburtstermin des Jungtiers. Wollen Sie den Eintrag ändern?</qt>"),
         tr("<qt>Der Todestag liegt vor dem Geburtstermin der Mutter. Wollen Sie den Eintrag ändern?</qt>"),
         tr("<qt>Der Todestag liegt vor dem Geburtstermin ds Vaters. Wollen Sie den Eintrag ändern?</qt>")});
}

bool LitterDlg::checkYoungGenes()
{
    const QString partner = partnerId();
    const QStringList buttons{tr("&Trotzdem übernehmen"), tr("&Abbrechen")};
    // -2 marks that none of the three questions came up; MessageBoxes answers start at 0 for the
    // first button.
    int answer = -2; // no question asked
    // Without a stock partner, with a foreign-bred one, or with no colour code for the young, the
    // genes cannot be checked: the user may apply anyway (answer 0) and the gene check is then
    // skipped.
    if (partner.isEmpty()) {
        answer = MessageBoxes::question(this, tr("Kein Zuchtpartner!"),
                                        tr("Sie haben keinen Zuchtpartner festgelegt, daher erfolgt keine Überprüfung "
                                           "der Gencodes!\n\nStellen Sie bitte sicher, daß die Gencodes beider "
                                           "Elterntiere und des Jungen vollständig sind."),
                                        buttons);
    } else if (AnimalKey::isForeign(partner)) {
        answer = MessageBoxes::question(this, tr("Zuchtpartner!"),
                                        tr("Sie haben ein Fremdzuchttier als Zuchtpartner festgelegt, daher erfolgt "
                                           "keine Überprüfung der Gencodes!"),
                                        buttons);
    } else if (m_editorColour.rcode.simplified().isEmpty()) {
        answer = MessageBoxes::question(this, tr("Unvollständig..."),
                                        tr("Die Rasse/Farbdaten des Jungtiers sind unvollständig, daher erfolgt keine "
                                           "Überprüfung der Gencodes!\n\nStellen Sie bitte sicher, daß die Gencodes "
                                           "beider Elterntiere und des Jungen vollständig sind."),
                                        buttons);
    }
    if (answer != -2)
        return answer == 0;
    // With the check box off, the genes are not checked at all.
    if (!m_checkGenes->isChecked())
        return true;
    COLORDATA_ young = m_editorColour;
    const YoungGenetics::Check result = YoungGenetics::checkGenes(this, ObjectDataStore::instance().getCurrentStammtier().id.simplified(), partner, young);
    // The check can rewrite the current animal's colour record; this is kept even when the young
    // is refused below, so the caller still learns of the write.
    if (result.currentColourWritten)
        m_currentAnimalChanged = true;
    if (!result.passed)
        return false;
    // The check works on a copy, so the editor colour takes the suggested young colour only when
    // the check passed and changed it.
    if (result.youngChanged)
        m_editorColour = young;
    return true;
}

// The editor's input into a young's record and its extras.
void LitterDlg::takeEditorInto(JUNGTIER_ &young, YoungExtras &extras)
{
    // The fields the editor shows overwrite the record; anything else the record held stays as it
    // was.
    young.name = m_name->text();
    young.sex = m_sex->currentText();
    young.handOverText = m_handOver->dateText();
    young.abnehmer = m_buyer->currentText();
    young.deathText = m_death->dateText();
    young.cause = m_cause->text();
    young.colorAdd = m_studbook->text();
    young.colorNames = m_editorColour.namesText;
    young.colorCodes = m_editorColour.codesText;
    // The eye colour goes into the editor colour, which setBaby stores in m_pendingColours next to
    // the young.
    m_editorColour.zcode = m_eyes->currentText();
    // The price is kept in the validator's stored form; text it cannot read is kept trimmed as
    // typed.
    extras.price = AmountValidator::stored(*m_price).value_or(m_price->text().trimmed());
    extras.handOverRemark = m_handOverRemark->toPlainText();
    extras.defects = m_defects->toPlainText();
    extras.birthWeight = QString::number(m_weight->value());
    const QString castration = m_castration->dateText();
    // A castration date is kept only for a castrate, with CastrationEnd after it; any other sex
    // stores an empty value.
    extras.castration = young.sex == tr("Kastrat") && !castration.isEmpty() ? castration + CastrationEnd : QString();
}

void LitterDlg::fillRow(int row, const JUNGTIER_ &young)
{
    // Rows made by setBaby carry an item in every column, which this relies on.
    auto set = [&](int column, const QString &text) { m_youngModel->item(row, column)->setText(text); };
    set(NameColumn, young.name);
    set(SexColumn, young.sex);
    set(ColourColumn, young.colorNames);
    set(CodesColumn, young.colorCodes);
    set(HandOverColumn, young.handOverText);
    set(BuyerColumn, young.abnehmer);
    set(LossColumn, young.deathText);
    set(CauseColumn, young.cause);
    set(StudbookColumn, young.colorAdd);
    m_youngModel->item(row, NameColumn)->setIcon(youngIcon(young));
}

QString LitterDlg::youngCaption(const QString &number, const JUNGTIER_ &young) const
{
    // The caption is rich text, so every user text is HTML-escaped; an empty name leaves out the
    // comma part.
    const QString name = young.name.isEmpty() ? QString() : fillTemplate(tr(", %1"), {young.name.toHtmlEscaped()});
    return fillTemplate(tr("<qt>ID: <b>%1</b>%2:<br>%3<br>%4"),
                        {number, name, young.sex.toHtmlEscaped(), young.colorNames.toHtmlEscaped()});
}

void LitterDlg::setBaby()
{
    // The lists stay locked when a check refused the apply, because the editor still holds the
    // entry.
    setListsEnabled(setBaby(1));
}

void LitterDlg::setBaby(QAction *action)
{
    // The count comes from the menu action's data, 2 to 12.
    if (action)
        setListsEnabled(setBaby(action->data().toInt()));
}

bool LitterDlg::setBaby(int count)
{
    if (!checkYoungInput() || !checkYoungGenes())
        return false;
    const QString studbook = m_studbook->text();
    // Applying the number the preview shows uses it up: the rule moves on and the preview shows
    // the following one. A typed number of another form leaves the rule where it was.
    if (!studbook.isEmpty() && studbook == expandZBRule(m_zbRule, 0, litterDate())) {
        m_zbRule = advanceZBRule(m_zbRule, false);
        showPreview();
    }

    JUNGTIER_ young;
    YoungExtras extras;
    // Only an edit of an existing row rewrites in place; in edit mode with a row out of range, the
    // entry is appended as new instead.
    if (m_editMode && m_currentRow >= 0 && m_currentRow < m_youngModel->rowCount()) {
        const QString number = m_youngModel->item(m_currentRow, NumberColumn)->text();
        // The record starts from the pending one under that number, a default record when none is
        // pending, so fields the editor does not show survive the edit.
        young = m_pendingYoung.value(number);
        takeEditorInto(young, extras);
        fillRow(m_currentRow, young);
        m_bemse->setJungtierCaption(number, youngCaption(number, young));
        m_waage->renameYoung(number, young.name);
        m_waage->setBirthWeight(number, extras.birthWeight);
        // A number already added in this dialog stays among the added ones; only a stored young is
        // recorded as touched.
        if (!m_touchedNumbers.contains(number) && !m_addedNumbers.contains(number))
            m_touchedNumbers.append(number);
        m_pendingColours.insert(number, m_editorColour);
        m_pendingYoung.insert(number, young);
        m_pendingExtras.insert(number, extras);
        m_editMode = false;
    } else {
        takeEditorInto(young, extras);
        // Each copy gets its own number: babysID sees the row just appended, so with 4 as the
        // highest number, three copies get 5, 6 and 7, all with the same data.
        for (int copy = 0; copy < count; ++copy) {
            const QString number = babysID();
            QList<QStandardItem *> row;
            for (int column = 0; column < YoungColumnCount; ++column)
                row.append(new QStandardItem);
            row[NumberColumn]->setText(number);
            m_youngModel->appendRow(row);
            fillRow(m_youngModel->rowCount() - 1, young);
            m_bemse->addJungtier(number, youngCaption(number, young));
            m_waage->addYoung(number, young.name);
            m_waage->setBirthWeight(number, extras.birthWeight);
            if (!m_addedNumbers.contains(number))
                m_addedNumbers.append(number);
            m_pendingColours.insert(number, m_editorColour);
            m_pendingYoung.insert(number, young);
            m_pendingExtras.insert(number, extras);
        }
        // The litter size grows to the number of rows but is never lowered here.
        if (m_size->value() < m_youngModel->rowCount())
            m_size->setValue(m_youngModel->rowCount());
    }
    clearEditor();
    m_name->setFocus();
    setEditorState(EditorState::Idle);
    m_youngListChanged = true;
    markChanged();
    // No row is current after an apply, so the next apply appends unless modClicked chooses a row
    // again.
    m_currentRow = -1;
    return true;
}

void LitterDlg::modClicked(const QModelIndex &index)
{
    if (!index.isValid()) {
        MessageBoxes::information(this, tr("Welcher Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,\nder bearbeitet werden soll!"));
        return;
    }
    setListsEnabled(false);
    m_currentRow = index.row();
    const QModelIndex same = m_youngModel->index(m_currentRow, 0);
    m_fullList->setCurrentIndex(same);
    m_shortList->setCurrentIndex(same);
    // A non-empty stock ID marks a young already taken into stock.
    const QString sid = m_youngModel->item(m_currentRow, StockIdColumn)->text().simplified();
    const QString number = m_youngModel->item(m_currentRow, NumberColumn)->text();
    if (!sid.isEmpty()) {
        // The stock young is still loaded below so its data can be read, but the editor stays
        // locked.
        MessageBoxes::information(this, tr("Stammtier..."),
                                  tr("Die Daten der Jungtiere, die als Stammtiere übernommen wurden,\nkönnen nicht "
                                     "bearbeitet werden.\n\nBearbeiten Sie bitte die Daten des Stammtiers!"));
    }
    if (number.isEmpty()) {
        MessageBoxes::information(this, tr("Welcher Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,\nder bearbeitet werden soll!"));
    } else {
        clearEditor();
        // clearEditor has reset m_loading, so it is set here for the whole fill and cleared at the
        // end.
        m_loading = true;
        m_editorColour = m_pendingColours.value(number);
        const YoungExtras extras = m_pendingExtras.value(number);
        auto text = [&](int column) { return m_youngModel->item(m_currentRow, column)->text(); };
        m_name->setText(text(NameColumn));
        const QString sex = text(SexColumn);
        // The sex text is mapped by its first letter onto the combo's indices: empty to 2, "w" to
        // 0, "K" to 3, anything else to 1.
        if (sex.isEmpty())
            m_sex->setCurrentIndex(2);
        else if (sex.startsWith(tr("w")))
            m_sex->setCurrentIndex(0);
        else if (sex.startsWith(tr("K")))
            m_sex->setCurrentIndex(3);
        else
            m_sex->setCurrentIndex(1);
        m_castration->setDateText(extras.castration.left(10));
        m_castration->setVisible(m_sex->currentIndex() == 3);
        m_colour->setText(m_editorColour.namesText);
        m_eyes->setCurrentText(m_editorColour.zcode);
        // The settings choose between two forms of the gene code text.
        const bool reduced = ProgramSettings::instance().readString(SettingId::Genreducer) != QLatin1String("0");
        const QString codes =
            reduced ? ObjectDataStore::getColorCodesTextAlt(m_editorColour.rcode, m_editorColour.fcode,
                                                            m_editorColour.skin)
                    : ObjectDataStore::getColorCodesText(m_editorColour.rcode, m_editorColour.fcode,
                                                         m_editorColour.skin);
        m_genes->setText(ObjectDataStore::convertGenCodeNotation(codes));
        m_handOver->setDateText(text(HandOverColumn));
        const QString buyer = text(BuyerColumn);
        // A stored buyer missing from the buyer list is added, so the row's buyer still shows and
        // is kept on apply.
        if (m_buyer->findText(buyer, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            m_buyer->addItem(buyer);
        m_buyer->setCurrentIndex(m_buyer->findText(buyer, Qt::MatchExactly | Qt::MatchCaseSensitive));
        m_death->setDateText(text(LossColumn));
        m_cause->setText(text(CauseColumn));
        m_studbook->setText(text(StudbookColumn));
        // A cause of "Totgeburt" restores the locked stillbirth state; any other cause or death
        // date checks "später verstorben".
        if (!text(LossColumn).isEmpty() || !text(CauseColumn).isEmpty()) {
            const bool stillborn = text(CauseColumn) == tr("Totgeburt");
            m_stillborn->setChecked(stillborn);
            m_laterDead->setChecked(!stillborn);
            m_cause->setEnabled(!stillborn);
            m_death->setEnabled(!stillborn);
        }
        m_price->setText(extras.price);
        m_handOverRemark->setPlainText(extras.handOverRemark);
        m_defects->setPlainText(extras.defects);
        // The weighing table's birth cell is the one birth weight; the stored one where it has no row.
        const QString grams = m_waage->birthWeight(number);
        // isNull rather than isEmpty tells a missing weighing row apart from an empty birth cell.
        m_weight->setValue((grams.isNull() ? extras.birthWeight : grams).toInt());
        m_loading = false;
    }
    if (sid.isEmpty() && !number.isEmpty()) {
        // Edit mode makes setBaby rewrite m_currentRow instead of appending.
        m_editMode = true;
        m_youngEdited = m_buyerChanged = false;
        setEditorState(EditorState::Editing);
    } else {
        // A young taken into stock is shown but not edited; only "&Abbrechen" leads back.
        setEditorState(EditorState::Idle);
        // Idle would highlight "new"; it is switched off so that only cancel leads out of viewing
        // a stock young.
        highlight(m_newYoung, false);
        m_cancelYoung->setEnabled(true);
    }
    m_tabs->setCurrentIndex(YoungTab);
}

void LitterDlg::modBaby()
{
    // Edits the entry selected in the full list.
    modClicked(m_fullList->currentIndex());
}

void LitterDlg::modBaby2()
{
    // Edits the entry selected in the short list.
    modClicked(m_shortList->currentIndex());
}

void LitterDlg::deleteRow(int row)
{
    const QString number =
        row >= 0 && row < m_youngModel->rowCount() ? m_youngModel->item(row, NumberColumn)->text() : QString();
    if (number.isEmpty()) {
        MessageBoxes::information(this, tr("Welcher Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,\nder gelöscht werden soll!"));
        return;
    }
    // A young taken into stock can only be removed through its stock record.
    if (!m_youngModel->item(row, StockIdColumn)->text().simplified().isEmpty()) {
        MessageBoxes::information(this, tr("Stammtier..."),
                                  tr("Die Daten der Jungtiere, die als Stammtiere übernommen wurden,\nkönnen nicht "
                                     "gelöscht werden.\n\nLöschen Sie bitte den Stammtierdatensatz!"));
        return;
    }
    const int answer = MessageBoxes::warning(
        this, tr("Löschen"),
        tr("Sie beabsichtigen einen Eintrag zu löschen!\nDieser ist unwiderruflich verloren!\nTrotzdem löschen?"),
        {tr("&Ja"), tr("&Nein")});
    if (answer != 0)
        return;
    // The number is recorded as touched, so babysID never hands it out again.
    if (!m_touchedNumbers.contains(number))
        m_touchedNumbers.append(number);
    m_youngModel->removeRow(row);
    m_bemse->removeJungtier(number);
    m_waage->removeYoung(number);
    m_currentRow = -1;
    // The litter size drops by one, never below zero.
    m_size->setValue(std::max(0, m_size->value() - 1));
    // Any editor change for the deleted entry counts no longer.
    m_youngEdited = m_buyerChanged = false;
    m_youngListChanged = true;
    markChanged();
}

void LitterDlg::delBaby()
{
    // Without a selection in the view, the row the context menu last set is deleted.
    deleteRow(m_fullList->currentIndex().isValid() ? m_fullList->currentIndex().row() : m_currentRow);
}

void LitterDlg::delBaby2()
{
    deleteRow(m_shortList->currentIndex().isValid() ? m_shortList->currentIndex().row() : m_currentRow);
}

void LitterDlg::popYoungMenu(SpecialTreeView *view, const QPoint &pos)
{
    const QModelIndex index = view->indexAt(pos);
    if (index.isValid())
        view->setCurrentIndex(index);
    // A click beside every row leaves no current row, and both actions are then disabled.
    m_currentRow = index.isValid() ? index.row() : -1;
    const bool hasNumber =
        m_currentRow >= 0 && !m_youngModel->item(m_currentRow, NumberColumn)->text().isEmpty();
    QMenu menu(this);
    QAction *edit = menu.addAction(tr("Jungtierdaten bearbeiten"));
    QAction *remove = menu.addAction(tr("Datensatz des markierten Tiers löschen"));
    edit->setEnabled(hasNumber);
    remove->setEnabled(hasNumber);
    QAction *chosen = menu.exec(view->viewport()->mapToGlobal(pos));
    // The chosen action goes to the slot of the view that opened the menu, so it uses that view's
    // selection.
    if (chosen == edit)
        view == m_fullList ? modBaby() : modBaby2();
    else if (chosen == remove)
        view == m_fullList ? delBaby() : delBaby2();
}

void LitterDlg::popTheContextMenu(const QPoint &pos)
{
    popYoungMenu(m_fullList, pos);
}

void LitterDlg::popTheContextMenuInput(const QPoint &pos)
{
    popYoungMenu(m_shortList, pos);
}

// A colour chosen in a colour dialog becomes the editor's colour record; the eye colour stays in its field.
void LitterDlg::takeColour(const COLOR_ &colour)
{
    // The eye colour is not taken from the chosen colour; takeEditorInto writes it back from the
    // eye field.
    m_editorColour = colour.toColorData();
    QString genes = ObjectDataStore::convertGenCodeNotation(m_editorColour.codesText);
    // A skin value is shown after the gene codes, separated by a dash.
    if (!m_editorColour.skin.simplified().isEmpty())
        genes += QStringLiteral(" - ") + m_editorColour.skin.simplified();
    m_genes->setText(genes);
    m_colour->setText(m_editorColour.namesText);
    babyChanged();
}

void LitterDlg::showColorSelector()
{
    // The reduced choice is tried only while its box is checked and enabled. babyBoogie returns
    // false without a partner, and then the standard selector opens here.
    if (m_reduceColours->isChecked() && m_reduceColours->isEnabled() && babyBoogie())
        return;
    ColorInput dialog(this, m_editorColour.toColor());
    if (dialog.exec() == QDialog::Accepted)
        takeColour(dialog.colorResult());
}

bool LitterDlg::babyBoogie()
{
    const QString partner = partnerId();
    if (partner.isEmpty()) {
        MessageBoxes::information(this, tr("Kein Zuchtpartner!"),
                                  tr("Sie haben keinen Zuchtpartner festgelegt, daher erfolgt keine\nBerechnung der "
                                     "möglichen Rassen/Farbschläge!\n\nDie Standard-Rasse-/Farbauswahl wird "
                                     "geöffnet!"));
        return false;
    }
    COLOR_ young = m_editorColour.toColor();
    const YoungGenetics::Choice choice = YoungGenetics::chooseColour(
        this, ObjectDataStore::instance().getTierColor(partner), ObjectDataStore::instance().getCurrentStammColor(), young);
    // A cancelled reduced choice counts as handled, so no standard selector follows it.
    if (!choice.accepted)
        return true;
    // The user may ask for the standard selector from within the reduced choice.
    if (choice.standardRequested) {
        ColorInput dialog(this, m_editorColour.toColor());
        if (dialog.exec() == QDialog::Accepted)
            takeColour(dialog.colorResult());
    } else {
        takeColour(young);
    }
    return true;
}

void LitterDlg::searchAName()
{
    NamensDialog dialog(this, true);
    // An empty choice leaves the name as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.chosenName().isEmpty())
        m_name->setText(dialog.chosenName());
}

void LitterDlg::newAbnehmer()
{
    // An empty result means no buyer was entered, and the list stays unchanged.
    const QString designation = StatusWindows::newBuyer.open(this);
    if (designation.isEmpty())
        return;
    // Every entry but the empty first one is replaced by the current buyer names.
    while (m_buyer->count() > 1)
        m_buyer->removeItem(1);
    m_buyer->addItems(ObjectDataStore::instance().getAbnehmerNames());
    const int index = m_buyer->findText(designation, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A designation not found in the refreshed list leaves the selection unchanged and flags no
    // change.
    if (index < 0)
        return;
    m_buyer->setCurrentIndex(index);
    abnehmerChanged(designation);
}

void LitterDlg::calcOhrmarke()
{
    // Writes the previewed number; applying it unchanged lets setBaby advance the rule.
    m_studbook->setText(expandZBRule(m_zbRule, 0, litterDate()));
    babyChanged();
}

void LitterDlg::editZBNr()
{
    ZBStarterDlg dialog(this, m_zbRule);
    // The rule changes only when the dialog is accepted; the preview then shows the next number
    // under the new rule.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_zbRule = dialog.resultRule();
    showPreview();
}
