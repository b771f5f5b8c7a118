// The colour page of the breed and colour choice.
#include "ColorInput.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "ChoicePanels.h"
#include "ColorBase.h"
#include "FarbGenCheck.h"
#include "GenCodeMode.h"
#include "GenTokens.h"
#include "MultiColorDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// First entry of every selection combo. Index 0 is this entry, which resetColorGroups uses to show
// that nothing is picked in a group.
const QString NoGroup = QStringLiteral("---");
// Added to a colour name for white spotting. weissChecked searches for the same text to take it
// off again, so both must use this one constant.
const QString WhiteSuffix = QStringLiteral(" - Weiß");

// Replaces everything before the first blank, the leading locus, by the token. For example, "AA
// BB" with "a[t]a[t]" gives "a[t]a[t] BB". A code without a blank is replaced whole.
QString replaceFirstToken(const QString &code, const QString &token)
{
    const qsizetype blank = code.indexOf(QLatin1Char(' '));
    return blank < 0 ? token : token + code.mid(blank);
}

// These three helpers pass the e, c or s locus to replaceGenToken, matching the locus letter
// without regard to case.
QString replaceE(const QString &code, const QString &token)
{
    return replaceGenToken(code, QStringLiteral("e"), token, Qt::CaseInsensitive);
}

QString replaceC(const QString &code, const QString &token)
{
    return replaceGenToken(code, QStringLiteral("c"), token, Qt::CaseInsensitive);
}

QString spotted(const QString &code, const QString &token)
{
    return replaceGenToken(code, QStringLiteral("s"), token, Qt::CaseInsensitive);
}

} // namespace

// The mode buttons get ids 0 and 1, and the stack gets the selection page and then the build page
// in that order. colorInputSelected uses the button id directly as the stack index, so the two
// orders must stay the same.
QWidget *ColorInput::colourPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *modes = new QHBoxLayout;
    m_modeGroup = new QButtonGroup(this);
    const QStringList texts = {tr("Farben-Auswahl"), tr("Farbschlag basteln")};
    for (int id = 0; id < 2; ++id) {
        auto *button = new QPushButton(texts.at(id), page);
        button->setObjectName(QStringLiteral("mode%1").arg(id));
        button->setCheckable(true);
        button->setFixedHeight(20);
        button->setFont(headerFont());
        button->setIconSize(QSize(16, 16));
        button->setAutoFillBackground(true);
        m_modeGroup->addButton(button, id);
        modes->addWidget(button, 10);
        if (id == 0)
            modes->addWidget(new QLabel(tr("oder"), page));
    }
    // Starts in selection mode. showMode(0) below gives button 0 its active look to match.
    m_modeGroup->button(0)->setChecked(true);
    layout->addLayout(modes);
    m_colourStack = new QStackedWidget(page);
    m_colourStack->addWidget(selectionPage());
    m_colourStack->addWidget(buildPage());
    layout->addWidget(m_colourStack);
    layout->addStretch();
    auto *enhancerRow = new QHBoxLayout;
    m_yellowEnhancer = new QCheckBox(tr("Gelbverstärker"), page);
    m_yellowEnhancer->setObjectName(QStringLiteral("gelbverstaerker"));
    // The yellow enhancer box is hidden, but its checked state is still read by
    // gelbverstaerkerClicked and set by presetGelbverstaerker.
    m_yellowEnhancer->hide();
    enhancerRow->addStretch();
    enhancerRow->addWidget(m_yellowEnhancer);
    layout->addLayout(enhancerRow);
    layout->addWidget(colourCodes(page));
    showMode(0);

    connect(m_modeGroup, &QButtonGroup::idClicked, this, &ColorInput::colorInputSelected);
    connect(m_yellowEnhancer, &QCheckBox::clicked, this, &ColorInput::gelbverstaerkerClicked);
    return page;
}

