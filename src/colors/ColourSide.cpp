/*
 * Builds the colour tab and keeps its shared colour name and colour code edits filled. Two mode
 * buttons switch a stacked widget between a page of six term lists (page 0) and a ColourBuilder
 * (page 1). A pick from a list goes through selectionPicked, which clears the other lists, writes
 * name and code, and emits changed(). When the code edit sends texterFarbe, farbeChangedByPop
 * checks the code, derives a name from it and lets the builder follow it. The yellow-enhancer box
 * adds or removes a " +GV" token in the code.
 */
#include "ColourSide.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "BoldLabel.h"
#include "ChoicePanels.h"
#include "ColorBase.h"
#include "ColumnLimit.h"
#include "ColourBuilder.h"
#include "FarbGenCheck.h"
#include "GenCodeMode.h"
#include "IconButton.h"
#include "MultiColorDlg.h"
#include "ObjectDataStore.h"
#include "StoreColourTerms.h"
#include "StoreColumns.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Placeholder at index 0 of every term list; resetColorGroups selects index 0 to show that a list
// holds no choice.
const QString NoGroup = QStringLiteral("---");

} // namespace

// Pale green that marks the active mode button and the favourite button; colourCodes uses a darker
// shade of it for its frame.
const QColor ColourSide::ColourColour(204, 255, 204);

ColourSide::ColourSide(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *modes = new QHBoxLayout;
    m_modeGroup = new QButtonGroup(this);
    const QStringList texts = {tr("Farben-Auswahl"), tr("Farbschlag basteln")};
    // The button ids 0 and 1 are also the page indices of m_colourStack, and colorInputSelected
    // uses the id directly as that index.
    for (int id = 0; id < 2; ++id) {
        auto *button = new QPushButton(texts.at(id), this);
        button->setObjectName(QStringLiteral("mode%1").arg(id));
        button->setCheckable(true);
        button->setFixedHeight(20);
        button->setFont(headerFont());
        button->setIconSize(QSize(16, 16));
        button->setAutoFillBackground(true);
        m_modeGroup->addButton(button, id);
        modes->addWidget(button, 10);
        // The "oder" label follows only the first button, so it sits between the two.
        if (id == 0)
            modes->addWidget(new QLabel(tr("oder"), this));
    }
    // Checking button 0 matches the first page of the stack and the showMode(0) call further down.
    m_modeGroup->button(0)->setChecked(true);
    layout->addLayout(modes);
    m_colourStack = new QStackedWidget(this);
    m_colourStack->addWidget(selectionPage());
    m_builder = new ColourBuilder(this);
    // multiColourRow is also called for the selection page, so each page gets its own multi-colour
    // button, and both buttons open multi_bei_Name.
    m_builder->addMultiColourRow(multiColourRow(m_builder));
    m_colourStack->addWidget(m_builder);
    layout->addWidget(m_colourStack);
    layout->addStretch();
    auto *enhancerRow = new QHBoxLayout;
    m_yellowEnhancer = new QCheckBox(tr("Gelbverstärker"), this);
    m_yellowEnhancer->setObjectName(QStringLiteral("gelbverstaerker"));
    // The enhancer box starts hidden. Its state still decides whether gelbverstaerkerClicked adds
    // or removes " +GV".
    m_yellowEnhancer->hide();
    enhancerRow->addStretch();
    enhancerRow->addWidget(m_yellowEnhancer);
    layout->addLayout(enhancerRow);
    // colourCodes() creates m_colourName and m_colourCode. It must run before attach on the next
    // line, or attach would receive null pointers.
    layout->addWidget(colourCodes());
    m_builder->attach(m_colourName, m_colourCode);
    showMode(0);

    connect(m_modeGroup, &QButtonGroup::idClicked, this, &ColourSide::colorInputSelected);
    connect(m_yellowEnhancer, &QCheckBox::clicked, this, &ColourSide::gelbverstaerkerClicked);
    connect(m_builder, &ColourBuilder::changed, this, &ColourSide::changed);
    // A base-colour change in the builder reruns gelbverstaerkerClicked, which rewrites the code
    // according to the enhancer box and emits changed().
    connect(m_builder, &ColourBuilder::baseColourChanged, this, &ColourSide::gelbverstaerkerClicked);
}

