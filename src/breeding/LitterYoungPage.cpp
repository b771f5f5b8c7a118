/*
 * Manages the young of one litter. A single item model feeds two tree views, and an editor form
 * adds new young or changes an existing one. Three hashes keyed by young number hold each young's
 * unsaved record, colour and extras until the dialog saves them. Stored young enter through
 * appendYoungRow. The editor path runs through newBaby or modClicked, then setBaby, which
 * validates, writes the row, keeps the remarks and weighing pages in step and emits listChanged.
 * Every new young gets its number from babysID, and setEditorState decides which buttons and the
 * form are usable at each step.
 */
#include "LitterYoungPage.h"

#include "AnimalKey.h"
#include "AppFonts.h"
#include "BemseWidget.h"
#include "COLOR_.h"
#include "ColorInput.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "JUNGWAAGE_.h"
#include "JungWaageWidget.h"
#include "LitterChecks.h"
#include "LitterDlg.h"
#include "LitterIcons.h"
#include "LitterYoungForm.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StorableText.h"
#include "StoreAnimals.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StudbookRule.h"
#include "TemplateText.h"
#include "YoungGenetics.h"
#include "YoungStatus.h"
#include "ZBStarterDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// An enabled action button is drawn highlighted, a disabled one plainly.
void highlight(QWidget *button, bool on)
{
    button->setEnabled(on);
    // Palette and font are taken afresh from the parent on every call, so switching a button off
    // drops the yellow, bold look instead of keeping it.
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

// Builds the model, the two check boxes from settings, the action buttons, the form and both
// lists, then lays them out. It ends in the Idle state with the form disabled.
LitterYoungPage::LitterYoungPage(LitterDlg &dialog)
    : QWidget(&dialog)
    , m_dialog(dialog)
{
    setFont(appFont());
    m_model = new SpecialItemModel(this);
    // The twelve labels must stay in the order of the Column enum, which every cell lookup by
    // column constant relies on.
    m_model->setHorizontalHeaderLabels({tr("Name"), tr("Geschlecht"), tr("Farbe"), tr("Farberbformel"), tr("Abgabe am"),
                                        tr("Abnehmer"), tr("Verlust am"), tr("Ursache"), tr("ID"), tr("ZB-Nr."),
                                        tr("Real ID"), tr("SID")});
    // Read once here. setBaby advances the rule when its current expansion is used, and editZBNr
    // replaces it.
    m_zbRule = ProgramSettings::instance().readString(SettingId::GeneaOver);

    const ProgramSettings &settings = ProgramSettings::instance();
    m_checkGenes = new QCheckBox(tr("Gencodes gegenprüfen!"), this);
    m_checkGenes->setToolTip(tr("Falls markiert, werden die Gencodes der Eltern- und Jungtiere auf Plausibilität "
                                "überprüft!\nKorrekturvorschläge werden errechnet"));
    // Any stored text other than exactly "0" turns the box on.
    m_checkGenes->setChecked(settings.readString(SettingId::Abtoplevel) != QLatin1String("0"));
    m_reduceColours = new QCheckBox(tr("Rasse/Farbe reduzieren (Theorie)"), this);
    m_reduceColours->setToolTip(tr("Falls markiert, wird die Auswahl der Rasse/Farbe\nauf die theoretisch möglichen "
                                   "reduziert!\nBedingung: Bekannte Rasse/Farbe für beide Elterntiere"));
    m_reduceColours->setChecked(settings.readString(SettingId::AbcTb) != QLatin1String("0"));

    m_newYoung = new QPushButton(tr("&Neues Jungtier anlegen"), this);
    m_newYoung->setToolTip(tr("Ein neuer Eintrag"));
    m_apply = new QPushButton(tr("&Übernehmen"), this);
    m_apply->setToolTip(tr("Änderungen übernehmen"));
    m_multiple = new QToolButton(this);
    m_multiple->setMaximumWidth(16);
    m_multiple->setToolTip(tr("Neuen Eintrag mehrfach übernehmen"));
    m_multiple->setPopupMode(QToolButton::InstantPopup);
    auto *multiples = new QMenu(m_multiple);
    // Eleven entries, from 2x to 12x. Each action carries its count as data, which setBaby(QAction
    // *) reads back as the number of copies.
    for (int count = 2; count <= 12; ++count)
        multiples->addAction(fillTemplate(tr("%1x"), {QString::number(count)}))->setData(count);
    m_multiple->setMenu(multiples);
    m_cancelYoung = new QPushButton(tr("&Abbrechen"), this);
    m_cancelYoung->setToolTip(tr("Vorgang abbrechen"));
    connect(m_newYoung, &QPushButton::clicked, this, &LitterYoungPage::newBaby);
    // qOverload picks between the three setBaby overloads: this slot takes none, the menu's takes
    // a QAction.
    connect(m_apply, &QPushButton::clicked, this, qOverload<>(&LitterYoungPage::setBaby));
    connect(multiples, &QMenu::triggered, this, qOverload<QAction *>(&LitterYoungPage::setBaby));
    connect(m_cancelYoung, &QPushButton::clicked, this, &LitterYoungPage::cancelBaby);

    m_form = new LitterYoungForm(this, dialog.dateField());
    // Any edit in the form moves the editor to Changed. That keeps apply enabled and, outside edit
    // mode, also enables the multiple-copy button.
    connect(m_form, &LitterYoungForm::changed, this, [this] { setEditorState(EditorState::Changed); });
    connect(m_form->colourButton(), &QToolButton::clicked, this, &LitterYoungPage::showColorSelector);
    connect(m_form->proposeButton(), &QToolButton::clicked, this, &LitterYoungPage::calcOhrmarke);
    connect(m_form->ruleButton(), &QToolButton::clicked, this, &LitterYoungPage::editZBNr);

    // The full list stands on the base page; both show the one model.
    m_fullList = createList();
    // Both views share m_model, so a change made through either shows in both. Only the columns
    // shown differ.
    for (int column : {CodesColumn, NumberColumn, RealIdColumn, StockIdColumn})
        m_fullList->setColumnHidden(column, true);
    m_shortList = createList();
    for (int column = 0; column < ColumnCount; ++column)
        m_shortList->setColumnHidden(column, column != NameColumn && column != SexColumn && column != StudbookColumn);
    connect(m_fullList, &SpecialTreeView::customContextMenuRequested, this, &LitterYoungPage::popTheContextMenu);
    connect(m_shortList, &SpecialTreeView::customContextMenuRequested, this, &LitterYoungPage::popTheContextMenuInput);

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
    left->addWidget(m_form, 1);
    left->addLayout(checks);
    left->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addWidget(m_shortList, 1);

    // Must come after m_form is created, since setEditorState enables or disables the form.
    setEditorState(EditorState::Idle);
}

SpecialTreeView *LitterYoungPage::createList()
{
    // Each list uses the shared model. A single click opens the clicked young in the editor
    // through modClicked.
    auto *list = new SpecialTreeView(this);
    list->setModel(m_model);
    list->setRootIsDecorated(false);
    list->setIconSize(QSize(LitterIcons::Width, LitterIcons::Height));
    list->header()->setSortIndicator(NameColumn, Qt::DescendingOrder);
    list->header()->setSortIndicatorShown(true);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &SpecialTreeView::clicked, this, &LitterYoungPage::modClicked);
    return list;
}

