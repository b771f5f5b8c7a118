/*
 * Splits a clicked URL into an upper-cased scheme and a fully decoded, trimmed path key for
 * matching.
 */
#include "HtmlLink.h"

#include <QUrl>

HtmlLink HtmlLink::from(const QUrl &url)
{
    HtmlLink link;
    link.scheme = url.scheme().toUpper();
    link.key = url.path(QUrl::FullyDecoded).trimmed();
    return link;
}

bool HtmlLink::is(const QString &name) const
{
    return scheme.compare(name, Qt::CaseInsensitive) == 0;
}
