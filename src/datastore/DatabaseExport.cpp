#include "DatabaseExport.h"

#include "AppPaths.h"
#include "ExportSections.h"
#include "ExportText.h"
#include "LegacyText.h"
#include "PackedText.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreReporter.h"
#include "StoreSchema.h"
#include "TableRows.h"

#include <QDate>
#include <QSaveFile>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using exportfile::Form;
using exportfile::Section;
using exportfile::Value;

const QString DatabaseExport::Suffix = QStringLiteral(".quibu_dbb");

namespace {

// In Windows-1252, as the file holds them.
constexpr std::string_view Separator = "\xA7*\xA7";
constexpr std::string_view AddressMarker = "-1";
constexpr std::string_view LineStart = "<g>";
const QByteArray FileStart = QByteArrayLiteral("<quibu_db>\n");
const QByteArray FileEnd = QByteArrayLiteral("</quibu_db>");
// The lines of a section are handed on in blocks of about this size.
constexpr qsizetype SectionBlock = qsizetype(1) << 16;

// A column of a table with what the walk needs of it at every row.
struct Column
{
    int index = -1;
    xbase::FieldType type = xbase::FieldType::Character;
    bool windows1252 = true; // the table's code page, where a byte is the file's byte
};

Column columnOf(const xbase::Table &table, const QString &name)
{
    Column column;
    column.index = rows::column(table, name);
    if (column.index >= 0)
        column.type = table.field(column.index).type;
    column.windows1252 = table.codePage().isWindows1252();
    return column;
}

// Where one value of a section comes from, looked up once per section.
struct Source
{
    const Value *value = nullptr;
    Column own; // the record's column
    xbase::Table *joined = nullptr;
    Column joinedColumn;
    int joinTag = -1;
    int joinKeyWidth = 0;
    int ownKey = -1;
    std::string fallback; // in Windows-1252
};

void appendEncoded(const QString &text, std::string &out)
{
    const QByteArray bytes = LegacyText::encode(text);
    out.append(bytes.constData(), std::size_t(bytes.size()));
}

// A field as the file carries it: white space reduced, a date as its eight stored digits.
QString fieldText(const xbase::Table &table, const Column &column)
{
    switch (column.type) {
    case xbase::FieldType::Date:
        return QString::fromLatin1(table.raw(column.index)).simplified();
    case xbase::FieldType::Memo:
        return table.memo(column.index).simplified();
    default:
        return table.str(column.index).simplified();
    }
}

// Appends the field as the file carries it (fieldText() in Windows-1252). The
// stored bytes are taken as they stand wherever they are the file's bytes.
void appendField(const xbase::Table &table, const Column &column, std::string &out)
{
    switch (column.type) {
    case xbase::FieldType::Memo:
        if (column.windows1252)
            return exporttext::appendReduced(table.memoBytes(column.index), out);
        return exporttext::appendSimplified(table.memo(column.index), out);
    case xbase::FieldType::Date:
        if (const QByteArrayView stored = table.view(column.index); exporttext::readAlikeInLatin1(stored))
            return exporttext::appendReduced(stored, out);
        break;
    default:
        if (column.windows1252)
            return exporttext::appendReduced(table.view(column.index), out);
        break;
    }
    appendEncoded(fieldText(table, column), out);
}

QString tableFile(store::TableId id) { return storeschema::table(id).file; }

// The joined row of the record, remembering the last one so that the values of
// one join look it up once; any other join in between looks up afresh. The
// record's key text is taken once for the joins over the same column.
class JoinedRows
{
public:
    const xbase::Table *row(const Source &source, const xbase::Table &record)
    {
        if (m_join == source.value->join)
            return m_row;
        const exportfile::Join &join = *source.value->join;
        if (m_keyColumn != source.ownKey) {
            m_keyColumn = source.ownKey;
            m_key = record.str(source.ownKey).simplified();
        }
        const QString key = join.prefix + m_key + join.suffix;
        const int recno = source.joined->findExact(source.joinTag, rows::fitKey(key, source.joinKeyWidth));
        m_join = source.value->join;
        m_row = recno > 0 && source.joined->go(recno) == xbase::Status::Ok ? source.joined : nullptr;
        return m_row;
    }
    // The record moved on.
    void forget()
    {
        m_join = nullptr;
        m_keyColumn = -1;
    }

private:
    const exportfile::Join *m_join = nullptr;
    const xbase::Table *m_row = nullptr;
    int m_keyColumn = -1; // of the key text the record gave last
    QString m_key;
};

// The value's text where its form changes it.
QString formedText(const Source &source, const xbase::Table &record, JoinedRows &joins)
{
    const Value &value = *source.value;
    QString text;
    if (value.join) {
        const xbase::Table *row = joins.row(source, record);
        text = row ? fieldText(*row, source.joinedColumn) : QString();
    } else {
        text = fieldText(record, source.own);
    }
    if (value.form == Form::Day && !QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid())
        text.clear();
    else if (value.form == Form::Number)
        text = QString::number(rows::number(text));
    return text;
}

// Appends the value in Windows-1252, its fallback when it comes out empty.
void appendValue(const Source &source, const xbase::Table &record, QChar prefix, JoinedRows &joins, std::string &out)
{
    const Value &value = *source.value;
    const std::size_t start = out.size();
    switch (value.form) {
    case Form::Day:
    case Form::Number:
        appendEncoded(formedText(source, record, joins), out);
        break;
    case Form::LongAddress:
        appendField(record, source.own, out);
        if (std::string_view(out).substr(start) == AddressMarker) {
            out.resize(start);
            if (const xbase::Table *memo = joins.row(source, record))
                appendField(*memo, source.joinedColumn, out);
        }
        break;
    case Form::Stored:
    case Form::Unprefixed:
        if (!value.join)
            appendField(record, source.own, out);
        else if (const xbase::Table *row = joins.row(source, record))
            appendField(*row, source.joinedColumn, out);
        // A prefix letter has the same byte in the file as in the text.
        if (value.form == Form::Unprefixed && !prefix.isNull() && out.size() > start &&
            out[start] == prefix.toLatin1())
            out.erase(start, 1);
        break;
    }
    if (out.size() == start)
        out += source.fallback;
}

// The stored key's leading number as Table::toLong reads it, taken from the
// bytes where they are plain digits (the usual key); nullopt for the rest.
std::optional<quint64> plainLeadingNumber(QByteArrayView stored)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const char *c = stored.begin();
    while (c != stored.end() && blank(*c))
        ++c;
    quint64 number = 0;
    int digits = 0;
    for (; c != stored.end() && *c >= '0' && *c <= '9'; ++c, ++digits)
        number = number * 10 + quint64(*c - '0');
    // More digits than a double holds exactly, or a decimal point, go the long way.
    if (digits == 0 || digits > 15 || (c != stored.end() && *c == '.'))
        return std::nullopt;
    return number;
}

