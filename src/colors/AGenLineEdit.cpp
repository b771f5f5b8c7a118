/*
 * A line edit for gene codes that shows a genotype menu on a double click. On a double click,
 * QLineEdit first selects a word, then selectToken widens the selection to the whole token between
 * blanks. popChoice picks the locus from the token's letters and length, and doThePop fills the
 * shared menu with that locus's genotypes. Choosing an entry replaces the selected token and emits
 * the signal that belongs to the edit's mode.
 */
#include "AGenLineEdit.h"

#include "CanonicalGenCode.h"
#include "GenCodeMode.h"
#include "GenotypeTables.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <optional>

namespace {

const QChar Blank = QLatin1Char(' ');

// What a double click on a token offers: no menu, an empty menu, or the
// genotypes of one locus.
struct PopChoice
{
    // shown false means no menu at all; shown with no locus pops an empty menu.
    bool shown = true;
    std::optional<Locus> locus;
};

const PopChoice NoMenu{false, std::nullopt};
const PopChoice EmptyMenu{true, std::nullopt};

PopChoice locusIfLength(Locus locus, qsizetype length, qsizetype shortest, qsizetype longest)
{
    // A token whose length is outside the locus's range gets no menu, not an empty one.
    if (length < shortest || length > longest)
        return NoMenu;
    return {true, locus};
}

PopChoice colourChoice(QChar letter, qsizetype length)
{
    switch (letter.unicode()) {
    // Letters match in either case, and length counts the whole token. For example, "bb" (length
    // 2) is within 0 to 3 and offers locus B, while "bbbb" (length 4) gets no menu.
    case 'a': case 'A': return locusIfLength(Locus::A, length, 0, 9);
    case 'b': case 'B': return locusIfLength(Locus::B, length, 0, 3);
    case 'c': case 'C': return locusIfLength(Locus::C, length, 0, 9);
    case 'e': case 'E': return locusIfLength(Locus::E, length, 0, 9);
    case 'p': case 'P': return locusIfLength(Locus::P, length, 0, 9);
    case 'R': case 'r': return locusIfLength(Locus::Rn, length, 0, 5);
    case 's': case 'S': return locusIfLength(Locus::S, length, 0, 3);
    default: return EmptyMenu;
    }
}

PopChoice breedChoice(QChar letter, QChar second, qsizetype length)
{
    switch (letter.unicode()) {
    case 'L': case 'l':
        // Only a lowercase 'u' as the second letter selects Lu. For example, "Lulu" (length 4)
        // gives Lu and "ll" (length 2) gives L.
        return second == QLatin1Char('u') ? locusIfLength(Locus::Lu, length, 3, 4)
                                          : locusIfLength(Locus::L, length, 2, 2);
    case 'R': case 'r':
        return locusIfLength(second == QLatin1Char('x') ? Locus::Rx : Locus::Rh, length, 3, 4);
    case 'S': case 's':
        return locusIfLength(second == QLatin1Char('t') ? Locus::St : Locus::Sn, length, 3, 4);
    case 'M': case 'm': return locusIfLength(Locus::M, length, 2, 2);
    case 'F': case 'f': return locusIfLength(Locus::Fz, length, 3, 4);
    case 'C': case 'c': return locusIfLength(Locus::Ch, length, 3, 4);
    default: return EmptyMenu;
    }
}

PopChoice hairlessChoice(const QString &token)
{
    // A start other than Sk, sk, Bd or bd gives an empty menu; a right start with a length other
    // than four, such as "Skx", gives no menu.
    const QString start = token.left(2);
    if (start == QLatin1String("Sk") || start == QLatin1String("sk"))
        return locusIfLength(Locus::Sk, token.size(), 4, 4);
    if (start == QLatin1String("Bd") || start == QLatin1String("bd"))
        return locusIfLength(Locus::Bd, token.size(), 4, 4);
    return EmptyMenu;
}

QChar charAt(const QString &text, qsizetype index)
{
    // Past the end a null QChar is returned, which codeChoice treats as no letter.
    return index < text.size() ? text.at(index) : QChar();
}

// Colour and breed tokens name their locus by the first letter, or by the second
// when the first allele is open ("-a[t]").
PopChoice codeChoice(const QString &token, int mode)
{
    // The leading '-' counts in the length, so "-bb" has length 3.
    const qsizetype at = token.startsWith(QLatin1Char('-')) ? 1 : 0;
    const QChar letter = charAt(token, at);
    // A token of only "-" or "--" gets no menu.
    if (letter == QLatin1Char('-') || letter.isNull())
        return NoMenu;
    if (mode == ColourCode) {
        if (token.startsWith(QLatin1Char('+')))
            return NoMenu;
        return colourChoice(letter, token.size());
    }
    return breedChoice(letter, charAt(token, at + 1), token.size());
}

PopChoice popChoice(const QString &token, int mode)
{
    switch (mode) {
    case BreedCode:
    case ColourCode: return codeChoice(token, mode);
    case HairlessCode: return hairlessChoice(token);
    // Any other mode gives an empty menu, and mouseDoubleClickEvent still pops it.
    default: return EmptyMenu;
    }
}

} // namespace