QWidget *ColourSide::selectionPage()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 10);
    const ColorBase &names = ColorBase::instance();
    const QStringList labels = {tr("Agouti:"), tr("Einfarbig:"), tr("Argente:"),
                                tr("Solid:"),  tr("Zeichnung:"), tr("Tan/Fox:")};
    const QList<QStringList> lists = {names.agoutiList(), names.selfList(),     names.argenteList(),
                                      names.solidList(),  names.patternNames(), names.tanFoxList()};
    // Maps each group index to a grid row. Tan/fox (group 5) goes to row 4 and pattern (group 4)
    // to row 5, so tan/fox sits above the hidden pattern row. m_groups keeps group order, so
    // m_groups.at(4) is still the pattern list.
    const int rows[] = {0, 1, 2, 3, 5, 4};
    for (int group = 0; group < labels.size(); ++group) {
        auto *list = new QComboBox(frame);
        list->setObjectName(QStringLiteral("group%1").arg(group));
        list->addItem(NoGroup);
        list->addItems(lists.at(group));
        QLabel *label = BoldLabel::create(labels.at(group), frame);
        grid->addWidget(label, rows[group], 0);
        grid->addWidget(list, rows[group], 1);
        // The pattern list is hidden but still created and appended, so indices 0 to 5 of m_groups
        // stay aligned with the six slots connected below.
        if (group == 4) {
            label->hide();
            list->hide();
        }
        m_groups.append(list);
    }
    // Row 6 spans both columns below the six list rows.
    grid->addWidget(multiColourRow(frame), 6, 0, 1, 2);
    connect(m_groups.at(0), &QComboBox::textActivated, this, &ColourSide::agoutiSelected);
    connect(m_groups.at(1), &QComboBox::textActivated, this, &ColourSide::einfarbigSelected);
    connect(m_groups.at(2), &QComboBox::textActivated, this, &ColourSide::argenteSelected);
    connect(m_groups.at(3), &QComboBox::textActivated, this, &ColourSide::solidSelected);
    connect(m_groups.at(4), &QComboBox::textActivated, this, &ColourSide::zeichnungsSelected);
    connect(m_groups.at(5), &QComboBox::textActivated, this, &ColourSide::tanfoxSelected);
    return frame;
}

QWidget *ColourSide::multiColourRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("<qt>oder wählen Sie Mehrfarbigkeit nach <b>Namens-Schema</b>:</qt>"), row));
    auto *button = IconButton::push(row, QIcon::fromTheme(QStringLiteral("color-fill")), 32);
    button->setObjectName(QStringLiteral("multiColour"));
    button->setMaximumHeight(34);
    layout->addWidget(button);
    layout->addStretch();
    connect(button, &QPushButton::clicked, this, &ColourSide::multi_bei_Name);
    return row;
}

