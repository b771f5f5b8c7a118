/*
 * Builds the HTML sheet of breeding groups: a head whose title depends on whether one group or all
 * are wanted, then the group blocks, then the tags that close the outer table. section() reads the
 * stock once, grouped by designation, and looks each group up in the breeding store. groupBlock()
 * writes the group's coat, colours and remark, and memberRows() appends a table of the breeding
 * animals assigned to it. The constructor builds the whole sheet straight away, so the text exists
 * as soon as the object does.
 */
#include "ZuGruParser.h"

#include "AlternatingRows.h"
#include "DatePicture.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "StammListRow.h"
#include "StoreBreeding.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ZUCHTGRUPPE_.h"

#include <QHash>

namespace {

// Only animals whose status equals this value are collected into groups.
constexpr int BreedingStatus = 1;

// The breeding animals of every group, by the group's designation, in one
// walk over the stock.
QHash<QString, QList<StammListRow>> zuGruMembersByGroup()
{
    QHash<QString, QList<StammListRow>> members;
    // Animals without a group designation are skipped, so the hash has keys only for designations
    // some animal actually carries.
    for (const StammListRow &animal : ObjectDataStore::instance().stockNames().getStammListRows(false)) {
        if (animal.status == BreedingStatus && !animal.zuchtgruppe.isEmpty())
            members[animal.zuchtgruppe].append(animal);
    }
    // A designation that no animal carries is absent, and members.value() then yields an empty
    // list.
    return members;
}

} // namespace

ZuGruParser::ZuGruParser(int width, const QString &group) : ReportSheet(width), m_group(group)
{
    // The sheet is built during construction, so m_group must already be set, which the
    // initializer list ensures.
    build();
}

QString ZuGruParser::forChoice(const SheetChoice &)
{
    // The choice is not read: the sheet always covers every group, built with a width of -1 that
    // widthText() turns into the table width.
    return ZuGruParser(-1, QString()).htmlText();
}

HtmlFragment ZuGruParser::head()
{
    // The two heads differ only in their title, an overview of all groups or a single group; both
    // open the outer table that closing() ends.
    const HtmlFragment head =
        m_group.isEmpty()
            ? HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                              "Zuchtgruppen</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                              "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - "
                              "Zuchtgruppen</font></td></tr></table></td></tr>"))
                  .fill({widthText(width())})
            : HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Zuchtgruppe"
                              "</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#E2E2E2 "
                              "border=0 width=100%><tr><td align=\"center\"><font size=+2>Zuchtgruppe</font></td></tr>"
                              "</table></td></tr>"))
                  .fill({widthText(width())});
    return head + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

HtmlFragment ZuGruParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The member lists are built once per call, not once per group.
    const QHash<QString, QList<StammListRow>> members = zuGruMembersByGroup();
    // A designation that names no group has no ID, and so no members.
    const auto block = [&](const QString &designation) {
        const ZUCHTGRUPPE_ group = store.breeding().getZuchtgruppeByName(designation);
        // A group record with a blank ID (after trimming) is shown without members, even when
        // animals carry its designation.
        return groupBlock(group, group.id.trimmed().isEmpty() ? QList<StammListRow>() : members.value(designation));
    };
    // A single group is written without the trailing rule.
    if (!m_group.isEmpty())
        return block(m_group);
    HtmlFragment html;
    const HtmlTemplate rule(tr("<tr><td><hr></td></tr>"));
    // Groups follow the order of getZuchtgruppeNames(), each followed by a rule, the last one
    // included.
    for (const QString &designation : store.breeding().getZuchtgruppeNames())
        html += block(designation) + rule.fill();
    return html;
}

HtmlFragment ZuGruParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}

HtmlFragment ZuGruParser::groupBlock(const ZUCHTGRUPPE_ &group, const QList<StammListRow> &members) const
{
    HtmlFragment html =
        HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td colspan=4 "
                        "align=\"center\" bgcolor=#FFF1EA><font size=+1><b>%1</b></td></font></tr><tr><td><b>"
                        "Haarstruktur:</b></td><td>%2</td></tr>"))
            .fill({group.bez, group.fell});
    const HtmlTemplate firstColour(tr("<tr><td><b>Farbschläge:</b></td><td>%1</td></tr>"));
    const HtmlTemplate nextColour(tr("<tr><td> </td><td>%1</td></tr>"));
    // Only the first colour gets the label cell and later ones an empty cell, so the colours stack
    // under one label; a group with no colours writes no colour row.
    for (int i = 0; i < group.colours.size(); ++i)
        html += (i == 0 ? firstColour : nextColour).fill({group.colours[i]});
    html += HtmlTemplate(tr("<tr><td><b>Bemerkungen:</b></td><td>%1</td></tr></table></td></tr>"))
                .fill({group.description});
    return html + memberRows(members);
}

HtmlFragment ZuGruParser::memberRows(const QList<StammListRow> &members) const
{
    // Without assigned animals, not even the table heading is written.
    if (members.isEmpty())
        return {};
    ObjectDataStore &store = ObjectDataStore::instance();
    HtmlFragment html =
        HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td colspan=5><b>"
                        "zugeordnete Zuchttiere</b></td></tr><tr><td><b>Name</b></td><td><b>Geschlecht</b></td><td>"
                        "<b>Farbschlag</b></td><td><b>geboren</b></td></tr>"))
            .fill();
    // Two row templates that differ only in background colour, handed to AlternatingRows for the
    // member rows.
    AlternatingRows rows(tr("<tr bgcolor=#E1F5FF><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>"),
                         tr("<tr bgcolor=#FFFFFF><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>"));
    for (const StammListRow &animal : members) {
        // An invalid birth date leaves the cell empty instead of being formatted.
        const QString born = animal.birth.isValid()
                                 ? DatePicture::format(DatePicture::fromDate(animal.birth), QStringLiteral("DD.MM.CCYY"))
                                 : QString();
        // The colour names are looked up in the stock store by the animal's ID, one lookup per
        // row.
        html += rows.next({animal.name, animal.sex, store.stock().getStammColorNames(animal.id), born});
    }
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

#include "moc_ZuGruParser.cpp"
