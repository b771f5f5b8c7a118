/*
 * Sends URLs to the desktop's handler, or to a hook that replaces it, and lets clicked links
 * through only after isOpenableLink accepted them.
 */
#include "DesktopUrls.h"

#include <QDesktopServices>

namespace {
DesktopUrls::Hook &hook()
{
    // Made on first use; empty until setHook installs one.
    static DesktopUrls::Hook h;
    return h;
}
} // namespace

bool DesktopUrls::isOpenableLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    // QUrl lower-cases schemes, so "HTTP:" arrives as "http".
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().trimmed().isEmpty() && !url.hasQuery() && !url.hasFragment();
    return false;
}

bool DesktopUrls::openUrl(const QUrl &url)
{
    if (hook())
        return hook()(url);
    return QDesktopServices::openUrl(url);
}

bool DesktopUrls::openLink(const QUrl &url)
{
    // A refused link reaches neither the hook nor the desktop.
    return isOpenableLink(url) && openUrl(url);
}

void DesktopUrls::setHook(Hook h)
{
    hook() = std::move(h);
}