// Builds six combos, one per colour group. Each combo's position in m_groups is its group number,
// which resetColorGroups and the six selected slots rely on.
QWidget *ColorInput::selectionPage()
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
    // Maps group number to grid row, so groups 4 and 5 swap places on screen. For example, group 5
    // (Tan/Fox) shows in row 4, and group 4 (Zeichnung) in row 5.
    const int rows[] = {0, 1, 2, 3, 5, 4};
    for (int group = 0; group < labels.size(); ++group) {
        auto *list = new QComboBox(frame);
        list->setObjectName(QStringLiteral("group%1").arg(group));
        list->addItem(NoGroup);
        list->addItems(lists.at(group));
        QLabel *label = boldLabel(labels.at(group), frame);
        grid->addWidget(label, rows[group], 0);
        grid->addWidget(list, rows[group], 1);
        // The pattern group is hidden but still appended. This keeps m_groups indices equal to
        // group numbers, and its slot stays connected.
        if (group == 4) {
            label->hide();
            list->hide();
        }
        m_groups.append(list);
    }
    grid->addWidget(multiColourRow(frame), 6, 0, 1, 2);
    connect(m_groups.at(0), &QComboBox::textActivated, this, &ColorInput::agoutiSelected);
    connect(m_groups.at(1), &QComboBox::textActivated, this, &ColorInput::einfarbigSelected);
    connect(m_groups.at(2), &QComboBox::textActivated, this, &ColorInput::argenteSelected);
    connect(m_groups.at(3), &QComboBox::textActivated, this, &ColorInput::solidSelected);
    connect(m_groups.at(4), &QComboBox::textActivated, this, &ColorInput::zeichnungsSelected);
    connect(m_groups.at(5), &QComboBox::textActivated, this, &ColorInput::tanfoxSelected);
    return frame;
}

// The build page has a base colour combo, three a-locus factor boxes, and the marking controls.
// The "less than 50%" box starts disabled and is only enabled while white spotting is on.
QWidget *ColorInput::buildPage()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 100);
    m_baseColours = new QComboBox(frame);
    m_baseColours->setObjectName(QStringLiteral("baseColours"));
    m_baseColours->addItems(ColorBase::instance().baseColorList());
    grid->addWidget(boldLabel(tr("Grundfarben:"), frame), 0, 0);
    grid->addWidget(m_baseColours, 0, 1, 1, 3);

    auto *factorFrame = new QFrame(frame);
    auto *factorRow = new QHBoxLayout(factorFrame);
    factorRow->addWidget(boldLabel(tr("a[-]-Faktor: "), factorFrame));
    m_aFactor = new QButtonGroup(this);
    // The group is non-exclusive so a checked box can be clicked off again. addColorSelect clears
    // the other boxes itself, which leaves at most one factor checked after each click.
    m_aFactor->setExclusive(false);
    const QStringList factors = {tr("Solid"), tr("Tan"), tr("Fox")};
    for (int id = 0; id < factors.size(); ++id) {
        auto *box = new QCheckBox(factors.at(id), factorFrame);
        box->setObjectName(QStringLiteral("factor%1").arg(id));
        m_aFactor->addButton(box, id);
        factorRow->addWidget(box);
    }
    factorRow->addStretch();
    grid->addWidget(factorFrame, 1, 0, 1, 4);

    auto *markingBox = new QGroupBox(frame);
    auto *markingGrid = new QGridLayout(markingBox);
    QLabel *markingLabel = boldLabel(tr("Zeichnung:"), markingBox);
    markingLabel->setFixedWidth(70);
    m_markings = new QComboBox(markingBox);
    m_markings->setObjectName(QStringLiteral("markings"));
    // Index 0 is the "no marking" entry, and colorInputSelected resets the combo to it. It matches
    // none of zeichSelected's branches, so picking it only strips the old marking.
    m_markings->addItem(tr("keine Zeichnung"));
    m_markings->addItems(ColorBase::instance().markingNames());
    m_white = new QCheckBox(tr("Weißscheckung"), markingBox);
    m_white->setObjectName(QStringLiteral("weiss"));
    m_partWhite = new QCheckBox(tr("Anteil unter 50% "), markingBox);
    m_partWhite->setObjectName(QStringLiteral("prozentweiss"));
    m_partWhite->setEnabled(false);
    m_ep = new QCheckBox(tr("e[p]-Farbzeichnung"), markingBox);
    m_ep->setObjectName(QStringLiteral("ep"));
    markingGrid->addWidget(markingLabel, 0, 0);
    markingGrid->addWidget(m_markings, 0, 1, 1, 2);
    markingGrid->addWidget(m_white, 1, 1);
    markingGrid->addWidget(m_partWhite, 1, 2);
    markingGrid->addWidget(m_ep, 2, 1);
    grid->addWidget(markingBox, 2, 0, 1, 4);
    grid->addWidget(multiColourRow(frame), 3, 0, 1, 4);

    connect(m_baseColours, &QComboBox::textActivated, this, &ColorInput::farbComboChanged);
    connect(m_aFactor, &QButtonGroup::idClicked, this, &ColorInput::addColorSelect);
    connect(m_markings, &QComboBox::textActivated, this, &ColorInput::zeichSelected);
    connect(m_white, &QCheckBox::clicked, this, &ColorInput::weissChecked);
    connect(m_partWhite, &QCheckBox::clicked, this, &ColorInput::prozentweissChecked);
    connect(m_ep, &QCheckBox::clicked, this, &ColorInput::epChecked);
    return frame;
}