// The row's state icon, the first state that applies.
QIcon LitterYoungPage::youngIcon(const JUNGTIER_ &young)
{
    // A young counts as handed over when the buyer or hand-over text is non-blank after
    // simplified(), and as dead when the death text or cause is.
    const bool handedOver = !young.abnehmer.simplified().isEmpty() || !young.handOverText.simplified().isEmpty();
    const bool dead = !young.deathText.simplified().isEmpty() || !young.cause.simplified().isEmpty();
    // The checks run in order and the first match wins. A young with a stock id shows InStock even
    // if it was also handed over. A cause of "Totgeburt" gives the stillborn icon only when
    // nothing was handed over; with a buyer it gives GivenAwayLost.
    if (!young.sid.simplified().isEmpty())
        return LitterIcons::status(YoungStatus::InStock);
    if (handedOver && dead)
        return LitterIcons::status(YoungStatus::GivenAwayLost);
    if (handedOver)
        return LitterIcons::status(YoungStatus::GivenAway);
    // Compared with the translated text, so the cause must match tr("Totgeburt") exactly after
    // simplified().
    if (young.cause.simplified() == tr("Totgeburt"))
        return LitterIcons::stillborn();
    if (dead)
        return LitterIcons::status(YoungStatus::Lost);
    return LitterIcons::status(YoungStatus::Available);
}

