/*
 * Reads the "<bp>" rows of a pedigree section into ancestors, then keeps only those reachable
 * through accepted children. parse first removes the closing tag or a torn last row, splits the
 * rest into rows capped at MaxRows, and builds each ancestor with names cut to the limits and
 * dates rewritten in the receiver's picture. A pass per generation then accepts paths in order of
 * length, so a parent is judged only after its child. Refused rows and every cut or unreadable
 * value end up in the result's notes.
 */
#include "PedigreeSectionParser.h"

#include "DatePicture.h"
#include "ExchangeDate.h"
#include "ExchangeFormat.h"
#include "ImportNotes.h"
#include "ImportValue.h"

#include <QCoreApplication>
#include <QSet>

namespace {

QString pedigreeText(const char *source) { return QCoreApplication::translate("PedigreeSectionParser", source); }

// Shown in the notes: a path as the file gives it, cut so that a damaged row cannot flood the list.
QString shownPath(const QString &path) { return path.size() > 40 ? path.left(40) + QStringLiteral("…") : path; }

// An index past the end gives an empty string, so a short row leaves its later fields empty.
QString pedigreeValue(const QStringList &parts, int index)
{
    return index < parts.size() ? ImportValue::clean(parts[index]).simplified() : QString();
}

// A date as the receiver writes it; an unreadable one is noted and left empty.
QString pedigreeDate(const QString &raw, const QString &picture, const QString &path,
                     QList<std::pair<QString, QString>> &notes)
{
    // An empty date is simply absent and gets no note.
    if (raw.isEmpty())
        return QString();
    const QDate date = ExchangeDate::parse(raw, picture);
    // A readable date is written back in the same picture it was read with.
    if (date.isValid())
        return DatePicture::format(DatePicture::fromDate(date), picture);
    // The note's label is the row's path as given, not shortened by shownPath.
    notes.append({path, QCoreApplication::translate("StammSectionParser",
                                                    "\"%1\" ist kein lesbares Datum und wird leer gespeichert")
                            .arg(raw)});
    return QString();
}

// A name as its column takes it; a longer one is cut and noted under the row's path.
QString pedigreeName(const QString &value, int width, const QString &path, QList<std::pair<QString, QString>> &notes)
{
    // A throwaway ImportNotes reuses fit's cutting and note text; its notes are then moved into
    // the shared list.
    ImportNotes cut;
    const QString fitted = cut.fit(value, width, shownPath(path));
    notes.append(cut.notes());
    return fitted;
}

PedigreeAncestor pedigreeAncestor(const QStringList &parts, const QString &picture, const PedigreeLimits &limits,
                                  QList<std::pair<QString, QString>> &notes)
{
    PedigreeAncestor ancestor;
    // Field 0, before the first FieldEnd, is not read. Fields 1 to 9 are the path, name, breeder,
    // birth, death, given-away date, colour, studbook number and awards.
    ancestor.path = pedigreeValue(parts, 1);
    const QString &path = ancestor.path;
    ancestor.name = pedigreeName(pedigreeValue(parts, 2), limits.name, path, notes);
    // Breeder part 0 is the kennel name, and parts 1 to 4 fill breeder[0] to breeder[3].
    const QStringList breeder = (parts.size() > 3 ? parts[3] : QString()).split(ExchangeFormat::AddressJoin);
    ancestor.clan = pedigreeName(pedigreeValue(breeder, 0), limits.breeder.clan, path, notes);
    // The last width of 0 keeps the address whole.
    const int widths[] = {limits.breeder.designation, limits.breeder.salutation, limits.breeder.firstName, 0};
    for (int j = 1; j <= 4; ++j)
        ancestor.breeder[size_t(j - 1)] = pedigreeName(pedigreeValue(breeder, j), widths[j - 1], path, notes);
    ancestor.birth = pedigreeDate(pedigreeValue(parts, 4), picture, ancestor.path, notes);
    ancestor.death = pedigreeDate(pedigreeValue(parts, 5), picture, ancestor.path, notes);
    ancestor.givenAway = pedigreeDate(pedigreeValue(parts, 6), picture, ancestor.path, notes);
    const QStringList colour = (parts.size() > 7 ? parts[7] : QString()).split(ExchangeFormat::PartJoin);
    // Colour parts, the studbook number and the awards are cleaned but not cut.
    for (int i = 0; i < 6; ++i)
        ancestor.colour[size_t(i)] = pedigreeValue(colour, i);
    ancestor.studbook = pedigreeValue(parts, 8);
    ancestor.awards = pedigreeValue(parts, 9);
    return ancestor;
}

bool isPedigreePath(const QString &path)
{
    // Only lowercase letters pass: "vmv" is a path, while "vM" and "" are not.
    if (path.isEmpty())
        return false;
    for (const QChar c : path) {
        if (c != QLatin1Char('v') && c != QLatin1Char('m'))
            return false;
    }
    return true;
}

} // namespace

