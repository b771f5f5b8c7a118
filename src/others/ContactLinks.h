#pragma once

#include <QCoreApplication>
#include <QString>

class QUrl;
class QWidget;

// The e-mail and web links of the address panes: built from stored texts so that
// nothing a user typed can leave its attribute, and opened only when they lead
// to a web page or a plain mail address.
class ContactLinks
{
    Q_DECLARE_TR_FUNCTIONS(ContactLinks)

public:
    // "mailto:" and the address, percent-encoded and escaped for an href.
    static QString mailHref(const QString &address);
    // The web address as a browser would read it ("www.example.org" becomes
    // "http://www.example.org"), percent-encoded and escaped for an href.
    static QString webHref(const QString &address);
    // Hands a web or plain mail link to the desktop; any other link is refused
    // with a message. True when it was handed on.
    static bool open(QWidget *parent, const QUrl &url);
};
