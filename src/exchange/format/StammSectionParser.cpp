/*
 * Reads the stamm section line by line, finds the first known tag in each line and hands the text
 * after it to a line reader. The reader fits that text into the import record and adds one preview
 * row per tagged line. The reader holds the import, the notes and the receiver's date picture
 * across all lines, so a later line with the same tag overwrites what an earlier one set. parse
 * counts only tagged lines; the first one past MaxTaggedLines makes the reader add a note, and
 * reading stops there. finish must come last: it appends the gathered notes as a final preview
 * group and moves the import out.
 */
#include "StammSectionParser.h"

#include "BreederParts.h"
#include "DatePicture.h"
#include "ExchangeDate.h"
#include "ExchangeFormat.h"
#include "ExchangeLabels.h"
#include "ImportNotes.h"
#include "ImportValue.h"

#include <QCoreApplication>

#include <array>

namespace {

// The kinds a tag can stand for; read switches on them to pick the field and the width limit.
enum class StammTag { Name, Clan, Sex, Geb, Herk, Color, Zbnr, Bem, Gew, Stark };

// One table entry: the tag text searched for in a line, its kind, and the untranslated preview
// label, which stammText translates when it is used.
struct StammTagText
{
    QLatin1StringView tag;
    StammTag kind;
    const char *label;
};

// Tested in this order: the first tag a line holds decides.
const std::array<StammTagText, 10> stammTags{{
    {QLatin1StringView("<name>"), StammTag::Name, QT_TRANSLATE_NOOP("BaseImportWidget", "Name")},
    {QLatin1StringView("<clan>"), StammTag::Clan, QT_TRANSLATE_NOOP("BaseImportWidget", "Zuchtname")},
    {QLatin1StringView("<sex>"), StammTag::Sex, QT_TRANSLATE_NOOP("BaseImportWidget", "Geschlecht")},
    {QLatin1StringView("<geb>"), StammTag::Geb, QT_TRANSLATE_NOOP("BaseImportWidget", "Geburtsdatum")},
    {QLatin1StringView("<herk>"), StammTag::Herk, QT_TRANSLATE_NOOP("BaseImportWidget", "Züchter")},
    {QLatin1StringView("<color>"), StammTag::Color, QT_TRANSLATE_NOOP("BaseImportWidget", "Rasse/Farbe")},
    {QLatin1StringView("<zbnr>"), StammTag::Zbnr, QT_TRANSLATE_NOOP("BaseImportWidget", "Zuchtbuchnummer")},
    {QLatin1StringView("<bem>"), StammTag::Bem, QT_TRANSLATE_NOOP("BaseImportWidget", "Bemerkungen")},
    {QLatin1StringView("<gew>"), StammTag::Gew, QT_TRANSLATE_NOOP("BaseImportWidget", "Geburtsgewicht")},
    {QLatin1StringView("<stark>"), StammTag::Stark, QT_TRANSLATE_NOOP("BaseImportWidget", "aus Wurfstärke")},
}};

// Uses the same context, "BaseImportWidget", that the table's QT_TRANSLATE_NOOP entries were
// marked with, so the labels are found in the translation.
QString stammText(const char *source) { return QCoreApplication::translate("BaseImportWidget", source); }

// Fills the import from one line after another, noting what it changed.
class StammLineReader
{
public:
    // Keeps only references to the picture and the limits, so both must outlive the reader; parse
    // passes its own parameters, which do.
    StammLineReader(const QString &picture, const StammImportLimits &limits) : m_picture(picture), m_limits(limits) {}

    void read(const StammTagText &tag, QStringView value);
    void passOverTheRest();
    StammImport finish();

private:
    QString fit(QStringView value, int width, const QString &label) { return m_notes.fit(value, width, label); }
    void readBirth(const QString &label, QStringView value);
    void readBreeder(PreviewRow &row, QStringView value);
    void readBreederName(const QString &label, const QString &text);
    void readAddress(const QString &label, const QString &text);
    void readColour(PreviewRow &row, QStringView value);

