/*
 * Builds a colour name and a genotype code from a base-colour list, a-factor boxes, a marking list
 * and white-spotting and e[p] boxes, and writes both into the two edits handed over by attach.
 * Each slot reads the current text of those edits, rewrites single tokens of the code and rebuilds
 * the name, mostly through ColorBase::colorNameByGenotype. The two edits are the shared state, so
 * attach must run before any slot, since every slot uses them without a null check. A base-colour
 * change emits baseColourChanged, and every other user change emits changed.
 */
#include "ColourBuilder.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "BoldLabel.h"
#include "ChoicePanels.h"
#include "ColorBase.h"
#include "GenTokens.h"
#include "ObjectDataStore.h"
#include "StoreColourTerms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Swaps the text before the first blank for token, e.g. "AA CC EE" with "a[r]a[r]" gives "a[r]a[r]
// CC EE". A code without a blank, including an empty one, becomes just the token.
QString replaceFirstToken(const QString &code, const QString &token)
{
    const qsizetype blank = code.indexOf(QLatin1Char(' '));
    return blank < 0 ? token : token + code.mid(blank);
}

// Passes "e" as the token key to replaceGenToken, matched case-insensitively, so both "E" and "e"
// forms are found.
QString replaceE(const QString &code, const QString &token)
{
    return replaceGenToken(code, QStringLiteral("e"), token, Qt::CaseInsensitive);
}

QString replaceC(const QString &code, const QString &token)
{
    return replaceGenToken(code, QStringLiteral("c"), token, Qt::CaseInsensitive);
}

// Same as replaceE with the key "s", used for the white-spotting part of the code.
QString spotted(const QString &code, const QString &token)
{
    return replaceGenToken(code, QStringLiteral("s"), token, Qt::CaseInsensitive);
}

} // namespace

const QString ColourBuilder::WhiteSuffix = QStringLiteral(" - Weiß");

ColourBuilder::ColourBuilder(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Raised);
    // Kept so addMultiColourRow can place a row below the marking box at grid row 3.
    auto *grid = m_grid = new QGridLayout(this);
    grid->setColumnStretch(1, 100);
    m_baseColours = new QComboBox(this);
    m_baseColours->setObjectName(QStringLiteral("baseColours"));
    m_baseColours->addItems(ColorBase::instance().baseColorList());
    grid->addWidget(BoldLabel::create(tr("Grundfarben:"), this), 0, 0);
    grid->addWidget(m_baseColours, 0, 1, 1, 3);

    auto *factorFrame = new QFrame(this);
    auto *factorRow = new QHBoxLayout(factorFrame);
    factorRow->addWidget(BoldLabel::create(tr("a[-]-Faktor: "), factorFrame));
    m_aFactor = new QButtonGroup(this);
    // Non-exclusive, so none of the three factors needs to be checked; addColorSelect keeps at
    // most one checked by hand.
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

    auto *markingBox = new QGroupBox(this);
    auto *markingGrid = new QGridLayout(markingBox);
    QLabel *markingLabel = BoldLabel::create(tr("Zeichnung:"), markingBox);
    markingLabel->setFixedWidth(70);
    m_markings = new QComboBox(markingBox);
    m_markings->setObjectName(QStringLiteral("markings"));
    m_markings->addItem(tr("keine Zeichnung"));
    m_markings->addItems(ColorBase::instance().markingNames());
    m_white = new QCheckBox(tr("Weißscheckung"), markingBox);
    m_white->setObjectName(QStringLiteral("weiss"));
    m_partWhite = new QCheckBox(tr("Anteil unter 50% "), markingBox);
    m_partWhite->setObjectName(QStringLiteral("prozentweiss"));
    // Only enabled while white spotting is checked; setWhiteSpottingAllowed keeps the two boxes in
    // step.
    m_partWhite->setEnabled(false);
    m_ep = new QCheckBox(tr("e[p]-Farbzeichnung"), markingBox);
    m_ep->setObjectName(QStringLiteral("ep"));
    markingGrid->addWidget(markingLabel, 0, 0);
    markingGrid->addWidget(m_markings, 0, 1, 1, 2);
    markingGrid->addWidget(m_white, 1, 1);
    markingGrid->addWidget(m_partWhite, 1, 2);
    markingGrid->addWidget(m_ep, 2, 1);
    grid->addWidget(markingBox, 2, 0, 1, 4);

    // textActivated fires only on user choice, not on setCurrentIndex, so code that changes the
    // index itself must call the slot.
    connect(m_baseColours, &QComboBox::textActivated, this, &ColourBuilder::farbComboChanged);
    connect(m_aFactor, &QButtonGroup::idClicked, this, &ColourBuilder::addColorSelect);
    connect(m_markings, &QComboBox::textActivated, this, &ColourBuilder::zeichSelected);
    connect(m_white, &QCheckBox::clicked, this, &ColourBuilder::weissChecked);
    connect(m_partWhite, &QCheckBox::clicked, this, &ColourBuilder::prozentweissChecked);
    connect(m_ep, &QCheckBox::clicked, this, &ColourBuilder::epChecked);
}