quint64 idNumber(const Section &section, const xbase::Table &record, int idColumn)
{
    if (section.highest == exportfile::Highest::LeadingNumber) {
        if (const std::optional<quint64> plain = plainLeadingNumber(record.view(idColumn)))
            return *plain;
        return quint64(std::max(0L, record.toLong(idColumn)));
    }
    bool whole = false;
    const quint64 number = DatabaseExport::stripPrefix(record.str(idColumn), section.prefix).toULongLong(&whole);
    return whole ? number : 0;
}

QByteArray headerLine(const QString &tag, quint64 highest, qsizetype count)
{
    return QStringLiteral("<<<%1>#%2#$%3$\n").arg(tag, QString::number(highest), QString::number(count)).toLatin1();
}

QString cannotCreate() { return DatabaseExport::tr("Das erstellen der externen Datenbankdatei war nicht möglich!"); }

} // namespace

DatabaseExport::DatabaseExport(StoreCore &core) : m_core(core) {}

QString DatabaseExport::withSuffix(const QString &fileName)
{
    return fileName.endsWith(Suffix) ? fileName : fileName + Suffix;
}

QString DatabaseExport::stripPrefix(const QString &text, QChar prefix)
{
    const QString reduced = text.simplified();
    return !prefix.isNull() && reduced.startsWith(prefix) ? reduced.mid(1) : reduced;
}

bool DatabaseExport::write()
{
    StoreReporter *reporter = m_core.reporter();
    const QString chosen = reporter ? reporter->saveFileName(tr("Externe Datenbankdatei anlegen..."),
                                                             AppPaths::instance().backupDir(),
                                                             QStringLiteral("*") + Suffix)
                                    : QString();
    if (chosen.isEmpty())
        return false;
    const Result<void> written = writeTo(withSuffix(chosen));
    if (!written) {
        const QString detail = written.error().detail;
        const QString reason = detail.isEmpty() ? QString() : QStringLiteral("\n\n") + detail;
        m_core.inform(tr("Fehler"), written.error().text + reason);
    }
    return bool(written);
}

// The text is built only once the file could be started, so that a folder
// without write access is reported before the long walk; the chosen file is
// replaced in one step at the end and stays as it was on any failure. The
// lines are packed a block at a time as they are made, so that neither the
// text nor a section of it is ever held whole.
Result<void> DatabaseExport::writeTo(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error::io(cannotCreate() + QLatin1Char('\n') +
                         tr("Fehlen die Zugriffsrechte auf den ausgewählten Ordner?"));
    PackedText text;
    text.append(FileStart);
    const auto pack = [&text](QByteArrayView piece) { text.append(piece); };
    for (const Section &s : exportfile::sections()) {
        const Result<void> written = writeSection(s, pack);
        if (!written)
            return Error::io(cannotCreate() + QLatin1Char('\n') + written.error().text, written.error().detail);
    }
    text.append(FileEnd);
    const std::optional<QByteArray> packed = text.finish();
    if (!packed)
        return Error::io(cannotCreate(), text.failure());
    // commit() does not look at a short write of the last buffered bytes, flush() does.
    if (file.write(*packed) != packed->size() || !file.flush() || file.size() != packed->size() || !file.commit())
        return Error::io(cannotCreate(), file.errorString());
    return {};
}

