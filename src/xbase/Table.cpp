/*
 * Table forwards nearly every call to a TableImpl held in m_impl, and m_impl may be swapped for a
 * freshly opened one at any time by readAnew. Moves and changes first call followOutsideChange,
 * which compares the file with what was read and reopens when another program changed it. Calls
 * that need records or tags go through contents(), which loads a lazily opened impl on first use.
 * Cheap accessors such as recno, eof, str and view go straight to m_impl without loading or
 * checking. A process-wide counter adds up the rows reached by moves.
 */
#include "Table.h"

#include "TableImpl.h"

#include <atomic>
#include <cctype>

namespace xbase {

namespace {

// Shared by every Table in the program; relaxed order suffices because only the running total is
// read, and no other data is published through it.
std::atomic<quint64> tableRowsVisited{0};

// Counts the row a move reached.
Status tableCountVisit(Status status)
{
    // Only a move that reached a row counts; Eof, NotFound, Duplicate and Failed pass through
    // uncounted.
    if (status == Status::Ok)
        tableRowsVisited.fetch_add(1, std::memory_order_relaxed);
    return status;
}

// An error from the impl is returned unchanged; make is a plain function pointer, which the
// captureless lambdas of the factories convert to.
Result<std::unique_ptr<Table>> wrap(Result<std::unique_ptr<TableImpl>> impl,
                                    std::unique_ptr<Table> (*make)(std::unique_ptr<TableImpl>))
{
    if (!impl)
        return impl.error();
    return make(std::move(impl.value()));
}

} // namespace

Table::Table(std::unique_ptr<TableImpl> impl) : m_impl(std::move(impl)) {}

// A table not yet loaded had nothing of the file read: it simply opens as the
// file now is, with nothing to tell.
void Table::followOutsideChange(bool now) const
{
    // The notice from changedOutsideError is kept only when the table had been loaded (see
    // readAnew).
    if (m_impl->changedOutside(now))
        readAnew(TableImpl::changedOutsideError(m_impl->path()), true);
}

void Table::reload()
{
    // With tell false the reason is never queued as a notice; it surfaces only if reopening fails.
    readAnew(Error::io(QStringLiteral("Änderung zurückgenommen"), m_impl->path()), false);
}

void Table::discard()
{
    // No reopen follows: m_impl stays the abandoned impl, so the table reads as closed from here
    // on.
    m_impl->abandon(Error::io(QStringLiteral("Änderung zurückgenommen"), m_impl->path()));
}

void Table::readAnew(const Error &why, bool tell) const
{
    // A loaded impl is abandoned before reopening, dropping its records and any pending change,
    // and is opened fully again; an unloaded one is reopened lazily and stays intact unless that
    // fails.
    const bool loaded = m_impl->isLoaded();
    if (loaded)
        m_impl->abandon(why);
    auto again = loaded ? TableImpl::open(m_impl->path(), m_impl->declaredTags())
                        : TableImpl::openLater(m_impl->path(), m_impl->declaredTags());
    // On failure m_impl is kept and ends up abandoned, either with why (loaded) or with the open
    // error (unloaded), and one notice joins why's detail with the open error's text and detail.
    if (!again) {
        if (!loaded)
            m_impl->abandon(again.error());
        m_impl->notice({why.kind, why.text, why.detail + QStringLiteral(": ") + again.error().text
                                                + QLatin1Char(' ') + again.error().detail});
        return;
    }
    std::unique_ptr<TableImpl> fresh = std::move(again.value());
    // The registry, the selected tag and any untaken notices move to the new impl before the swap,
    // so nothing told earlier is lost.
    if (m_impl->registry())
        fresh->attach(m_impl->registry());
    fresh->selectTag(m_impl->selectedTag());
    for (const Error &earlier : m_impl->takeNotices())
        fresh->notice(earlier);
    if (loaded && tell)
        fresh->notice(why);
    // The old impl is destroyed here, after everything was carried over.
    m_impl = std::move(fresh);
}

Table::~Table() = default;

TableImpl &Table::contents() const
{
    // followOutsideChange(true) runs first so the load reads the file as it is now; a failed load
    // becomes a notice, and the impl returned may then be closed.
    if (m_impl->isOpen() && !m_impl->isLoaded()) {
        followOutsideChange(true);
        if (auto loaded = m_impl->load(); !loaded)
            m_impl->notice(loaded.error());
    }
    return *m_impl;
}

// Told before the load, the load itself reads the records whole.
void Table::readWhole()
{
    // contents() may replace m_impl through readAnew, so the second call addresses the impl that
    // actually loaded.
    m_impl->readWhole();
    contents().readWhole();
}

// Contents read anew in a walk read their memos as usual.
void Table::beginMemoWalk()
{
    // Only the outermost begin switches keeping on; endMemoWalk ignores an unmatched end instead
    // of going negative.
    if (m_memoWalks++ == 0)
        m_impl->keepMemoReads(true);
}

void Table::endMemoWalk()
{
    if (m_memoWalks > 0 && --m_memoWalks == 0)
        m_impl->keepMemoReads(false);
}

Result<void> Table::load()
{
    // A closed table is not reopened here.
    if (!m_impl->isOpen())
        return Error::io(QStringLiteral("Tabelle nicht offen"), m_impl->path());
    followOutsideChange(true);
    return m_impl->load();
}

Result<std::unique_ptr<Table>> Table::open(const QString &path)
{
    return wrap(TableImpl::open(path, std::nullopt),
                [](std::unique_ptr<TableImpl> impl) { return std::unique_ptr<Table>(new Table(std::move(impl))); });
}

Result<std::unique_ptr<Table>> Table::open(const QString &path, const QList<TagSpec> &tags)
{
    return wrap(TableImpl::open(path, tags),
                [](std::unique_ptr<TableImpl> impl) { return std::unique_ptr<Table>(new Table(std::move(impl))); });
}

Result<std::unique_ptr<Table>> Table::create(const QString &path, const QList<FieldSpec> &fields,
                                             const QList<TagSpec> &tags)
{
    return wrap(TableImpl::create(path, fields, tags),
                [](std::unique_ptr<TableImpl> impl) { return std::unique_ptr<Table>(new Table(std::move(impl))); });
}

QString Table::path() const { return m_impl->path(); }
QString Table::lastError() const { return m_impl->lastError(); }
QList<Error> Table::takeNotices() { return m_impl->takeNotices(); }

int Table::fieldCount() const { return m_impl->fieldCount(); }
int Table::fieldIndex(const QString &name) const { return m_impl->fieldIndex(name); }
FieldSpec Table::field(int index) const { return m_impl->field(index); }

// Goes through contents(), so asking the count loads a lazily opened table; recno, eof and the
// field accessors below do not.
int Table::recordCount() const { return contents().recordCount(); }
int Table::recno() const { return m_impl->recno(); }
bool Table::eof() const { return m_impl->eof(); }
Status Table::top()
{
    // top, bottom, go and the seeks check with the default now; skip checks nothing and moves on
    // within the contents already read.
    followOutsideChange();
    return tableCountVisit(contents().top());
}
Status Table::bottom()
{
    followOutsideChange();
    return tableCountVisit(contents().bottom());
}
Status Table::skip(int count) { return tableCountVisit(contents().skip(count)); }
Status Table::visitRecords(const std::function<void()> &visit)
{
    followOutsideChange();
    // Each visit is counted on its own; the Eof that ends the walk is not counted.
    return contents().visitRecords([&visit] {
        tableRowsVisited.fetch_add(1, std::memory_order_relaxed);
        visit();
    });
}

Result<void> Table::readEveryMemo()
{
    followOutsideChange();
    return contents().readEveryMemo();
}

Status Table::go(int recno)
{
    followOutsideChange();
    return tableCountVisit(contents().go(recno));
}

QString Table::str(int field) const
{
    return m_impl->codePage().decode(m_impl->view(field));
}
QString Table::str(const QString &name) const { return str(fieldIndex(name)); }
const CodePage &Table::codePage() const { return m_impl->codePage(); }
QByteArray Table::raw(int field) const { return m_impl->raw(field); }
QByteArrayView Table::view(int field) const { return m_impl->view(field); }
int Table::width(int field) const { return m_impl->width(field); }

// Numeric value of the leading number, as C's atol/atof read it.
long Table::toLong(int field) const
{
    // Truncates toward zero through the double: "-12.7kg" gives -12.7, then -12.
    return long(toDouble(field));
}

double Table::toDouble(int field) const
{
    const QByteArray text = m_impl->view(field).toByteArray().trimmed();
    int end = 0;
    if (end < text.size() && (text[end] == '-' || text[end] == '+'))
        ++end;
    while (end < text.size() && (std::isdigit(uchar(text[end])) || text[end] == '.'))
        ++end;
    return text.left(end).toDouble();
}

Status Table::assign(int field, const QString &text) { return m_impl->assign(field, text); }
Status Table::assign(const QString &name, const QString &text) { return m_impl->assign(fieldIndex(name), text); }
QString Table::memo(int field) const { return m_impl->memo(field); }
QByteArray Table::memoBytes(int field) const { return m_impl->memoBytes(field); }
Status Table::setMemo(int field, const QString &text) { return m_impl->setMemo(field, text); }
QByteArray Table::recordBytes() const { return m_impl->recordBytes(); }
Status Table::restoreRecord(const QByteArray &record) { return m_impl->restoreRecord(record); }

void Table::appendStart()
{
    // Changes check with now set before touching the contents.
    followOutsideChange(true);
    contents().appendStart();
}
void Table::blank() { m_impl->blank(); }
Status Table::append() { return m_impl->append(); }

Status Table::deleteRecord() { return m_impl->deleteRecord(); }
Status Table::recall() { return m_impl->recall(); }
bool Table::isDeleted() const { return m_impl->isDeleted(); }
bool Table::holdsDeletedRecords() const { return contents().holdsDeletedRecords(); }
Status Table::pack()
{
    followOutsideChange(true);
    return contents().pack();
}
Status Table::memoCompress()
{
    followOutsideChange(true);
    return contents().memoCompress();
}

int Table::tagCount() const { return contents().tagCount(); }
int Table::tagIndex(const QString &name) const { return contents().tagIndex(name); }
TagSpec Table::tag(int index) const { return contents().tag(index); }
void Table::selectTag(int index) { contents().selectTag(index); }
int Table::selectedTag() const { return m_impl->selectedTag(); }
Status Table::seek(const QString &key)
{
    followOutsideChange();
    return tableCountVisit(contents().seek(key));
}
Status Table::seekNext(const QString &key)
{
    followOutsideChange();
    return tableCountVisit(contents().seekNext(key));
}
int Table::findExact(int tag, const QString &key) const
{
    // Counts one row per call, whether or not a row is found.
    tableRowsVisited.fetch_add(1, std::memory_order_relaxed);
    return contents().findExact(tag, key);
}

quint64 Table::rowsVisited()
{
    return tableRowsVisited.load(std::memory_order_relaxed);
}
Status Table::reindex()
{
    followOutsideChange(true);
    return contents().reindex();
}

Result<void> Table::flush()
{
    followOutsideChange(true);
    return m_impl->flush();
}
Result<void> Table::writeIndex()
{
    followOutsideChange(true);
    // Checked after followOutsideChange, since a failed reread leaves the table closed.
    if (!m_impl->isOpen())
        return Error::io(QStringLiteral("Tabelle nicht offen"), m_impl->path());
    return m_impl->writeIndexNow();
}
Result<void> Table::close() { return m_impl->close(); }
bool Table::isOpen() const { return m_impl->isOpen(); }
bool Table::unchangedSinceOpen() { return m_impl->unchangedSinceOpen(); }

} // namespace xbase
