#include "DatabaseExport.h"

#include "AppPaths.h"
#include "ExportSections.h"
#include "LegacyText.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreReporter.h"
#include "StoreSchema.h"
#include "TableRows.h"

#include <QDate>
#include <QSaveFile>

#include <algorithm>
#include <vector>

using exportfile::Form;
using exportfile::Section;
using exportfile::Value;

const QString DatabaseExport::Suffix = QStringLiteral(".quibu_dbb");

namespace {

const QString Separator = QStringLiteral("\u00A7*\u00A7");
const QString AddressMarker = QStringLiteral("-1");

// Where one value of a section comes from, looked up once per section.
struct Source
{
    const Value *value = nullptr;
    int own = -1; // the record's column
    xbase::Table *joined = nullptr;
    int joinedColumn = -1;
    int joinTag = -1;
    int joinKeyWidth = 0;
    int ownKey = -1;
};

// A field as the file carries it: white space reduced, a date as its eight stored digits.
QString fieldText(const xbase::Table &table, int index)
{
    switch (table.field(index).type) {
    case xbase::FieldType::Date:
        return QString::fromLatin1(table.raw(index)).simplified();
    case xbase::FieldType::Memo:
        return table.memo(index).simplified();
    default:
        return table.str(index).simplified();
    }
}

QString tableFile(store::TableId id) { return storeschema::table(id).file; }

// The joined row of the record, remembering the last one so that the values of
// one join look it up once. Any other join in between looks up afresh.
class JoinedRows
{
public:
    const xbase::Table *row(const Source &source, const xbase::Table &record)
    {
        if (m_join == source.value->join)
            return m_row;
        const exportfile::Join &join = *source.value->join;
        const QString key = join.prefix + record.str(source.ownKey).simplified() + join.suffix;
        const int recno = source.joined->findExact(source.joinTag, rows::fitKey(key, source.joinKeyWidth));
        m_join = source.value->join;
        m_row = recno > 0 && source.joined->go(recno) == xbase::Status::Ok ? source.joined : nullptr;
        return m_row;
    }
    void forget() { m_join = nullptr; }

private:
    const exportfile::Join *m_join = nullptr;
    const xbase::Table *m_row = nullptr;
};

QString valueText(const Source &source, const xbase::Table &record, QChar prefix, JoinedRows &joins)
{
    const Value &value = *source.value;
    QString text;
    if (value.form == Form::LongAddress) {
        text = fieldText(record, source.own);
        if (text == AddressMarker) {
            const xbase::Table *memo = joins.row(source, record);
            text = memo ? fieldText(*memo, source.joinedColumn) : QString();
        }
    } else if (value.join) {
        const xbase::Table *row = joins.row(source, record);
        text = row ? fieldText(*row, source.joinedColumn) : QString();
    } else {
        text = fieldText(record, source.own);
    }
    switch (value.form) {
    case Form::Unprefixed:
        text = DatabaseExport::stripPrefix(text, prefix);
        break;
    case Form::Day:
        if (!QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid())
            text.clear();
        break;
    case Form::Number:
        text = QString::number(rows::number(text));
        break;
    default:
        break;
    }
    return text.isEmpty() ? value.fallback : text;
}

quint64 idNumber(const Section &section, const xbase::Table &record, int idColumn)
{
    if (section.highest == exportfile::Highest::LeadingNumber)
        return quint64(std::max(0L, record.toLong(idColumn)));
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
// replaced in one step at the end and stays as it was on any failure.
Result<void> DatabaseExport::writeTo(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error::io(cannotCreate() + QLatin1Char('\n') +
                         tr("Fehlen die Zugriffsrechte auf den ausgewählten Ordner?"));
    const Result<QByteArray> plain = text();
    if (!plain)
        return Error::io(cannotCreate() + QLatin1Char('\n') + plain.error().text, plain.error().detail);
    const QByteArray packed = qCompress(*plain);
    // commit() does not look at a short write of the last buffered bytes, flush() does.
    if (file.write(packed) != packed.size() || !file.flush() || file.size() != packed.size() || !file.commit())
        return Error::io(cannotCreate(), file.errorString());
    return {};
}

// The text grows by appending alone: a section's lines wait in one scratch
// buffer until its header, which needs their count, is known.
Result<QByteArray> DatabaseExport::text()
{
    QByteArray all = QByteArrayLiteral("<quibu_db>\n");
    QByteArray scratch;
    for (const Section &s : exportfile::sections()) {
        if (const Result<void> appended = appendSection(s, scratch, all); !appended)
            return appended.error();
    }
    all += QByteArrayLiteral("</quibu_db>");
    return all;
}

Result<QByteArray> DatabaseExport::section(const Section &section)
{
    QByteArray text;
    QByteArray scratch;
    if (const Result<void> appended = appendSection(section, scratch, text); !appended)
        return appended.error();
    return text;
}

Result<void> DatabaseExport::appendSection(const Section &section, QByteArray &lines, QByteArray &text)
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
        Source source{&value};
        if (!value.join || value.form == Form::LongAddress)
            source.own = rows::column(*table, value.column);
        if (value.join) {
            source.joined = m_core.table(value.join->table);
            if (!source.joined)
                return unavailable(value.join->table);
            source.joinedColumn =
                rows::column(*source.joined, value.form == Form::LongAddress ? col::ADDR : value.column);
            source.joinTag = source.joined->tagIndex(value.join->tag);
            source.joinKeyWidth = rows::fieldWidth(*source.joined, value.join->keyField);
            source.ownKey = rows::column(*table, value.join->ownKey);
        }
        if ((source.own < 0 && value.form == Form::LongAddress) || (!value.join && source.own < 0) ||
            (value.join && (source.joinedColumn < 0 || source.joinTag < 0 || source.ownKey < 0)))
            return unavailable(section.table, value.column);
        sources.push_back(source);
    }
    const int idColumn = section.highest == exportfile::Highest::None ? -1 : rows::column(*table, col::ID);

    // The walk leaves the table's tag and row as the other readers left them.
    const rows::PositionGuard keep(*table);
    if (section.order == exportfile::Order::IdTag)
        table->selectTag(table->tagIndex(tag::ID));
    lines.resize(0); // keeps its room
    QString line;
    qsizetype count = 0;
    quint64 highest = 0;
    JoinedRows joins;
    xbase::Status status = table->top();
    for (; status == xbase::Status::Ok; status = table->skip(1)) {
        if (table->isDeleted())
            continue; // only waiting for its pack
        ++count;
        if (idColumn >= 0)
            highest = std::max(highest, idNumber(section, *table, idColumn));
        joins.forget();
        line.resize(0);
        line += QLatin1String("<g>");
        for (std::size_t i = 0; i < sources.size(); ++i) {
            line += valueText(sources[i], *table, section.prefix, joins);
            if (i + 1 < sources.size() || !section.lastWithoutSeparator)
                line += Separator;
        }
        line += QLatin1Char('\n');
        LegacyText::appendEncoded(line, lines);
    }
    if (status != xbase::Status::Eof)
        return unavailable(section.table, table->lastError());
    text += headerLine(section.tag, highest, count);
    text += lines;
    return {};
}
