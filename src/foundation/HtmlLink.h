#pragma once

#include <QString>

class QUrl;

// A link of an HTML panel: "A:12", "HK:7", "AB:u3". Qt lower-cases the scheme
// of a clicked URL, so the scheme is kept upper-case here and compared without
// regard to case; the key is the path with its blanks trimmed.
struct HtmlLink
{
    QString scheme; // upper-case
    QString key;

    static HtmlLink from(const QUrl &url);
    // True when the scheme is the given one, in any case ("hk" is "HK").
    bool is(const QString &name) const;
};