// Called once for each page, so each page has its own multi-colour button, and both buttons open
// the same name-scheme dialog.
QWidget *ColorInput::multiColourRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("<qt>oder wählen Sie Mehrfarbigkeit nach <b>Namens-Schema</b>:</qt>"), row));
    auto *button = new QPushButton(row);
    button->setObjectName(QStringLiteral("multiColour"));
    button->setMaximumHeight(34);
    button->setIconSize(QSize(32, 32));
    button->setIcon(QIcon::fromTheme(QStringLiteral("color-fill")));
    layout->addWidget(button);
    layout->addStretch();
    connect(button, &QPushButton::clicked, this, &ColorInput::multi_bei_Name);
    return row;
}

// The name and code edits are shared by both modes. Their textEdited signal fires only on user
// typing, not on setText, so every method here that writes them calls updatePreview itself.
QWidget *ColorInput::colourCodes(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setMinimumWidth(380);
    fillBackground(frame, ColourColour.darker(120));
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 10);
    m_colourName = new QLineEdit(frame);
    m_colourName->setObjectName(QStringLiteral("colourName"));
    m_colourCode = new AGenLineEdit(frame, ColourCode);
    m_colourCode->setObjectName(QStringLiteral("colourCode"));
    auto *favourite = new QPushButton(frame);
    favourite->setObjectName(QStringLiteral("colourFavourite"));
    favourite->setFixedSize(18, 50);
    favourite->setIconSize(QSize(14, 46));
    favourite->setIcon(QIcon::fromTheme(QStringLiteral("bookmark-new")));
    favourite->setToolTip(tr("Überträgt diese Farbe in die Liste Ihrer persönlichen Favoriten!"));
    QPalette buttonPalette = favourite->palette();
    buttonPalette.setColor(QPalette::Button, ColourColour);
    favourite->setPalette(buttonPalette);
    grid->addWidget(boldLabel(tr("Bezeichnung:"), frame), 0, 0);
    grid->addWidget(m_colourName, 0, 1, 1, 2);
    grid->addWidget(favourite, 0, 3, 2, 2);
    grid->addWidget(boldLabel(tr("Gencode:"), frame), 1, 0);
    grid->addWidget(m_colourCode, 1, 1, 1, 2);

    connect(favourite, &QPushButton::clicked, this, &ColorInput::setFarbeFavorite);
    connect(m_colourCode, &AGenLineEdit::texterFarbe, this, &ColorInput::farbeChangedByPop);
    connect(m_colourName, &QLineEdit::textEdited, this, &ColorInput::updatePreview);
    connect(m_colourCode, &QLineEdit::textEdited, this, &ColorInput::updatePreview);
    return frame;
}