// The pending hashes are keyed by the young number from AnimalKey::youngNumber, not by the full
// id. The full id is kept only in the RealId cell.
bool LitterYoungPage::appendYoungRow(const QString &youngId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = youngId.simplified();
    const JUNGTIER_ young = store.litters().getJungtier(id);
    const COLORDATA_ colour = store.litters().getJungtierColor(id);
    const QString number = AnimalKey::youngNumber(id);
    auto item = [](const QString &text) { return new QStandardItem(text.simplified()); };
    // The cells follow the Column order. The studbook cell is filled from colorAdd, and every text
    // is simplified first.
    QList<QStandardItem *> row{item(young.name),
                               item(young.sex),
                               item(colour.namesText),
                               item(colour.codesText),
                               item(young.handOverText),
                               item(young.abnehmer),
                               item(young.deathText),
                               item(young.cause),
                               item(number),
                               item(young.colorAdd),
                               item(id),
                               item(young.sid)};
    row[NameColumn]->setIcon(youngIcon(young));
    m_model->appendRow(row);
    // insert replaces any earlier pending entry under the same number.
    m_pendingYoung.insert(number, young);
    m_pendingColours.insert(number, colour);
    LitterSave::YoungExtras extras;
    extras.price = young.ex3;
    extras.handOverRemark = young.remark;
    // Defects are read under the young's id with "E" appended. The birth weight comes from the
    // weighing record keyed by the id and the simplified ex1.
    extras.defects = store.husbandry().getBemerkung2Raw(id + QStringLiteral("E"));
    extras.birthWeight = store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(id, young.ex1.simplified())).gramm;
    extras.castration = store.info().getInfo(id);
    m_pendingExtras.insert(number, extras);
    // The same non-blank sid test that youngIcon uses for the InStock icon.
    return !young.sid.simplified().isEmpty();
}

void LitterYoungPage::appendEmptyYoung()
{
    // Only the number cell gets text; every other cell starts empty.
    const QString number = babysID();
    QList<QStandardItem *> row;
    for (int column = 0; column < ColumnCount; ++column)
        row.append(new QStandardItem(column == NumberColumn ? number : QString()));
    row[NameColumn]->setIcon(LitterIcons::status(YoungStatus::Available));
    m_model->appendRow(row);
    // The contains guard keeps m_addedNumbers free of duplicates, as in every other place that
    // appends to it.
    if (!m_addedNumbers.contains(number))
        m_addedNumbers.append(number);
    COLORDATA_ colour;
    // Starts with an unknown colour and default-constructed young and extras, so pending() reports
    // this number even before any input.
    colour.setUnbekannt();
    m_pendingColours.insert(number, colour);
    m_pendingYoung.insert(number, JUNGTIER_());
    m_pendingExtras.insert(number, LitterSave::YoungExtras());
}

QStringList LitterYoungPage::numbers() const
{
    QStringList list;
    // Reads the number cell of each row in model order.
    for (int row = 0; row < m_model->rowCount(); ++row)
        list.append(m_model->item(row, NumberColumn)->text());
    return list;
}

QHash<QString, LitterSave::Young> LitterYoungPage::pending() const
{
    QHash<QString, LitterSave::Young> young;
    // Iterates the young hash; a colour or extras entry missing for a key comes back
    // default-constructed from value(). Entries are never removed, so rows deleted by deleteRow
    // still appear here.
    for (auto it = m_pendingYoung.cbegin(); it != m_pendingYoung.cend(); ++it)
        young.insert(it.key(), {it.value(), m_pendingColours.value(it.key()), m_pendingExtras.value(it.key())});
    return young;
}

bool LitterYoungPage::applyOpenInput()
{
    // Applies exactly one copy. The lists stay locked when the input is refused, so the editor
    // stays open with the rejected input.
    if (m_form->holdsInput()) {
        const bool applied = setBaby(1);
        setListsEnabled(applied);
        return applied;
    }
    // A young opened and left as shown, or taken back to it, holds nothing to keep.
    if (m_apply->isEnabled())
        cancelBaby();
    return true;
}