    const QString &m_picture;
    const StammImportLimits &m_limits;
    ImportNotes m_notes;
    StammImport m_import;
};

// Each call appends exactly one top-level preview row, even when the tag repeats. The row's value
// is what was stored, after fit has cut it to the tag's column width.
void StammLineReader::read(const StammTagText &tag, QStringView value)
{
    const QString label = stammText(tag.label);
    PreviewRow row{label, QString(), true, {}};
    const StammImportLimits &w = m_limits;
    switch (tag.kind) {
    case StammTag::Name: row.value = m_import.name = fit(value, w.name, label); break;
    case StammTag::Clan: row.value = m_import.clan = fit(value, w.clan, label); break;
    case StammTag::Sex: row.value = m_import.sex = fit(value, w.sex, label); break;
    case StammTag::Zbnr: row.value = m_import.code = fit(value, w.code, label); break;
    case StammTag::Bem: row.value = m_import.remark = fit(value, w.remark, label); break;
    // The birth weight has no column limit of its own here and is cut to the shownOnly width.
    case StammTag::Gew: row.value = m_import.birthWeight = fit(value, w.shownOnly, label); break;
    case StammTag::Stark: row.value = m_import.litterSize = fit(value, w.litterSize, label); break;
    case StammTag::Geb:
        readBirth(label, value);
        // A readable birth date is shown again in the receiver's picture; an unreadable one is
        // shown as its raw text.
        row.value = m_import.birth.isValid() ? DatePicture::format(DatePicture::fromDate(m_import.birth), m_picture)
                                             : m_import.birthRaw;
        break;
    case StammTag::Herk: readBreeder(row, value); break;
    case StammTag::Color: readColour(row, value); break;
    }
    m_import.preview.append(row);
}

void StammLineReader::readBirth(const QString &label, QStringView value)
{
    // The raw text is kept so that an unreadable date can still be shown. A note is added only
    // when non-blank text fails to parse; a blank date stays invalid without a note.
    m_import.birthRaw = fit(value, m_limits.shownOnly, label);
    m_import.birth = ExchangeDate::parse(m_import.birthRaw, m_picture);
    if (!m_import.birth.isValid() && !m_import.birthRaw.trimmed().isEmpty())
        m_notes.addUnreadableDate(label, m_import.birthRaw.trimmed());
}

// Designation, salutation, name and address; parts left empty keep what an
// earlier line gave.
void StammLineReader::readBreeder(PreviewRow &row, QStringView value)
{
    // Parts beyond the number of breeder labels are ignored. Every part from index 3 on goes to
    // the address branch.
    const QList<QStringView> parts = value.split(QString(ExchangeFormat::AddressJoin));
    const QStringList &labels = ExchangeLabels::breeder();
    for (qsizetype j = 0; j < qMin(parts.size(), labels.size()); ++j) {
        const QString text = ImportValue::clean(parts[j]).simplified();
        if (text.isEmpty())
            continue;
        const QString label = row.label + QLatin1String(": ") + labels[j];
        QString shown;
        switch (j) {
        case 0: shown = m_import.designation = fit(text, m_limits.designation, label); break;
        case 1: shown = m_import.salutation = fit(text, m_limits.salutation, label); break;
        case 2: readBreederName(label, text); shown = m_import.breederName; break;
        default:
            readAddress(label, text);
            // A comma makes the preview show the street and place as BreederParts split them;
            // otherwise it shows the whole text, cut to the shownOnly width.
            shown = text.contains(QLatin1Char(',')) ? m_import.street + QLatin1String(", ") + m_import.place
                                                    : fit(text, m_limits.shownOnly, label);
            break;
        }
        row.children.append(PreviewRow{labels[j], shown, false, {}});
    }
}

void StammLineReader::readBreederName(const QString &label, const QString &text)
{
    m_import.breederName = BreederParts::name(text, m_limits, m_notes, label);
}

void StammLineReader::readAddress(const QString &label, const QString &text)
{
    std::tie(m_import.street, m_import.place) = BreederParts::address(text, m_limits, m_notes, label);
}

// The six parts are stored as they stand; the preview shows them trimmed.
void StammLineReader::readColour(PreviewRow &row, QStringView value)
{
    // The loop runs over the fixed size of the colour array, not over the parts. Missing parts are
    // set empty and surplus parts are dropped, so a later colour line replaces every part, unlike
    // the breeder line.
    const QList<QStringView> parts = value.split(QString(ExchangeFormat::PartJoin));
    const QStringList &labels = ExchangeLabels::colour();
    for (qsizetype i = 0; i < qsizetype(m_import.colour.size()); ++i) {
        const QString label = row.label + QLatin1String(": ") + labels[i];
        QString &part = m_import.colour[size_t(i)];
        part = i < parts.size() ? fit(parts[i], m_limits.colourPart, label) : QString();
        const QString shown = part.simplified();
        if (!shown.isEmpty())
            row.children.append(PreviewRow{labels[i], shown, false, {}});
    }
}

void StammLineReader::passOverTheRest()
{
    m_notes.add(stammText(QT_TRANSLATE_NOOP("BaseImportWidget", "Stammdaten")),
                QCoreApplication::translate("StammSectionParser", "nach %1 Zeilen wurde der Rest übergangen")
                    .arg(StammSectionParser::MaxTaggedLines));
}

// The notes group is added only when there are notes, and always after every line's row. The
// import is moved out, so the reader is spent after this call.
StammImport StammLineReader::finish()
{
    if (!m_notes.isEmpty()) {
        PreviewRow notes{stammText(QT_TRANSLATE_NOOP("BaseImportWidget", "Hinweise")), QString(), true, {}};
        for (const auto &[label, text] : m_notes.notes())
            notes.children.append(PreviewRow{label, text, false, {}});
        m_import.preview.append(notes);
    }
    return std::move(m_import);
}

} // namespace

StammImport StammSectionParser::parse(const QString &section, const QString &receiverPicture,
                                      const StammImportLimits &limits)
{
    StammLineReader reader(receiverPicture, limits);
    int tagged = 0;
    for (QStringView line : QStringView(section).tokenize(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Section marker lines such as "<stamm>" and "</stamm>" are skipped, even when they also
        // hold a field tag.
        if (line.contains(QLatin1StringView("stamm>")))
            continue;
        const StammTagText *found = nullptr;
        qsizetype at = -1;
        // The search follows the table order, not the position in the line. In "<bem>x <name>y",
        // the Name entry wins and the value is "y".
        for (const StammTagText &candidate : stammTags) {
            at = line.indexOf(candidate.tag);
            if (at >= 0) {
                found = &candidate;
                break;
            }
        }
        if (!found)
            continue;
        if (++tagged > MaxTaggedLines) {
            reader.passOverTheRest();
            break;
        }
        // The value runs from just after the tag to the end of the line.
        reader.read(*found, line.mid(at + found->tag.size()));
    }
    return reader.finish();
}
