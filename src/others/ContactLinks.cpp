#include "ContactLinks.h"

#include "DesktopUrls.h"
#include "MessageBoxes.h"

#include <QUrl>

namespace {
// A stored web address often lacks its scheme; a link without one reads as
// the browser would take it.
QUrl asTyped(const QString &text)
{
    return QUrl::fromUserInput(text.trimmed());
}
} // namespace

QString ContactLinks::mailHref(const QString &address)
{
    // "?" and "=" stay readable so that a query typed into the address is seen
    // (and refused) when the link is clicked, not hidden in the path.
    const QByteArray encoded = QUrl::toPercentEncoding(address.trimmed(), "@?=&+.-_~!$'()*,;:");
    return (QStringLiteral("mailto:") + QString::fromLatin1(encoded)).toHtmlEscaped();
}

QString ContactLinks::webHref(const QString &address)
{
    if (address.trimmed().isEmpty())
        return QString();
    return QString::fromLatin1(asTyped(address).toEncoded()).toHtmlEscaped();
}

bool ContactLinks::open(QWidget *parent, const QUrl &url)
{
    const QUrl link = url.scheme().isEmpty() ? asTyped(url.toString()) : url;
    if (!DesktopUrls::isOpenableLink(link)) {
        MessageBoxes::information(parent, tr("Link..."),
                                  tr("Dieser Link wird nicht geöffnet:\n%1\n\nGeöffnet werden nur Internetadressen "
                                     "(http, https) und E-Mail-Adressen ohne Zusätze.")
                                      .arg(url.toDisplayString()));
        return false;
    }
    return DesktopUrls::openLink(link);
}
