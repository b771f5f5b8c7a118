/*
 * Reads and writes one name list through LegacyText, which does the file access, while the static
 * helpers turn text into names and back. parse joins all lines before it splits at "##", and
 * format sorts before it joins, so a read and a write give back the same names only when
 * isStorable accepts each of them.
 */
#include "NameListFile.h"

#include "LegacyText.h"

#include <QRegularExpression>

namespace {

const QString Separator = QStringLiteral("##");

QStringList nonEmptyLines(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    return text.split(lineBreak, Qt::SkipEmptyParts);
}

} // namespace

NameListFile::NameListFile(const QString &folder, const QString &fileName)
    : m_path(LegacyText::pathIn(folder, fileName))
{
}

QStringList NameListFile::read() const
{
    const Result<QString> text = LegacyText::readFile(m_path);
    return text ? parse(*text) : QStringList();
}

Result<void> NameListFile::write(QStringList names) const
{
    return LegacyText::writeFile(m_path, format(std::move(names)));
}

QStringList NameListFile::parse(const QString &text)
{
    // "Anna##Be", a line break, then "n####Carl" gives Anna, Ben, Carl: the break vanishes and the
    // empty part between the two separators is dropped.
    return nonEmptyLines(text).join(QString()).split(Separator, Qt::SkipEmptyParts);
}

QString NameListFile::format(QStringList names)
{
    names.sort(Qt::CaseSensitive);
    return names.join(Separator);
}

bool NameListFile::isStorable(const QString &name)
{
    return !name.contains(Separator) && !name.startsWith(QLatin1Char('#')) && !name.endsWith(QLatin1Char('#'));
}

QString NameListFile::capitalised(const QString &name)
{
    if (name.isEmpty())
        return name;
    // Only the first character changes: "mcKay" becomes "McKay", and the rest stays as typed.
    return name.front().toUpper() + name.mid(1);
}

QStringList NameListFile::importEntries(const QString &text, bool semicolons)
{
    const QStringList lines = nonEmptyLines(text);
    if (!semicolons)
        return lines;
    return lines.join(QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}