// Gives the active mode button the apply icon and the colour-page colour. The other button loses
// its icon and returns to the window colour.
void ColorInput::showMode(int id)
{
    for (int mode = 0; mode < 2; ++mode) {
        QAbstractButton *button = m_modeGroup->button(mode);
        const bool active = mode == id;
        button->setIcon(active ? QIcon::fromTheme(QStringLiteral("dialog-ok-apply")) : QIcon());
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, active ? ColourColour : palette.color(QPalette::Window));
        button->setPalette(palette);
    }
}

// True when the current base colour text contains "Argente". This is passed to colorNameByGenotype
// as its flag.
bool ColorInput::argenteFlag() const { return m_baseColours->currentText().contains(QStringLiteral("Argente")); }

// Only sets the box from a "GV" in the code. The code itself is not changed here.
void ColorInput::presetGelbverstaerker(const QString &colourCode)
{
    m_yellowEnhancer->setChecked(colourCode.contains(QStringLiteral("GV")));
}

// Each mode switch starts over from Goldagouti. Build mode clears the factors, white spotting and
// marking, then recomputes the code through farbComboChanged. Selection mode picks Goldagouti in
// the agouti group. If findText finds nothing, setCurrentIndex(-1) leaves that combo with no
// current item.
void ColorInput::colorInputSelected(int id)
{
    if (id == 1) {
        showMode(1);
        for (QAbstractButton *box : m_aFactor->buttons())
            box->setChecked(false);
        m_white->setChecked(false);
        setWhiteSpottingAllowed(false);
        m_markings->setCurrentIndex(0);
        m_baseColours->setCurrentIndex(
            m_baseColours->findText(term(QStringLiteral("Goldagouti")), Qt::MatchExactly | Qt::MatchCaseSensitive));
        farbComboChanged(term(QStringLiteral("Goldagouti")));
    } else {
        const QString goldagouti = term(QStringLiteral("Goldagouti"));
        m_groups.at(0)->setCurrentIndex(m_groups.at(0)->findText(goldagouti, Qt::MatchExactly | Qt::MatchCaseSensitive));
        agoutiSelected(goldagouti);
        showMode(0);
    }
    // Relies on the stack pages having been added in mode-id order in colourPage.
    m_colourStack->setCurrentIndex(id);
}

void ColorInput::resetColorGroups(int group)
{
    for (int other = 0; other < m_groups.size(); ++other) {
        if (other != group)
            m_groups.at(other)->setCurrentIndex(0);
    }
}

// Clears every other group so only the combo just used shows a choice, then writes the picked name
// and its genotype.
void ColorInput::selectionPicked(int group, const QString &name, const QString &code)
{
    resetColorGroups(group);
    m_colourName->setText(name);
    m_colourCode->setText(code);
    updatePreview();
}

// Agouti, self and Argente terms get their genotype from colorGenotypeOfTerm with withRnS set.
// Solid, pattern and tan/fox use their own lookups below.
void ColorInput::agoutiSelected(const QString &term)
{
    selectionPicked(0, term, ColorBase::instance().colorGenotypeOfTerm(term, true));
}

void ColorInput::einfarbigSelected(const QString &term)
{
    selectionPicked(1, term, ColorBase::instance().colorGenotypeOfTerm(term, true));
}

void ColorInput::argenteSelected(const QString &term)
{
    selectionPicked(2, term, ColorBase::instance().colorGenotypeOfTerm(term, true));
}

void ColorInput::solidSelected(const QString &term)
{
    selectionPicked(3, term, ColorBase::instance().solidGenotype(term));
}

void ColorInput::zeichnungsSelected(const QString &name)
{
    selectionPicked(4, name, ColorBase::instance().patternGenotype(name));
}

void ColorInput::tanfoxSelected(const QString &term)
{
    selectionPicked(5, term, ColorBase::instance().tanFoxGenotype(term));
}

void ColorInput::setWhiteSpottingAllowed(bool allowed)
{
    m_partWhite->setEnabled(allowed);
    m_partWhite->setChecked(false);
}