void LitterYoungPage::setEditorState(EditorState state)
{
    // Idle: only "new" is usable and the form is off. NewEntry: apply and multiple are on.
    // Editing: apply only. Changed: multiple is on only when the form is not editing an existing
    // row, so several copies can only be made of a new entry.
    highlight(m_newYoung, state == EditorState::Idle);
    highlight(m_apply, state != EditorState::Idle);
    highlight(m_multiple, state == EditorState::NewEntry || (state == EditorState::Changed && !m_editMode));
    m_cancelYoung->setEnabled(state != EditorState::Idle);
    m_form->setEnabled(state != EditorState::Idle);
}

void LitterYoungPage::setListsEnabled(bool enabled)
{
    m_fullList->setEnabled(enabled);
    m_shortList->setEnabled(enabled);
}

QDate LitterYoungPage::litterDate() const
{
    // The date is parsed from the dialog's date field each time, so the studbook expansion follows
    // any later change to the litter date.
    return parseDate(m_dialog.dateField()->dateText());
}

void LitterYoungPage::showPreview()
{
    // The same expansion (index 0, litter date) is used by calcOhrmarke to propose a number and by
    // setBaby to detect that the proposed number was used.
    m_form->previewLabel()->setText(expandZBRule(m_zbRule, 0, litterDate()));
}

void LitterYoungPage::newBaby()
{
    // Clearing edit mode sends the following setBaby into the append branch. Locking the lists
    // stops a row click from loading another young mid-entry.
    m_form->clear();
    m_editMode = false;
    setEditorState(EditorState::NewEntry);
    setListsEnabled(false);
    m_form->nameField()->setFocus();
}

void LitterYoungPage::cancelBaby()
{
    m_form->clear();
    m_editMode = false;
    // Forgets the row being edited, so a later setBaby cannot write into it.
    m_currentRow = -1;
    setEditorState(EditorState::Idle);
    setListsEnabled(true);
}

QString LitterYoungPage::babysID() const
{
    // Above every number the litter has used, stored or touched in this dialog,
    // so that a deleted young's key is never handed to a new one.
    int highest = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        highest = std::max(highest, m_model->item(row, NumberColumn)->text().toInt());
    if (!m_dialog.litterId().isEmpty()) {
        for (const QString &number : ObjectDataStore::instance().litters().getJungtierNummern(m_dialog.litterId()))
            highest = std::max(highest, number.simplified().toInt());
    }
    for (const QString &number : m_touchedNumbers + m_addedNumbers)
        highest = std::max(highest, number.toInt());
    return QString::number(highest + 1);
}

void LitterYoungPage::fillRow(int row, const JUNGTIER_ &young)
{
    // Sets every cell except number, real id and stock id. The colour cells come from the young's
    // own colour text fields, and unlike appendYoungRow the texts are not simplified. The row's
    // items must already exist.
    auto set = [&](int column, const QString &text) { m_model->item(row, column)->setText(text); };
    set(NameColumn, young.name);
    set(SexColumn, young.sex);
    set(ColourColumn, young.colorNames);
    set(CodesColumn, young.colorCodes);
    set(HandOverColumn, young.handOverText);
    set(BuyerColumn, young.abnehmer);
    set(LossColumn, young.deathText);
    set(CauseColumn, young.cause);
    set(StudbookColumn, young.colorAdd);
    m_model->item(row, NameColumn)->setIcon(youngIcon(young));
}

QString LitterYoungPage::youngCaption(const QString &number, const JUNGTIER_ &young) const
{
    // The name part, with its leading comma, is left out when the name is empty. Name, sex and
    // colour are HTML-escaped; the number is not. For example, number 3 named Max gives "ID:
    // <b>3</b>, Max:" on the first line.
    const QString name = young.name.isEmpty() ? QString() : fillTemplate(tr(", %1"), {young.name.toHtmlEscaped()});
    return fillTemplate(tr("<qt>ID: <b>%1</b>%2:<br>%3<br>%4"),
                        {number, name, young.sex.toHtmlEscaped(), young.colorNames.toHtmlEscaped()});
}

void LitterYoungPage::keep(const QString &number, const JUNGTIER_ &young, const LitterSave::YoungExtras &extras)
{
    // The colour is read from the form at call time, so keep must run before the form is cleared.
    m_pendingColours.insert(number, m_form->editorColour());
    m_pendingYoung.insert(number, young);
    m_pendingExtras.insert(number, extras);
}