QWidget *ColourSide::colourCodes()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setMinimumWidth(380);
    // darker(120) divides the brightness by 1.2, which sets the code frame apart from the green
    // buttons.
    fillBackground(frame, ColourColour.darker(120));
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 10);
    m_colourName = new QLineEdit(frame);
    m_colourName->setObjectName(QStringLiteral("colourName"));
    m_colourCode = new AGenLineEdit(frame, ColourCode);
    m_colourCode->setObjectName(QStringLiteral("colourCode"));
    ColumnLimit::text(m_colourName, store::TableId::Colbas, col::FARBE);
    ColumnLimit::text(m_colourCode, store::TableId::Colbas, col::FCODE);
    auto *favourite = IconButton::push(frame, QIcon::fromTheme(QStringLiteral("bookmark-new")), 0,
                                       tr("Überträgt diese Farbe in die Liste Ihrer persönlichen Favoriten!"));
    favourite->setObjectName(QStringLiteral("colourFavourite"));
    favourite->setFixedSize(18, 50);
    favourite->setIconSize(QSize(14, 46));
    QPalette buttonPalette = favourite->palette();
    buttonPalette.setColor(QPalette::Button, ColourColour);
    favourite->setPalette(buttonPalette);
    grid->addWidget(BoldLabel::create(tr("Bezeichnung:"), frame), 0, 0);
    grid->addWidget(m_colourName, 0, 1, 1, 2);
    grid->addWidget(favourite, 0, 3, 2, 2);
    grid->addWidget(BoldLabel::create(tr("Gencode:"), frame), 1, 0);
    grid->addWidget(m_colourCode, 1, 1, 1, 2);

    connect(favourite, &QPushButton::clicked, this, &ColourSide::favouriteRequested);
    // An edit of the code made through the AGenLineEdit (its texterFarbe signal) recomputes the
    // colour name from the code.
    connect(m_colourCode, &AGenLineEdit::texterFarbe, this, &ColourSide::farbeChangedByPop);
    // textEdited fires only on user typing, not on setText. Changes made by code therefore emit
    // changed() themselves in the slots below.
    connect(m_colourName, &QLineEdit::textEdited, this, &ColourSide::changed);
    connect(m_colourCode, &QLineEdit::textEdited, this, &ColourSide::changed);
    return frame;
}

// Only restyles the two mode buttons: the active one gets the apply icon and ColourColour. The
// caller switches the stack page itself.
void ColourSide::showMode(int id)
{
    for (int mode = 0; mode < 2; ++mode) {
        QAbstractButton *button = m_modeGroup->button(mode);
        const bool active = mode == id;
        button->setIcon(active ? QIcon::fromTheme(QStringLiteral("dialog-ok-apply")) : QIcon());
        QPalette palette = button->palette();
        // An inactive button gets its own Window colour as its Button colour, which makes it look
        // unhighlighted.
        palette.setColor(QPalette::Button, active ? ColourColour : palette.color(QPalette::Window));
        button->setPalette(palette);
    }
}

void ColourSide::presetGelbverstaerker(const QString &colourCode)
{
    // Any "GV" substring in the code checks the box; a code such as "... SS +GV" does.
    m_yellowEnhancer->setChecked(colourCode.contains(QStringLiteral("GV")));
}

void ColourSide::colorInputSelected(int id)
{
    // Id 1 opens the builder from its reset state. Any other id returns to the selection page,
    // preset to the translated "Goldagouti" term.
    if (id == 1) {
        showMode(1);
        m_builder->reset();
    } else {
        const QString goldagouti = ObjectDataStore::instance().colourTerms().getTranslationByGer(QStringLiteral("Goldagouti"));
        // If the translated term is not in the list, findText returns -1 and the list shows no
        // item. agoutiSelected still writes that term and its genotype.
        m_groups.at(0)->setCurrentIndex(m_groups.at(0)->findText(goldagouti, Qt::MatchExactly | Qt::MatchCaseSensitive));
        agoutiSelected(goldagouti);
        showMode(0);
    }
    // The page switches only after the edits have been filled for it.
    m_colourStack->setCurrentIndex(id);
}

// Sets every list except the given group back to the placeholder. An id outside 0 to 5, such as
// -1, resets all six lists.
void ColourSide::resetColorGroups(int group)
{
    for (int other = 0; other < m_groups.size(); ++other) {
        if (other != group)
            m_groups.at(other)->setCurrentIndex(0);
    }
}

void ColourSide::selectionPicked(int group, const QString &name, const QString &code)
{
    // Clearing the other lists first means at most one list shows the choice behind the current
    // name.
    resetColorGroups(group);
    m_colourName->setText(name);
    m_colourCode->setText(code);
    emit changed();
}

void ColourSide::agoutiSelected(const QString &term)
{
    // The agouti, self and argente groups all use colorGenotypeOfTerm with the same flag. Solid,
    // pattern and tan/fox below each use their own ColorBase lookup.
    selectionPicked(0, term, ColorBase::instance().colorGenotypeOfTerm(term, true));
}

void ColourSide::einfarbigSelected(const QString &term)
{
    selectionPicked(1, term, ColorBase::instance().colorGenotypeOfTerm(term, true));
}