// Recomputes the code from the base colour, then applies the factor boxes, e[p] and white spotting
// in that order. For example, a base code "AA BB" with Fox checked becomes "a[t]a[t] BB" with its
// c locus set to c[r]c[r]. The name is taken from the genotype before white spotting is added, so
// the suffix never reaches colorNameByGenotype.
void ColorInput::farbComboChanged(const QString &text)
{
    QString code = ColorBase::instance().colorGenotypeOfTerm(text.simplified(), true);
    if (m_aFactor->button(0)->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[r]a[r]"));
    if (m_aFactor->button(1)->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[t]a[t]"));
    if (m_aFactor->button(2)->isChecked())
        code = replaceC(replaceFirstToken(code, QStringLiteral("a[t]a[t]")), QStringLiteral("c[r]c[r]"));
    if (m_ep->isChecked())
        code = replaceE(code, QStringLiteral("e[p]e[p]"));
    QString name = ColorBase::instance().colorNameByGenotype(code, argenteFlag());
    if (m_white->isChecked()) {
        name += WhiteSuffix;
        code = spotted(code, QStringLiteral("ss"));
    }
    // Each base change resets the "less than 50%" box to unchecked, enabled only when white
    // spotting is on.
    setWhiteSpottingAllowed(m_white->isChecked());
    m_colourName->setText(name);
    m_colourCode->setText(code);
    // Adds or strips " +GV" on the fresh code, and that call also refreshes the preview.
    gelbverstaerkerClicked();
}

// Undoes the fox's c[r]c[r] by setting CC, except when the base colour is the Silberagouti term,
// where c[r]c[r] is kept.
void ColorInput::undoFox(QString &code) const
{
    if (code.contains(QStringLiteral("c[r]c[r]")) && m_baseColours->currentText() != term(QStringLiteral("Silberagouti")))
        code = replaceGenToken(code, QStringLiteral("c[r]c[r]"), QStringLiteral("CC"));
}

// First keeps at most one factor box checked, undoing fox on c where fox is dropped. Then it
// resets an a[r] or a[t] leading locus and applies whichever box is still checked. The name is
// rebuilt from the genotype alone, so an earlier white suffix or marking prefix is not carried
// into it.
void ColorInput::addColorSelect(int id)
{
    QAbstractButton *solid = m_aFactor->button(0);
    QAbstractButton *tan = m_aFactor->button(1);
    QAbstractButton *fox = m_aFactor->button(2);
    QString code = m_colourCode->text();
    if (id == 0 && solid->isChecked()) {
        tan->setChecked(false);
        if (fox->isChecked()) {
            fox->setChecked(false);
            undoFox(code);
        }
    } else if (id == 1 && tan->isChecked()) {
        solid->setChecked(false);
        fox->setChecked(false);
        undoFox(code);
    } else if (id == 2) {
        if (fox->isChecked()) {
            solid->setChecked(false);
            tan->setChecked(false);
        } else {
            undoFox(code);
        }
    }
    // A single-token code has no blank and is left alone. For example, with base Goldagouti (which
    // contains "agouti") and no box checked, "a[t]a[t] BB" becomes "AA BB". A base without
    // "agouti" or "Argente" would give "aa BB".
    if ((code.contains(QStringLiteral("a[r]a[r]")) || code.contains(QStringLiteral("a[t]")))
        && code.contains(QLatin1Char(' '))) {
        const QString base = m_baseColours->currentText();
        const bool agouti = base.contains(QStringLiteral("agouti")) || base.contains(QStringLiteral("Argente"));
        code = replaceFirstToken(code, agouti ? QStringLiteral("AA") : QStringLiteral("aa"));
    }
    if (solid->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[r]a[r]"));
    else if (tan->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[t]a[t]"));
    else if (fox->isChecked())
        code = replaceC(replaceFirstToken(code, QStringLiteral("a[t]a[t]")), QStringLiteral("c[r]c[r]"));
    m_colourName->setText(ColorBase::instance().colorNameByGenotype(code, argenteFlag()));
    m_colourCode->setText(code);
    updatePreview();
}

// Takes the first marking from markingNames found in the name, in list order. It removes that
// marking from the name and reverses its gene changes: Rn back to rnrn, e back to EE, and for
// Magpie also c back to CC. A name with no marking is returned unchanged, and the code is left
// alone.
QString ColorInput::removeZeichnung(QString colourName)
{
    QString found;
    for (const QString &marking : ColorBase::instance().markingNames()) {
        if (colourName.contains(marking)) {
            found = marking;
            break;
        }
    }
    if (found.isEmpty())
        return colourName;
    // Removes one character past the marking, the blank that zeichSelected puts after it. For
    // example, "Dalmatiner Havanna" becomes "Havanna".
    colourName.remove(colourName.indexOf(found), found.size() + 1);
    QString code = m_colourCode->text();
    if (found == QStringLiteral("Dalmatiner") || found == QStringLiteral("Schimmel")) {
        code = replaceGenToken(code, QStringLiteral("Rn"), QStringLiteral("rnrn"));
    } else if (found == QStringLiteral("Brindle") || found == QStringLiteral("Japaner")) {
        code = replaceE(code, QStringLiteral("EE"));
    } else if (found == QStringLiteral("Magpie")) {
        code = replaceC(replaceE(code, QStringLiteral("EE")), QStringLiteral("CC"));
    }
    m_colourCode->setText(code);
    return colourName;
}

// Adds the white suffix when white spotting is on, and resets the "less than 50%" box in line with
// it.
void ColorInput::applyWhiteRule(QString &name)
{
    if (m_white->isChecked())
        name += WhiteSuffix;
    setWhiteSpottingAllowed(m_white->isChecked());
}

// The old marking is stripped first, so choosing a new one replaces the old one instead of
// stacking on it. The Rn and Dutch branches keep the stripped name behind the marking. The e[p]
// branches rebuild the name from the new genotype and then add the white suffix again.
void ColorInput::zeichSelected(const QString &marking)
{
    QString name = removeZeichnung(m_colourName->text());
    QString code = m_colourCode->text();
    const ColorBase &names = ColorBase::instance();
    const auto is = [this, &marking](const char *german) { return marking == term(QString::fromUtf8(german)); };
    if (is("Dalmatiner") || is("Schimmel") || is("Buntschimmel")) {
        code = replaceGenToken(code, QStringLiteral("rn"), QStringLiteral("Rnrn"), Qt::CaseInsensitive);
        name = marking + QLatin1Char(' ') + name;
    } else if (is("Holländer")) {
        m_white->setChecked(true);
        setWhiteSpottingAllowed(true);
        code = spotted(code, QStringLiteral("ss"));
        name = marking + QLatin1Char(' ') + name;
    } else if (is("Brindle") || is("Japaner")) {
        code = replaceE(code, QStringLiteral("e[p]e[p]"));
        name = marking + QLatin1Char(' ') + names.colorNameByGenotype(code, argenteFlag());
        applyWhiteRule(name);
    } else if (is("Magpie")) {
        code = replaceC(replaceE(code, QStringLiteral("e[p]e[p]")), QStringLiteral("c[r]c[r]"));
        name = names.colorNameByGenotype(code, argenteFlag());
        // The generated Magpie name may already include the marking, so it is prefixed only when
        // missing.
        if (!name.contains(marking))
            name = marking + QLatin1Char(' ') + name;
        applyWhiteRule(name);
    } else if (is("Harlekin")) {
        code = replaceC(replaceE(code, QStringLiteral("e[p]e[p]")), QStringLiteral("c[d]c[d]"));
        name = marking + QLatin1Char(' ') + names.colorNameByGenotype(code, argenteFlag());
        applyWhiteRule(name);
    }
    m_colourName->setText(name);
    m_colourCode->setText(code);
    updatePreview();
}

// On: appends the suffix, sets s to ss and enables the partial box. Off: removes the first suffix
// found, sets s to SS and disables and clears the partial box.
void ColorInput::weissChecked()
{
    QString name = m_colourName->text();
    QString code = m_colourCode->text();
    if (m_white->isChecked()) {
        name += WhiteSuffix;
        code = spotted(code, QStringLiteral("ss"));
        setWhiteSpottingAllowed(true);
    } else {
        const qsizetype at = name.indexOf(WhiteSuffix);
        if (at >= 0)
            name.remove(at, WhiteSuffix.size());
        code = spotted(code, QStringLiteral("SS"));
        setWhiteSpottingAllowed(false);
    }
    m_colourName->setText(name);
    m_colourCode->setText(code);
    updatePreview();
}

// Only acts while white spotting is on: checked gives Ss, unchecked gives ss. Otherwise the box is
// disabled and cleared again.
void ColorInput::prozentweissChecked()
{
    if (!m_white->isChecked()) {
        setWhiteSpottingAllowed(false);
        return;
    }
    const QString code = m_colourCode->text();
    m_colourCode->setText(spotted(code, m_partWhite->isChecked() ? QStringLiteral("Ss") : QStringLiteral("ss")));
    updatePreview();
}

void ColorInput::epChecked()
{
    // Sets e to e[p]e[p] or back to EE and renames from the genotype. The white suffix is added
    // again when the code holds a lowercase s, as in Ss or ss.
    const QString code = replaceE(m_colourCode->text(), m_ep->isChecked() ? QStringLiteral("e[p]e[p]") : QStringLiteral("EE"));
    QString name = ColorBase::instance().colorNameByGenotype(code, argenteFlag());
    if (code.contains(QLatin1Char('s')))
        name += WhiteSuffix;
    m_colourName->setText(name);
    m_colourCode->setText(code);
    updatePreview();
}

void ColorInput::gelbverstaerkerClicked()
{
    // The code is trimmed before the suffix is added, so a checked box gives "code +GV" with a
    // single blank. Unchecking removes the first " +GV" found, which is four characters.
    QString code = m_colourCode->text().trimmed();
    if (m_yellowEnhancer->isChecked()) {
        code += QStringLiteral(" +GV");
    } else {
        const qsizetype at = code.indexOf(QStringLiteral(" +GV"));
        if (at >= 0)
            code.remove(at, 4);
    }
    m_colourCode->setText(code);
    updatePreview();
}

// Runs after the code editor's popup changes the code. An invalid code only replaces the name with
// "undefinierter Farbschlag". Otherwise the name, the white boxes and the e[p] box are all synced
// from the code.
void ColorInput::farbeChangedByPop()
{
    const QString code = m_colourCode->text();
    if (!isValidFarbCode(code)) {
        m_colourName->setText(tr("undefinierter Farbschlag"));
        return;
    }
    // The Argente flag applies only in build mode, since the base colour combo has meaning only
    // there.
    const bool argente = m_colourStack->currentIndex() == 1 && argenteFlag();
    QString name = ColorBase::instance().colorNameByGenotype(code, argente);
    const bool whiteSpotted = code.contains(QLatin1Char('s'));
    if (whiteSpotted)
        name += WhiteSuffix;
    m_white->setChecked(whiteSpotted);
    setWhiteSpottingAllowed(whiteSpotted);
    // A genotype name does not record which Rn marking was meant, so a Dalmatiner or Schimmel
    // prefix is taken over from the old name.
    if (code.contains(QStringLiteral("Rn"))) {
        const QString old = m_colourName->text();
        if (old.contains(QStringLiteral("Dalmatiner")))
            name = QStringLiteral("Dalmatiner ") + name;
        else if (old.contains(QStringLiteral("Schimmel")))
            name = QStringLiteral("Schimmel ") + name;
    }
    m_ep->setChecked(code.contains(QStringLiteral("e[p]e[p]")));
    m_colourName->setText(name);
    updatePreview();
}

// Runs the name-scheme dialog modally. Its gene code and name are taken only when it is accepted,
// and the dialog is deleted either way.
void ColorInput::multi_bei_Name()
{
    auto *dialog = new MultiColorDlg(this);
    if (dialog->exec() == QDialog::Accepted) {
        m_colourCode->setText(dialog->geneCode());
        m_colourName->setText(dialog->colorName());
        updatePreview();
    }
    delete dialog;
}