void ColourBuilder::attach(QLineEdit *name, AGenLineEdit *code)
{
    m_colourName = name;
    m_colourCode = code;
}

void ColourBuilder::addMultiColourRow(QWidget *row)
{
    m_grid->addWidget(row, 3, 0, 1, 4);
}

void ColourBuilder::presetNew()
{
    // If the term is not in the list, findText gives -1 and the combo ends up with no selection,
    // so an empty text reaches farbComboChanged.
    m_baseColours->setCurrentIndex(
        m_baseColours->findText(term(QStringLiteral("Goldagouti")), Qt::MatchExactly | Qt::MatchCaseSensitive));
    farbComboChanged(m_baseColours->currentText());
}

void ColourBuilder::reset()
{
    for (QAbstractButton *box : m_aFactor->buttons())
        box->setChecked(false);
    m_white->setChecked(false);
    setWhiteSpottingAllowed(false);
    m_markings->setCurrentIndex(0);
    m_baseColours->setCurrentIndex(
        m_baseColours->findText(term(QStringLiteral("Goldagouti")), Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Called directly because setCurrentIndex does not emit textActivated; the term is passed
    // rather than the current text.
    farbComboChanged(term(QStringLiteral("Goldagouti")));
}

void ColourBuilder::followCode(const QString &code)
{
    // Any lowercase 's' anywhere in the code counts as white spotting, not only an "ss" token.
    const bool whiteSpotted = code.contains(QLatin1Char('s'));
    m_white->setChecked(whiteSpotted);
    setWhiteSpottingAllowed(whiteSpotted);
    m_ep->setChecked(code.contains(QStringLiteral("e[p]e[p]")));
}

QString ColourBuilder::term(const QString &german) const
{
    return ObjectDataStore::instance().colourTerms().getTranslationByGer(german);
}

bool ColourBuilder::argenteFlag() const { return m_baseColours->currentText().contains(QStringLiteral("Argente")); }

void ColourBuilder::setWhiteSpottingAllowed(bool allowed)
{
    m_partWhite->setEnabled(allowed);
    // The under-50% box is cleared every time, so a caller that wants it checked must set it
    // afterwards.
    m_partWhite->setChecked(false);
}

void ColourBuilder::farbComboChanged(const QString &text)
{
    // Starts from the base colour's own genotype, then applies the checked factors in turn; with
    // several checked, the later one rewrites the first token again.
    QString code = ColorBase::instance().colorGenotypeOfTerm(text.simplified(), true);
    if (m_aFactor->button(0)->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[r]a[r]"));
    if (m_aFactor->button(1)->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[t]a[t]"));
    if (m_aFactor->button(2)->isChecked())
        code = replaceC(replaceFirstToken(code, QStringLiteral("a[t]a[t]")), QStringLiteral("c[r]c[r]"));
    if (m_ep->isChecked())
        code = replaceE(code, QStringLiteral("e[p]e[p]"));
    // The name is looked up before the white suffix is appended, so the suffix never reaches the
    // genotype lookup.
    QString name = ColorBase::instance().colorNameByGenotype(code, argenteFlag());
    if (m_white->isChecked()) {
        name += WhiteSuffix;
        code = spotted(code, QStringLiteral("ss"));
    }
    setWhiteSpottingAllowed(m_white->isChecked());
    m_colourName->setText(name);
    m_colourCode->setText(code);
    emit baseColourChanged();
}

void ColourBuilder::undoFox(QString &code) const
{
    // The Silberagouti base keeps its "c[r]c[r]", because there it belongs to the base colour and
    // not to fox.
    if (code.contains(QStringLiteral("c[r]c[r]")) && m_baseColours->currentText() != term(QStringLiteral("Silberagouti")))
        code = replaceGenToken(code, QStringLiteral("c[r]c[r]"), QStringLiteral("CC"));
}

void ColourBuilder::addColorSelect(int id)
{
    QAbstractButton *solid = m_aFactor->button(0);
    QAbstractButton *tan = m_aFactor->button(1);
    QAbstractButton *fox = m_aFactor->button(2);
    QString code = m_colourCode->text();
    // Each branch only clears the other boxes; when a box is unchecked, the code is only cleared
    // back below. Fox's c part is reverted by undoFox when fox goes off.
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
    // Clears any earlier factor from the first token before the checked one is applied. Example:
    // "a[t]a[t] CC" with no box checked and a base without "agouti" or "Argente" becomes "aa CC".
    // A code without a blank is left as it is.
    if ((code.contains(QStringLiteral("a[r]a[r]")) || code.contains(QStringLiteral("a[t]")))
        && code.contains(QLatin1Char(' '))) {
        const QString base = m_baseColours->currentText();
        const bool agouti = base.contains(QStringLiteral("agouti")) || base.contains(QStringLiteral("Argente"));
        code = replaceFirstToken(code, agouti ? QStringLiteral("AA") : QStringLiteral("aa"));
    }
    // Only one of these can apply, since the block above leaves at most one box checked.
    if (solid->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[r]a[r]"));
    else if (tan->isChecked())
        code = replaceFirstToken(code, QStringLiteral("a[t]a[t]"));
    else if (fox->isChecked())
        code = replaceC(replaceFirstToken(code, QStringLiteral("a[t]a[t]")), QStringLiteral("c[r]c[r]"));
    m_colourName->setText(ColorBase::instance().colorNameByGenotype(code, argenteFlag()));
    m_colourCode->setText(code);
    emit changed();
}

QString ColourBuilder::removeZeichnung(QString colourName)
{
    QString found;
    // Takes the first marking name found anywhere in the colour name, in ColorBase order.
    for (const QString &marking : ColorBase::instance().markingNames()) {
        if (colourName.contains(marking)) {
            found = marking;
            break;
        }
    }
    if (found.isEmpty())
        return colourName;
    // Removes the marking and the single character after it, which is the blank that zeichSelected
    // inserts after the marking.
    colourName.remove(colourName.indexOf(found), found.size() + 1);
    QString code = m_colourCode->text();
    // Each marking's genotype part is set back to its plain form. The names here are compared as
    // German literals, not through term().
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

void ColourBuilder::applyWhiteRule(QString &name)
{
    if (m_white->isChecked())
        name += WhiteSuffix;
    setWhiteSpottingAllowed(m_white->isChecked());
}

void ColourBuilder::zeichSelected(const QString &marking)
{
    QString name = removeZeichnung(m_colourName->text());
    QString code = m_colourCode->text();
    const ColorBase &names = ColorBase::instance();
    // Compares the chosen marking with the list-language term of a German marking name.
    const auto is = [this, &marking](const char *german) { return marking == term(QString::fromUtf8(german)); };
    // Turns the rn part into "Rnrn" and puts the marking in front of the name stripped of the old
    // marking.
    if (is("Dalmatiner") || is("Schimmel") || is("Buntschimmel")) {
        code = replaceGenToken(code, QStringLiteral("rn"), QStringLiteral("Rnrn"), Qt::CaseInsensitive);
        name = marking + QLatin1Char(' ') + name;
    } else if (is("Holländer")) {
        // Holländer forces white spotting on, so the code gets "ss". No white suffix is added to
        // the name here.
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
        // Avoids repeating Magpie when the genotype lookup already yields a name that contains it.
        if (!name.contains(marking))
            name = marking + QLatin1Char(' ') + name;
        applyWhiteRule(name);
    } else if (is("Harlekin")) {
        code = replaceC(replaceE(code, QStringLiteral("e[p]e[p]")), QStringLiteral("c[d]c[d]"));
        name = marking + QLatin1Char(' ') + names.colorNameByGenotype(code, argenteFlag());
        applyWhiteRule(name);
    }
    // A marking that matches no branch, such as "keine Zeichnung", leaves the stripped name and
    // the reverted code of removeZeichnung.
    m_colourName->setText(name);
    m_colourCode->setText(code);
    emit changed();
}

void ColourBuilder::weissChecked()
{
    QString name = m_colourName->text();
    QString code = m_colourCode->text();
    if (m_white->isChecked()) {
        name += WhiteSuffix;
        code = spotted(code, QStringLiteral("ss"));
        setWhiteSpottingAllowed(true);
    } else {
        // Removes only the first occurrence of the suffix; a name without it stays as it is.
        const qsizetype at = name.indexOf(WhiteSuffix);
        if (at >= 0)
            name.remove(at, WhiteSuffix.size());
        code = spotted(code, QStringLiteral("SS"));
        setWhiteSpottingAllowed(false);
    }
    m_colourName->setText(name);
    m_colourCode->setText(code);
    emit changed();
}

void ColourBuilder::prozentweissChecked()
{
    // Without white spotting the box is just disabled and cleared, and nothing is emitted.
    if (!m_white->isChecked()) {
        setWhiteSpottingAllowed(false);
        return;
    }
    const QString code = m_colourCode->text();
    // Checked means under 50% white, written as heterozygous "Ss"; unchecked goes back to "ss".
    m_colourCode->setText(spotted(code, m_partWhite->isChecked() ? QStringLiteral("Ss") : QStringLiteral("ss")));
    emit changed();
}

void ColourBuilder::epChecked()
{
    const QString code = replaceE(m_colourCode->text(), m_ep->isChecked() ? QStringLiteral("e[p]e[p]") : QStringLiteral("EE"));
    // The name is rebuilt from the code alone, so a marking prefix in the old name is not kept.
    QString name = ColorBase::instance().colorNameByGenotype(code, argenteFlag());
    // As in followCode, any lowercase 's' in the code brings back the white suffix.
    if (code.contains(QLatin1Char('s')))
        name += WhiteSuffix;
    m_colourName->setText(name);
    m_colourCode->setText(code);
    emit changed();
}

#include "moc_ColourBuilder.cpp"