void LitterYoungPage::setBaby()
{
    setListsEnabled(setBaby(1));
}

void LitterYoungPage::setBaby(QAction *action)
{
    // A null action is ignored. Otherwise the action's data gives the number of copies.
    if (action)
        setListsEnabled(setBaby(action->data().toInt()));
}

bool LitterYoungPage::setBaby(int count)
{
    // The checks run in a fixed order and stop at the first failure: storable text, dates, then
    // the edited input fields, then the genes. On refusal it returns false and leaves the form,
    // state and rule untouched.
    if (!StorableText::check(m_form))
        return false;
    const LitterChecks checks(&m_dialog, m_dialog.dateField(), m_dialog.partnerList()->currentText());
    // What was stored is not checked again; only what the user changed.
    const LitterYoungForm::Edited edited = m_form->edited();
    if (!m_form->datesAccepted()
        || !checks.youngInput(edited.price ? m_form->priceField() : nullptr,
                              edited.handOver ? m_form->handOverField() : nullptr,
                              edited.death ? m_form->deathField() : nullptr) ||
        !checks.youngGenes(m_dialog.partnerId(), m_form->editorColour(), m_checkGenes->isChecked(),
                           m_currentAnimalChanged))
        return false;
    m_dialog.acceptNoPartner();
    const QString studbook = m_form->studbookField()->text();
    // Only an exact match with the current expansion advances the rule. If the preview reads X and
    // the user applies X, the next proposal moves on; a different typed number leaves the rule as
    // it was.
    if (!studbook.isEmpty() && studbook == expandZBRule(m_zbRule, 0, litterDate())) {
        m_zbRule = advanceZBRule(m_zbRule, false);
        showPreview();
    }

    JUNGTIER_ young;
    LitterSave::YoungExtras extras;
    JungWaageWidget *weighing = m_dialog.weighing();
    BemseWidget *remarks = m_dialog.remarks();
    if (m_editMode && m_currentRow >= 0 && m_currentRow < m_model->rowCount()) {
        const QString number = m_model->item(m_currentRow, NumberColumn)->text();
        // Starts from the pending record so that fields the form does not fill keep their values;
        // take then overwrites what the form holds.
        young = m_pendingYoung.value(number);
        m_form->take(young, extras);
        fillRow(m_currentRow, young);
        remarks->setJungtierCaption(number, youngCaption(number, young));
        weighing->renameYoung(number, young.name);
        weighing->setBirthWeight(number, extras.birthWeight);
        // A young added in this dialog stays only in m_addedNumbers. Stored young are recorded as
        // touched once.
        if (!m_touchedNumbers.contains(number) && !m_addedNumbers.contains(number))
            m_touchedNumbers.append(number);
        keep(number, young, extras);
        m_editMode = false;
    } else {
        m_form->take(young, extras);
        // All copies share one record and one set of extras. Because babysID reads the rows
        // appended so far, each copy gets the next number: three copies with highest number 4
        // become 5, 6 and 7.
        for (int copy = 0; copy < count; ++copy) {
            const QString number = babysID();
            QList<QStandardItem *> row;
            for (int column = 0; column < ColumnCount; ++column)
                row.append(new QStandardItem);
            row[NumberColumn]->setText(number);
            m_model->appendRow(row);
            fillRow(m_model->rowCount() - 1, young);
            remarks->addJungtier(number, youngCaption(number, young));
            weighing->addYoung(number, young.name);
            weighing->setBirthWeight(number, extras.birthWeight);
            if (!m_addedNumbers.contains(number))
                m_addedNumbers.append(number);
            keep(number, young, extras);
        }
        // The litter size is only raised to match the row count, never lowered here.
        QSpinBox *size = m_dialog.sizeField();
        if (size->value() < m_model->rowCount())
            size->setValue(m_model->rowCount());
    }
    // Runs after both branches: the form is emptied, the editor returns to Idle, listeners are
    // told, and the edited row is forgotten.
    m_form->clear();
    m_form->nameField()->setFocus();
    setEditorState(EditorState::Idle);
    emit listChanged();
    m_currentRow = -1;
    return true;
}