AGenLineEdit::AGenLineEdit(QWidget *parent, int mode)
    : QLineEdit(parent), m_mode(mode)
{
}

void AGenLineEdit::setText(const QString &text)
{
    QLineEdit::setText(canonicalGenCode(text, m_mode));
}

bool AGenLineEdit::doThePop(const QString &token)
{
    QMenu *popup = menu();
    // The shared menu is cleared first, so entries from an earlier token never remain.
    popup->clear();
    const PopChoice choice = popChoice(token, m_mode);
    if (choice.locus) {
        for (const QString &genotype : GenotypeTables::instance().genotypes(*choice.locus))
            popup->addAction(genotype);
    }
    return choice.shown;
}

void AGenLineEdit::setAGenFragment(QAction *action)
{
    // insert replaces the selection. Without a selection nothing is inserted, but the mode's
    // signal is still emitted.
    if (hasSelectedText())
        insert(action->text());
    switch (m_mode) {
    case BreedCode: emit texterRasse(); break;
    case ColourCode: emit texterFarbe(); break;
    case HairlessCode: emit texterSkinny(); break;
    default: break;
    }
}

void AGenLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler runs first so that QLineEdit makes its own word selection, which
    // selectToken then widens.
    QLineEdit::mouseDoubleClickEvent(event);
    const QString token = selectToken();
    if (token.isEmpty())
        return;
    if (doThePop(token))
        menu()->popup(event->globalPosition().toPoint());
}

// Left empty, so no context menu appears.
void AGenLineEdit::contextMenuEvent(QContextMenuEvent *)
{
}

QString AGenLineEdit::selectToken()
{
    if (!hasSelectedText())
        return {};
    const QString line = text();
    qsizetype start = selectionStart();
    qsizetype end = start + selectedText().size();
    // A selection of blanks alone belongs to no token; widening it would take in
    // the blank, and a genotype put in its place would join two tokens.
    while (start < end && line.at(start) == Blank)
        ++start;
    while (end > start && line.at(end - 1) == Blank)
        --end;
    if (start == end)
        return {};
    // Example: in "aa -bb" a selection of "bb" (positions 4 to 6) widens left over the '-' to
    // position 3, so the token becomes "-bb".
    while (start > 0 && line.at(start - 1) != Blank)
        --start;
    while (end < line.size() && line.at(end) != Blank)
        ++end;
    // The widened range is selected so that insert in setAGenFragment replaces the whole token.
    setSelection(int(start), int(end - start));
    return selectedText();
}

QMenu *AGenLineEdit::menu()
{
    if (!m_menu) {
        // The menu is created on first use and connected once, so later calls reuse the same menu
        // and the same connection.
        m_menu = new QMenu(this);
        connect(m_menu, &QMenu::triggered, this, &AGenLineEdit::setAGenFragment);
    }
    return m_menu;
}

#include "moc_AGenLineEdit.cpp"
