/*
 * Parses a litter section block by block, splitting on "<w>". parse first checks each block for a
 * "<date>" line and enforces the litter cap, then LitterBlockReader reads the date, the first
 * partner line and the child rows. One ImportNotes object is shared by every block, so cut values
 * and unreadable dates from all blocks land in one list, which parse copies into the result at the
 * end.
 */
#include "LitterSectionParser.h"

#include "BreederParts.h"
#include "ExchangeDate.h"
#include "ExchangeFormat.h"
#include "ImportNotes.h"
#include "ImportValue.h"

#include <QCoreApplication>

namespace {

const QLatin1StringView LitterDateTag("<date>");
const QLatin1StringView LitterPartnerTag("<coparent>");
const QLatin1StringView LitterChildTag("<child>");

// Captions are translated under the "WurfImportWidget" context, not this file's own.
QString litterText(const char *source) { return QCoreApplication::translate("WurfImportWidget", source); }

// Whether the line starts with the tag, past its indentation; value is what follows it.
bool litterTagged(QStringView line, QLatin1StringView tag, QStringView &value)
{
    // Leading whitespace is skipped, so indented lines match. The value keeps everything after the
    // tag untrimmed: "  <date>01.02.2020 " gives "01.02.2020 ".
    qsizetype start = 0;
    while (start < line.size() && line[start].isSpace())
        ++start;
    if (!line.mid(start).startsWith(tag))
        return false;
    value = line.mid(start + tag.size());
    return true;
}

// Holds only references, so the picture, limits and notes must outlive it; parse meets this by
// keeping all three alive for the whole loop.
class LitterBlockReader
{
public:
    LitterBlockReader(const QString &picture, const LitterImportLimits &limits, ImportNotes &notes)
        : m_picture(picture), m_limits(limits), m_notes(notes)
    {
    }

    // False when the block names no partner.
    bool read(QStringView block, LitterBlockImport &litter);

private:
    QString fit(QStringView value, int width, const QString &label) { return m_notes.fit(value, width, label); }
    QDate date(const QString &raw, const QString &picture, const QString &label);
    void readPartner(QStringView value, LitterPartnerImport &partner);
    void readBreeder(QStringView value, LitterPartnerImport &partner);
    void readColour(const QList<QStringView> &parts, qsizetype first, std::array<QString, 6> &colour);
    LitterYoungImport readYoung(QStringView value);

