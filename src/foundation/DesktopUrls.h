#pragma once

#include <QUrl>

#include <functional>

// Every URL handed to the desktop (browser, mail program, help viewer) goes through here.
class DesktopUrls
{
public:
    using Hook = std::function<bool(const QUrl &)>;

    // Opens the URL with the desktop's handler, whatever its scheme; for the program's own files.
    static bool openUrl(const QUrl &url);

    // A link the user clicked in an HTML pane: only web and mail links leave the program,
    // so a crafted link can never start a local file or program.
    static bool openLink(const QUrl &url);
    // What openLink hands on: http or https with a host, or mailto with an address and
    // nothing after it (a "?attach=" could make the mail program send a local file).
    static bool isOpenableLink(const QUrl &url);

    // Test seam: receive the URLs instead of the desktop; an empty hook uses the desktop.
    static void setHook(Hook hook);
};
