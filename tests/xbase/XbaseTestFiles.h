#pragma once

#include "Table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Small helpers shared by the engine tests: files in the test's home folder,
// the independent readers, and a table shaped like the program's own.
namespace xbasetest {

QString path(const QString &name); // inside the running test's fresh home
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// Runs a program with arguments (no shell); stdout, or "ERROR: ..." with stderr.
QString run(const QString &program, const QStringList &arguments);
// Runs /usr/bin/python3 on a script given as text, with the arguments.
QString python(const QString &script, const QStringList &arguments = {});

// A table of people: NAME C 12, VORNAME C 8, GEB D (created 10 wide), BEM M.
QList<xbase::FieldSpec> peopleFields();
std::unique_ptr<xbase::Table> createPeople(const QString &file, const QList<xbase::TagSpec> &tags = {});
QList<xbase::TagSpec> peopleTags(); // NAME TAG (NAME+VORNAME), GEB TAG (GEB), VOR TAG (VORNAME, unique)
// Appends one row; returns the engine's status.
xbase::Status addPerson(xbase::Table &table, const QString &name, const QString &first, const QByteArray &born = "",
                        const QString &memo = {});

// Tables of at least the given size read their records as they are looked at
// while this lives (0: every table), as large tables do.
class DeferRecordsFrom
{
public:
    explicit DeferRecordsFrom(qint64 bytes);
    ~DeferRecordsFrom();
    DeferRecordsFrom(const DeferRecordsFrom &) = delete;
    DeferRecordsFrom &operator=(const DeferRecordsFrom &) = delete;

private:
    qint64 m_before;
};

// Runs work in a child process that is killed with SIGKILL just before the
// occurrence-th file step of the given kind (DiskFile::setStepHook: "write",
// "rename", "intent", "replace"); true when the child died there, false when
// it finished first.
bool killedAt(const std::function<void()> &work, const char *step, int occurrence);

// The active rows of a table as python3-dbfread reads them: "NAME|memo" each
// (memo cut to 20 characters), or "ERROR: ...".
QStringList dbfreadRows(const QString &file);

} // namespace xbasetest