Result<QByteArray> DatabaseExport::section(const Section &section)
{
    QByteArray text;
    const Result<void> written = writeSection(section, [&text](QByteArrayView piece) { text.append(piece); });
    if (!written)
        return written.error();
    return text;
}

Result<void> DatabaseExport::writeSection(const Section &section, const std::function<void(QByteArrayView)> &sink)
{
    auto unavailable = [](store::TableId id, const QString &detail = QString()) {
        return Error::io(tr("Die Tabelle %1 ist nicht verfügbar.").arg(tableFile(id)), detail);
    };
    xbase::Table *table = m_core.table(section.table);
    if (!table)
        return unavailable(section.table);

    std::vector<Source> sources;
    sources.reserve(section.values.size());
    for (const Value &value : section.values) {
        Source source;
        source.value = &value;
        source.fallback = LegacyText::encode(value.fallback).toStdString();
        if (!value.join || value.form == Form::LongAddress)
            source.own = columnOf(*table, value.column);
        if (value.join) {
            source.joined = m_core.table(value.join->table);
            if (!source.joined)
                return unavailable(value.join->table);
            source.joinedColumn =
                columnOf(*source.joined, value.form == Form::LongAddress ? col::ADDR : value.column);
            source.joinTag = source.joined->tagIndex(value.join->tag);
            source.joinKeyWidth = rows::fieldWidth(*source.joined, value.join->keyField);
            source.ownKey = rows::column(*table, value.join->ownKey);
        }
        if ((source.own.index < 0 && value.form == Form::LongAddress) || (!value.join && source.own.index < 0) ||
            (value.join && (source.joinedColumn.index < 0 || source.joinTag < 0 || source.ownKey < 0)))
            return unavailable(section.table, value.column);
        sources.push_back(source);
    }
    const int idColumn = section.highest == exportfile::Highest::None ? -1 : rows::column(*table, col::ID);

    // The walk leaves the table's tag and row as the other readers left them.
    const rows::PositionGuard keep(*table);
    // Every record is read, and the memos of the table and its joins mostly in
    // the order they were written. In record order the records pass through a
    // window and are not kept, unless a value joins the table to itself.
    std::vector<xbase::Table *> memoTables{table};
    for (const Source &source : sources) {
        if (source.joined)
            memoTables.push_back(source.joined);
    }
    const bool visiting = section.order == exportfile::Order::Current
        && std::count(memoTables.begin(), memoTables.end(), table) == 1;
    if (!visiting)
        table->readWhole();
    const rows::MemoWalk memos(std::move(memoTables));
    if (section.order == exportfile::Order::IdTag)
        table->selectTag(table->tagIndex(tag::ID));
    // Calls row() at every row not waiting for its pack; Eof when all were seen.
    const auto walk = [table, visiting](const auto &row) {
        if (visiting) {
            return table->visitRecords([&] {
                if (!table->isDeleted())
                    row();
            });
        }
        xbase::Status status = table->top();
        for (; status == xbase::Status::Ok; status = table->skip(1)) {
            if (!table->isDeleted())
                row();
        }
        return status;
    };
    // The header names the rows' count and highest number: a first walk
    // over the rows in memory finds them, so that the lines need not wait.
    qsizetype count = 0;
    quint64 highest = 0;
    xbase::Status status = walk([&] {
        ++count;
        if (idColumn >= 0)
            highest = std::max(highest, idNumber(section, *table, idColumn));
    });
    if (status != xbase::Status::Eof)
        return unavailable(section.table, table->lastError());
    sink(headerLine(section.tag, highest, count));

    std::string lines;
    lines.reserve(std::size_t(SectionBlock) + 4096);
    JoinedRows joins;
    qsizetype written = 0;
    status = walk([&] {
        ++written;
        joins.forget();
        lines += LineStart;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            appendValue(sources[i], *table, section.prefix, joins, lines);
            if (i + 1 < sources.size() || !section.lastWithoutSeparator)
                lines += Separator;
        }
        lines += '\n';
        if (lines.size() >= std::size_t(SectionBlock)) {
            sink(QByteArrayView(lines.data(), qsizetype(lines.size())));
            lines.clear();
        }
    });
    if (status != xbase::Status::Eof)
        return unavailable(section.table, table->lastError());
    // Only a table read anew between the walks, changed by another program, can differ.
    if (written != count)
        return unavailable(section.table, table->path());
    sink(QByteArrayView(lines.data(), qsizetype(lines.size())));
    return {};
}