void LitterYoungPage::modClicked(const QModelIndex &index)
{
    const QString unmarked = tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                "Eintrag,\nder bearbeitet werden soll!");
    // An invalid index only shows a message and leaves lists and editor as they were.
    if (!index.isValid()) {
        MessageBoxes::information(&m_dialog, tr("Welcher Eintrag?"), unmarked);
        return;
    }
    setListsEnabled(false);
    m_currentRow = index.row();
    // Selects the same row, column 0, in both views so they agree on the current young.
    const QModelIndex same = m_model->index(m_currentRow, 0);
    m_fullList->setCurrentIndex(same);
    m_shortList->setCurrentIndex(same);
    const QString sid = m_model->item(m_currentRow, StockIdColumn)->text().simplified();
    const QString number = m_model->item(m_currentRow, NumberColumn)->text();
    // A young with a stock id is still loaded into the form after this message, but editing is
    // refused below.
    if (!sid.isEmpty()) {
        MessageBoxes::information(&m_dialog, tr("Stammtier..."),
                                  tr("Die Daten der Jungtiere, die als Stammtiere übernommen wurden,\nkönnen nicht "
                                     "bearbeitet werden.\n\nBearbeiten Sie bitte die Daten des Stammtiers!"));
    }
    if (number.isEmpty()) {
        MessageBoxes::information(&m_dialog, tr("Welcher Eintrag?"), unmarked);
    } else {
        const LitterSave::YoungExtras extras = m_pendingExtras.value(number);
        // The weighing table's birth cell is the one birth weight; the stored one where it has no row.
        const QString grams = m_dialog.weighing()->birthWeight(number);
        m_form->showYoung(m_pendingYoung.value(number), m_pendingColours.value(number), extras,
                          grams.isNull() ? extras.birthWeight : grams);
    }
    // Edit mode is set only for a numbered young not in stock. Otherwise the lists stay locked and
    // only cancel is enabled, so cancelBaby is the way back.
    if (sid.isEmpty() && !number.isEmpty()) {
        m_editMode = true;
        setEditorState(EditorState::Editing);
    } else {
        // A young taken into stock is shown but not edited; only "&Abbrechen" leads back.
        setEditorState(EditorState::Idle);
        highlight(m_newYoung, false);
        m_cancelYoung->setEnabled(true);
    }
    m_dialog.tabs()->setCurrentIndex(LitterDlg::YoungTab);
}

void LitterYoungPage::modBaby()
{
    modClicked(m_fullList->currentIndex());
}

void LitterYoungPage::modBaby2()
{
    modClicked(m_shortList->currentIndex());
}

void LitterYoungPage::deleteRow(int row)
{
    // An out-of-range row is treated like an unmarked one.
    const QString number = row >= 0 && row < m_model->rowCount() ? m_model->item(row, NumberColumn)->text() : QString();
    if (number.isEmpty()) {
        MessageBoxes::information(&m_dialog, tr("Welcher Eintrag?"),
                                  tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                     "Eintrag,\nder gelöscht werden soll!"));
        return;
    }
    if (!m_model->item(row, StockIdColumn)->text().simplified().isEmpty()) {
        MessageBoxes::information(&m_dialog, tr("Stammtier..."),
                                  tr("Die Daten der Jungtiere, die als Stammtiere übernommen wurden,\nkönnen nicht "
                                     "gelöscht werden.\n\nLöschen Sie bitte den Stammtierdatensatz!"));
        return;
    }
    // Button 0 is "&Ja"; any other answer, including closing the box, keeps the young.
    const int answer = MessageBoxes::warning(
        &m_dialog, tr("Löschen"),
        tr("Sie beabsichtigen einen Eintrag zu löschen!\nDieser ist unwiderruflich verloren!\nTrotzdem löschen?"),
        {tr("&Ja"), tr("&Nein")});
    if (answer != 0)
        return;
    // Added numbers are recorded too, so babysID never hands a deleted number to a new young. The
    // pending hashes keep the deleted young's entries.
    if (!m_touchedNumbers.contains(number))
        m_touchedNumbers.append(number);
    m_model->removeRow(row);
    m_dialog.remarks()->removeJungtier(number);
    m_dialog.weighing()->removeYoung(number);
    m_currentRow = -1;
    QSpinBox *size = m_dialog.sizeField();
    // The litter size is decremented but never goes below 0.
    size->setValue(std::max(0, size->value() - 1));
    emit listChanged();
}