PedigreeSectionParser::Result PedigreeSectionParser::parse(const QString &section, const QString &receiverPicture,
                                                           const PedigreeLimits &limits)
{
    Result result;
    QList<PedigreeAncestor> read;
    int rows = 0;
    // The closing tag would otherwise become a field of the last row.
    QStringView rowsText(section);
    // Everything from the first "</baum>" on is dropped. Without that tag, a text whose trimmed
    // end is FieldEnd counts as having a complete last row.
    const qsizetype end = rowsText.indexOf(QLatin1StringView("</baum>"));
    if (end >= 0)
        rowsText.truncate(end);
    else if (!rowsText.trimmed().endsWith(ExchangeFormat::FieldEnd)) {
        // A file cut short ends inside its last row: that row is no ancestor.
        const qsizetype last = rowsText.lastIndexOf(QLatin1StringView("<bp>"));
        if (last >= 0) {
            // The offset of 4 skips "<bp>". The note shows the torn row's path and as much of its
            // name as it holds.
            const QStringList cut = rowsText.mid(last + 4).toString().split(ExchangeFormat::FieldEnd);
            result.notes.append({shownPath(pedigreeValue(cut, 1)),
                                 pedigreeText(QT_TRANSLATE_NOOP("PedigreeSectionParser", "Zeile nicht übernommen: ")) +
                                     pedigreeText(QT_TRANSLATE_NOOP("PedigreeSectionParser",
                                                                    "Die Datei endet mitten in dieser Zeile.")) +
                                     QLatin1Char(' ') + pedigreeValue(cut, 2)});
            rowsText.truncate(last);
        }
    }
    // The piece holding "<baum>", the header before the first row, is skipped and not counted.
    for (QStringView part : rowsText.tokenize(QLatin1StringView("<bp>"), Qt::SkipEmptyParts)) {
        if (part.contains(QLatin1StringView("<baum>")))
            continue;
        // The count rises before the check, so MaxRows rows are read and the note is added on row
        // MaxRows + 1.
        if (++rows > MaxRows) {
            result.notes.append({pedigreeText(QT_TRANSLATE_NOOP("PedigreeSectionParser", "Stammbaum")),
                                 QCoreApplication::translate("StammSectionParser",
                                                             "nach %1 Zeilen wurde der Rest übergangen")
                                     .arg(MaxRows)});
            break;
        }
        read.append(pedigreeAncestor(part.toString().split(ExchangeFormat::FieldEnd), receiverPicture, limits,
                                     result.notes));
    }
    // Children before their parents, whatever the order of the file: a row
    // stands when its child's row stood.
    QSet<QString> accepted;
    QList<bool> keep(read.size(), false);
    QList<const char *> refusal(read.size(), nullptr);
    // Pass g looks only at paths of length g. A parent's path is its child's path plus one letter,
    // so chopped(1) names the child, which the previous pass has already decided: "vm" stands only
    // if "v" did.
    for (int generation = 1; generation <= ExchangeFormat::MaxPedigreeGenerations; ++generation) {
        for (qsizetype i = 0; i < read.size(); ++i) {
            const QString &path = read[i].path;
            if (path.size() != generation || !isPedigreePath(path))
                continue;
            // The first row with a given path, in file order, wins; later rows with it are refused
            // as duplicates.
            if (accepted.contains(path))
                refusal[i] = QT_TRANSLATE_NOOP("PedigreeSectionParser", "Der Pfad kommt doppelt vor.");
            else if (generation > 1 && !accepted.contains(path.chopped(1)))
                refusal[i] = QT_TRANSLATE_NOOP("PedigreeSectionParser", "Die Zeile des Kindes fehlt.");
            else {
                accepted.insert(path);
                keep[i] = true;
            }
        }
    }
    // Kept ancestors stay in file order. Rows the passes never visited, because of bad letters or
    // too many generations, get their reason here; refusal holds the rest.
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (keep[i]) {
            result.ancestors.append(read[i]);
            continue;
        }
        const QString &path = read[i].path;
        const char *reason =
            !isPedigreePath(path) ? QT_TRANSLATE_NOOP("PedigreeSectionParser",
                                                      "Der Pfad besteht nicht aus \"v\" und \"m\".")
            : path.size() > ExchangeFormat::MaxPedigreeGenerations
                ? QT_TRANSLATE_NOOP("PedigreeSectionParser", "Der Pfad reicht über zwölf Generationen.")
                : refusal[i];
        result.notes.append({shownPath(path), pedigreeText(QT_TRANSLATE_NOOP("PedigreeSectionParser",
                                                                              "Zeile nicht übernommen: ")) +
                                                  pedigreeText(reason) + QLatin1Char(' ') + read[i].name});
    }
    return result;
}

// The code comes from the last letter, "M" or "V", then a "G" when the path has two or more
// letters, then one "Ur" for each letter past the second. For "vmv": "V", then "GV" after dropping
// one letter, then "UrGV" after dropping another, and the loop stops when the text is empty.
QString PedigreeSectionParser::relationCode(const QString &path)
{
    QString s = path.simplified();
    if (s.isEmpty())
        return QString();
    if (s == QLatin1String("m"))
        return QStringLiteral("M");
    if (s == QLatin1String("v"))
        return QStringLiteral("V");
    QString code = s.endsWith(QLatin1Char('m')) ? QStringLiteral("M") : QStringLiteral("V");
    s.remove(0, 1);
    if (!s.isEmpty())
        code.prepend(QLatin1Char('G'));
    for (s.remove(0, 1); !s.isEmpty(); s.remove(0, 1))
        code.prepend(pedigreeText(QT_TRANSLATE_NOOP("PedigreeSectionParser", "Ur")));
    return code;
}
