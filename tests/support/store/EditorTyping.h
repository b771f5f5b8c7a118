#pragma once

#include "EditorRoundTrip.h"
#include "ObjectDataStore.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// What the round-trip tables of editors share besides the check itself:
// records with edge values, and the hands of the user on a shown editor.
namespace edge {

// A column's width in the table as the store makes it.
int width(store::TableId table, const char *column);
// Too long for the 30 characters of an address table's e-mail and web columns.
QString longMail();
QString longWeb();

// Every address column at its full width with blanks, umlauts and the euro
// sign, the remark with line breaks; the members named after the columns.
template <typename Address> Address address(store::TableId table, const QString &designation)
{
    Address address;
    address.bez = designation;
    address.anrede = text(width(table, "ANREDE"));
    address.vorname = text(width(table, "VORNAME"));
    address.nachname = text(width(table, "NACHNAME"));
    address.strasse = text(width(table, "STRASSE"));
    address.plz = QStringLiteral(" 0815");
    address.ort = text(width(table, "ORT"));
    address.telp = text(width(table, "TELP"));
    address.teld = text(width(table, "TELD"));
    address.fax = text(width(table, "FAX"));
    address.mail = text(width(table, "MAIL"));
    address.http = text(width(table, "HTTP"));
    address.bem = memo();
    return address;
}

} // namespace edge

namespace editor {

// Replaces what the field holds by the text, typed.
void retype(QWidget *field, const QString &text);
// Types the text key by key, characters beyond ASCII as the keys of a layout that has them.
void type(QWidget *field, const QString &text);

// The named child of the window; a failure when it has none.
template <typename T> T *child(QWidget &window, const char *name)
{
    T *found = window.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The window, shown, as EditorRoundTrip::open hands it over.
template <typename Window> std::unique_ptr<QWidget> shown(std::unique_ptr<Window> window)
{
    window->show();
    return window;
}

} // namespace editor