void LitterYoungPage::delBaby()
{
    // Uses the view's current row when it has one, otherwise the row last remembered in
    // m_currentRow.
    deleteRow(m_fullList->currentIndex().isValid() ? m_fullList->currentIndex().row() : m_currentRow);
}

void LitterYoungPage::delBaby2()
{
    deleteRow(m_shortList->currentIndex().isValid() ? m_shortList->currentIndex().row() : m_currentRow);
}

void LitterYoungPage::popYoungMenu(SpecialTreeView *view, const QPoint &pos)
{
    const QModelIndex index = view->indexAt(pos);
    // A right-click on a row makes it current, which modBaby and delBaby then read. A click on
    // empty space sets m_currentRow to -1 and disables both actions.
    if (index.isValid())
        view->setCurrentIndex(index);
    m_currentRow = index.isValid() ? index.row() : -1;
    const bool hasNumber = m_currentRow >= 0 && !m_model->item(m_currentRow, NumberColumn)->text().isEmpty();
    QMenu menu(this);
    QAction *edit = menu.addAction(tr("Jungtierdaten bearbeiten"));
    QAction *remove = menu.addAction(tr("Datensatz des markierten Tiers löschen"));
    edit->setEnabled(hasNumber);
    remove->setEnabled(hasNumber);
    QAction *chosen = menu.exec(view->viewport()->mapToGlobal(pos));
    if (chosen == edit)
        view == m_fullList ? modBaby() : modBaby2();
    else if (chosen == remove)
        view == m_fullList ? delBaby() : delBaby2();
}

void LitterYoungPage::popTheContextMenu(const QPoint &pos)
{
    popYoungMenu(m_fullList, pos);
}

void LitterYoungPage::popTheContextMenuInput(const QPoint &pos)
{
    popYoungMenu(m_shortList, pos);
}

void LitterYoungPage::takeColour(const COLOR_ &colour)
{
    m_form->setColour(colour);
}

void LitterYoungPage::showColorSelector()
{
    // The reduced choice is tried only when the box is both checked and enabled. babyBoogie
    // returns false only when no partner is set, and then the standard selector opens.
    if (m_reduceColours->isChecked() && m_reduceColours->isEnabled() && babyBoogie())
        return;
    ColorInput dialog(&m_dialog, m_form->editorColour().toColor());
    if (dialog.exec() == QDialog::Accepted)
        takeColour(dialog.colorResult());
}

bool LitterYoungPage::babyBoogie()
{
    const QString partner = m_dialog.partnerId();
    if (partner.isEmpty()) {
        MessageBoxes::information(&m_dialog, tr("Kein Zuchtpartner!"),
                                  tr("Sie haben keinen Zuchtpartner festgelegt, daher erfolgt keine\nBerechnung der "
                                     "möglichen Rassen/Farbschläge!\n\nDie Standard-Rasse-/Farbauswahl wird "
                                     "geöffnet!"));
        return false;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    COLOR_ young = m_form->editorColour().toColor();
    // Gets the partner's colour and the current stock colour; the young's colour is taken as
    // chooseColour leaves it.
    const YoungGenetics::Choice choice =
        YoungGenetics::chooseColour(&m_dialog, store.animals().getTierColor(partner), store.stock().getCurrentStammColor(), young);
    // true tells showColorSelector the choice was handled, even when cancelled, so the standard
    // selector does not open as well.
    if (!choice.accepted)
        return true;
    // The user may ask for the full selector from the reduced choice.
    if (choice.standardRequested) {
        ColorInput dialog(&m_dialog, m_form->editorColour().toColor());
        if (dialog.exec() == QDialog::Accepted)
            takeColour(dialog.colorResult());
    } else {
        takeColour(young);
    }
    return true;
}

void LitterYoungPage::calcOhrmarke()
{
    // Only proposes the number. The rule advances in setBaby once this exact number is applied.
    // babyChanged lets the form register the programmatic change.
    m_form->studbookField()->setText(expandZBRule(m_zbRule, 0, litterDate()));
    m_form->babyChanged();
}

void LitterYoungPage::editZBNr()
{
    ZBStarterDlg dialog(&m_dialog, m_zbRule);
    // A cancelled dialog keeps the current rule.
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_zbRule = dialog.resultRule();
    showPreview();
}

#include "moc_LitterYoungPage.cpp"