void ColourSide::argenteSelected(const QString &term)
{
    selectionPicked(2, term, ColorBase::instance().colorGenotypeOfTerm(term, true));
}

void ColourSide::solidSelected(const QString &term)
{
    selectionPicked(3, term, ColorBase::instance().solidGenotype(term));
}

void ColourSide::zeichnungsSelected(const QString &name)
{
    selectionPicked(4, name, ColorBase::instance().patternGenotype(name));
}

void ColourSide::tanfoxSelected(const QString &term)
{
    selectionPicked(5, term, ColorBase::instance().tanFoxGenotype(term));
}

void ColourSide::gelbverstaerkerClicked()
{
    // The code is trimmed before " +GV" is appended. With the box checked, "AA bb CC ee PP rnrn SS
    // " becomes "AA bb CC ee PP rnrn SS +GV". Unchecking removes the first " +GV", four
    // characters, wherever it stands.
    QString code = m_colourCode->text().trimmed();
    if (m_yellowEnhancer->isChecked()) {
        code += QStringLiteral(" +GV");
    } else {
        const qsizetype at = code.indexOf(QStringLiteral(" +GV"));
        if (at >= 0)
            code.remove(at, 4);
    }
    m_colourCode->setText(code);
    emit changed();
}

void ColourSide::farbeChangedByPop()
{
    const QString code = m_colourCode->text();
    // An invalid code only replaces the name with the undefined text. The builder is not updated
    // and changed() is not emitted.
    if (!isValidFarbCode(code)) {
        m_colourName->setText(tr("undefinierter Farbschlag"));
        return;
    }
    // The builder's argente flag counts only while the builder page (index 1) is showing.
    const bool argente = m_colourStack->currentIndex() == 1 && m_builder->argenteFlag();
    QString name = ColorBase::instance().colorNameByGenotype(code, argente);
    // Any lowercase 's' anywhere in the code adds the builder's white suffix to the name.
    if (code.contains(QLatin1Char('s')))
        name += ColourBuilder::WhiteSuffix;
    // The builder is synced to the typed code before the final name is written.
    m_builder->followCode(code);
    // When the code has "Rn", the prefix is taken from the previous name, with "Dalmatiner" tested
    // before "Schimmel". The derived name alone would lose that prefix.
    if (code.contains(QStringLiteral("Rn"))) {
        const QString old = m_colourName->text();
        if (old.contains(QStringLiteral("Dalmatiner")))
            name = QStringLiteral("Dalmatiner ") + name;
        else if (old.contains(QStringLiteral("Schimmel")))
            name = QStringLiteral("Schimmel ") + name;
    }
    m_colourName->setText(name);
    emit changed();
}

void ColourSide::multi_bei_Name()
{
    // The dialog is modal, parented to the top window and deleted whichever way it closes. Code
    // and name change only on Accepted.
    auto *dialog = new MultiColorDlg(window());
    if (dialog->exec() == QDialog::Accepted) {
        m_colourCode->setText(dialog->geneCode());
        m_colourName->setText(dialog->colorName());
        emit changed();
    }
    delete dialog;
}

void ColourSide::presetNew()
{
    m_builder->presetNew();
}

void ColourSide::presetExisting(const COLOR_ &current)
{
    // Loads a stored colour: name, code and the enhancer box (set from the code). setText does not
    // fire textEdited, so no changed() is emitted here.
    m_colourName->setText(current.farbe);
    m_colourCode->setText(current.fcode);
    presetGelbverstaerker(current.fcode);
}

void ColourSide::takeFavourite(const COLOR_ &favourite)
{
    // Unlike presetExisting, the enhancer box keeps its state and no changed() is emitted.
    m_colourName->setText(favourite.farbe);
    m_colourCode->setText(favourite.fcode);
}

// Both accessors return the edit text as it stands, without checking it.
QString ColourSide::colourName() const { return m_colourName->text(); }
QString ColourSide::colourCode() const { return m_colourCode->text(); }

#include "moc_ColourSide.cpp"