    const QString &m_picture;
    const LitterImportLimits &m_limits;
    ImportNotes &m_notes;
};

// An invalid date from a blank text just means absence and gets no note. Only a non-blank text
// that fails to parse is noted, trimmed.
QDate LitterBlockReader::date(const QString &raw, const QString &picture, const QString &label)
{
    const QDate read = ExchangeDate::parse(raw, picture);
    if (!read.isValid() && !raw.trimmed().isEmpty())
        m_notes.addUnreadableDate(label, raw.trimmed());
    return read;
}

// Tags may come in any order. Only the first "<date>" and the first "<coparent>" are read, and
// lines with no known tag are passed over.
bool LitterBlockReader::read(QStringView block, LitterBlockImport &litter)
{
    bool dated = false;
    bool partnered = false;
    for (QStringView line : block.tokenize(QLatin1Char('\n'))) {
        QStringView value;
        if (litterTagged(line, LitterDateTag, value)) {
            if (!dated) {
                // The raw date is cut to the shown-only width before it is parsed, so an over-long
                // date is parsed in its cut form.
                litter.dateRaw = fit(value.trimmed(), m_limits.shownOnly, litterText("Wurf"));
                // Block dates are read with the engine picture, not the receiver's.
                litter.date = date(litter.dateRaw, QString(ExchangeFormat::EngineDatePicture), litterText("Wurf"));
            }
            dated = true;
        } else if (litterTagged(line, LitterPartnerTag, value)) {
            if (!partnered)
                readPartner(value, litter.partner);
            partnered = true;
        } else if (litterTagged(line, LitterChildTag, value)) {
            // Child rows beyond MaxYoung are not read.
            if (litter.young.size() < LitterSectionParser::MaxYoung)
                litter.young.append(readYoung(value));
            else if (litter.young.size() == LitterSectionParser::MaxYoung)
                m_notes.add(litterText("Jungtier:"),
                            QCoreApplication::translate("LitterSectionParser",
                                                        "nach %1 Jungtieren wurde der Rest übergangen")
                                .arg(LitterSectionParser::MaxYoung));
        }
    }
    // A block without a partner has still been read in full, so any notes it produced stay in the
    // shared list.
    return partnered;
}

// Name, kennel name, sex, birth date, the breeder text, the six colour parts.
void LitterBlockReader::readPartner(QStringView value, LitterPartnerImport &partner)
{
    // value() gives an empty view for a missing part, so a short line just leaves the later fields
    // empty.
    const QList<QStringView> parts = value.split(QString(ExchangeFormat::PartJoin));
    const QString label = litterText("Zuchtpartner:");
    // Values are cut before they are trimmed, so surrounding blanks count against the width.
    partner.name = fit(parts.value(0), m_limits.partnerName, label).trimmed();
    partner.clan = fit(parts.value(1), m_limits.clan, label).trimmed();
    partner.sex = fit(parts.value(2), m_limits.partnerSex, label).trimmed();
    partner.birthRaw = fit(parts.value(3), m_limits.shownOnly, label).trimmed();
    // The partner's birth date is the one date read with the picture parse was given.
    partner.birth = date(partner.birthRaw, m_picture, label);
    readBreeder(parts.value(4), partner);
    readColour(parts, 5, partner.colour);
}

// Designation, salutation, name ("first last") and address ("street, postcode place").
void LitterBlockReader::readBreeder(QStringView value, LitterPartnerImport &partner)
{
    // The breeder text nests inside the partner line with its own separator.
    const QList<QStringView> parts = value.split(QString(ExchangeFormat::AddressJoin));
    const QString label = litterText("Zuchtpartner:");
    // Each part is cleaned and its whitespace collapsed before fit, so no trim is needed
    // afterward.
    const auto part = [&](qsizetype i) { return ImportValue::clean(parts.value(i)).simplified(); };
    partner.designation = fit(part(0), m_limits.designation, label);
    partner.salutation = fit(part(1), m_limits.salutation, label);
    partner.breederName = BreederParts::name(part(2), m_limits, m_notes, label);
    std::tie(partner.street, partner.place) = BreederParts::address(part(3), m_limits, m_notes, label);
}

void LitterBlockReader::readColour(const QList<QStringView> &parts, qsizetype first, std::array<QString, 6> &colour)
{
    // All six slots are filled; parts missing from the list become empty strings.
    for (qsizetype i = 0; i < qsizetype(colour.size()); ++i)
        colour[size_t(i)] = fit(parts.value(first + i), m_limits.colourPart, litterText("Rasse/Farbe")).trimmed();
}

// "<#>" name, sex, colour, studbook number, buyer, hand-over, death, cause.
LitterYoungImport LitterBlockReader::readYoung(QStringView value)
{
    // Part 0 is the text between "<child>" and the first separator and is not read.
    const QList<QStringView> parts = value.split(QString(ExchangeFormat::FieldEnd));
    const QString label = litterText("Jungtier:");
    LitterYoungImport young;
    young.name = fit(parts.value(1), m_limits.youngName, label).trimmed();
    young.sex = fit(parts.value(2), m_limits.youngSex, label).trimmed();
    // The colour is one field whose six parts are joined by PartJoin.
    readColour(parts.value(3).split(QString(ExchangeFormat::PartJoin)), 0, young.colour);
    young.code = fit(parts.value(4), m_limits.youngCode, label).trimmed();
    const QList<QStringView> buyer = parts.value(5).split(QString(ExchangeFormat::AddressJoin));
    const QString designation = ImportValue::clean(buyer.value(0)).simplified();
    // The buyer's designation is used when it has one, else the name part at index 2. The
    // salutation at index 1 is never used.
    young.buyer = fit(designation.isEmpty() ? ImportValue::clean(buyer.value(2)).simplified() : designation,
                      m_limits.shownOnly, label);
    young.handOverRaw = fit(parts.value(6), m_limits.shownOnly, label).trimmed();
    young.handOver = date(young.handOverRaw, QString(ExchangeFormat::EngineDatePicture), label);
    young.deathRaw = fit(parts.value(7), m_limits.shownOnly, label).trimmed();
    young.death = date(young.deathRaw, QString(ExchangeFormat::EngineDatePicture), label);
    young.cause = fit(parts.value(8), m_limits.cause, label).trimmed();
    return young;
}

} // namespace

LitterImport LitterSectionParser::parse(const QString &section, const QString &receiverPicture,
                                        const LitterImportLimits &limits)
{
    LitterImport result;
    ImportNotes notes;
    LitterBlockReader reader(receiverPicture, limits, notes);
    // number counts every piece of the split, starting at -1. The text before the first "<w>" is
    // piece 0, so the first block gets 1, and undated blocks still advance the count.
    int number = -1;
    for (QStringView block : QStringView(section).tokenize(QLatin1StringView("<w>"))) {
        ++number;
        bool dated = false;
        QStringView value;
        // This pass only detects a date line; the value it fills is not used.
        for (QStringView line : block.tokenize(QLatin1Char('\n')))
            dated = dated || litterTagged(line, LitterDateTag, value);
        if (!dated)
            continue;
        // The cap counts kept litters. The note appears only once a further dated block turns up,
        // and the loop then stops.
        if (result.litters.size() >= MaxLitters) {
            notes.add(litterText("Wurf"), QCoreApplication::translate("LitterSectionParser",
                                                                      "nach %1 Würfen wurde der Rest übergangen")
                                              .arg(MaxLitters));
            break;
        }
        LitterBlockImport litter;
        litter.number = number;
        // A dated block without a partner is dropped, leaving a gap in the numbers of the kept
        // litters.
        if (reader.read(block, litter))
            result.litters.append(litter);
    }
    result.notes = notes.notes();
    return result;
}
