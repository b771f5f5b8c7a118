/*
 * Reads page counts, page sizes and text out of PDF files by running pdfinfo and pdftotext and
 * matching their standard output with regular expressions. Each query starts a fresh process
 * through run. A tool that fails returns empty output, and each query turns that into its own
 * empty result: -1, an empty size, an empty name or list, or empty text.
 */
#include "PdfTools.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, runs longer than 30 seconds or exits with a non-zero code yields
    // an empty string, so the matches below find nothing.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString info(const QString &pdf)
{
    return run(QStringLiteral("pdfinfo"), {pdf});
}
} // namespace

namespace pdftools {

int pageCount(const QString &pdf)
{
    // The multiline option lets ^ and $ anchor at each line of pdfinfo's report rather than only
    // at its ends.
    const auto match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                           .match(info(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QSizeF pageSizePoints(const QString &pdf)
{
    // Only the first Page size line counts: "Page size: 595.276 x 841.89 pts (A4)" gives 595.276
    // by 841.89 points.
    const auto match = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                          QRegularExpression::MultilineOption)
                           .match(info(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString pageSizeName(const QString &pdf)
{
    const auto match = QRegularExpression(QStringLiteral("^Page size:.*pts \\((.+)\\)$"),
                                          QRegularExpression::MultilineOption)
                           .match(info(pdf));
    return match.hasMatch() ? match.captured(1) : QString();
}

QStringList pageSizeNames(const QString &pdf)
{
    const QString last = QString::number(pageCount(pdf));
    // Given a first and a last page, pdfinfo prints one numbered size line per page, and
    // globalMatch collects their paper names in page order.
    const QString pages = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                          last, pdf});
    QStringList names;
    static const QRegularExpression size(QStringLiteral("^Page\\s+\\d+ size:.*pts \\((.+)\\)$"),
                                         QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : size.globalMatch(pages))
        names.append(match.captured(1));
    return names;
}

QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    // The same number as first and last page limits the text to that one page; "-" sends it to
    // standard output instead of a file.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
                                             QStringLiteral("-")});
}

QString layoutText(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace pdftools
