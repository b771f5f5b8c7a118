/*
 * Builds the rich-text data sheet for one animal key. html() picks a builder by the key's kind,
 * testing foreign before young and treating any other key as stock. Each builder reads its records
 * from the data store singleton, fills the head and body rows, and returns the parents' keys and
 * names and a picture path through its out-parameters. html() then adds the mother and father
 * links and, when a picture path came back, the scaled picture, and closes the table and the
 * document.
 */
#include "AnimalDataSheet.h"

#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "HtmlLink.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "PicturePath.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "TemplateText.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <QImage>
#include <QCoreApplication>

namespace {
// Stored values go into the sheet as text, never as markup.
QStringList escaped(const QStringList &values)
{
    QStringList out;
    out.reserve(values.size());
    for (const QString &value : values)
        out.append(value.toHtmlEscaped());
    return out;
}

// A key inside href="...": trimmed and escaped for the attribute.
QString hrefKey(const QString &key)
{
    return key.trimmed().toHtmlEscaped();
}

// Shown at a width of 220 when wider than high, else at a height of 150; 0 x 0 when it does not load.
QSize displaySize(const QString &path)
{
    // For example, a 440 x 330 picture gives 220 x 165, and a 300 x 600 one gives 75 x 150. A
    // square picture is not wider than high, so it takes the height branch and shows at 150 x 150.
    // The qint64 products keep large sides from overflowing int.
    const QImage picture(path);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return {0, 0};
    if (picture.width() > picture.height())
        return {220, int(qint64(picture.height()) * 220 / picture.width())};
    return {int(qint64(picture.width()) * 150 / picture.height()), 150};
}

// Returns an empty name for a blank key, so the link text is empty. A foreign key gets the foreign
// list's short text, and any other key is looked up among the animals.
QString parentName(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (key.trimmed().isEmpty())
        return QString();
    if (AnimalKey::isForeign(key))
        return store.foreign().getFremdtierListTextShort(key);
    return store.animals().getTierNameMitJung(key);
}

// With a picture the colour row is labelled "Rasse/Farbe:", without one just "Farbe:". Both
// versions use placeholders %6 to %9 in the same order: sex, birth, colour and studbook number.
QString bodyTemplate(bool withPicture)
{
    return withPicture ? AnimalDataSheet::tr("<tr><td><b>Geschlecht:</b></td><td width=10></td><td>%6</td></tr><tr><td>"
                                          "<b>geboren:</b></td><td width=10></td><td>%7</td></tr><tr><td><b>"
                                          "Rasse/Farbe:</b></td><td width=10></td><td>%8</td></tr><tr><td><b>ZBNr.:"
                                          "</b></td><td width=10></td><td>%9</td></tr>")
                       : AnimalDataSheet::tr("<tr><td><b>Geschlecht:</b></td><td width=10></td><td>%6</td></tr><tr><td>"
                                          "<b>geboren:</b></td><td width=10></td><td>%7</td></tr><tr><td><b>Farbe:"
                                          "</b></td><td width=10></td><td>%8</td></tr><tr><td><b>ZBNr.:</b></td><td "
                                          "width=10></td><td>%9</td></tr>");
}

// The animal's name fills %1 twice, in the title bar and in the Name row. The extra rows follow,
// and the table stays open for the body and foot rows.
QString headTemplate(const QString &rows)
{
    return QStringLiteral("<qt><table width=100%><tr><td bgcolor=#FFF2D9><h3><center>%1</center></h3></td></tr>"
                          "</table><hr><table><tr><td><b>Name:</b></td><td width=10></td><td>%1</td></tr>") +
           rows;
}
} // namespace

// Each template is filled in one pass, so a "%2" in a name stays a "%2".
QString AnimalDataSheet::foreign(const QString &key, QStringList &parents, QString &picture)
{
    // The six values fill %1, %3, %4, %5, %6 and %7 in order: name, kennel name, breeder link key,
    // breeder name, owner link key and owner's full name. The owner's name stays empty when the
    // animal has no owner code.
    ObjectDataStore &store = ObjectDataStore::instance();
    const FREMDTIER_ animal = store.foreign().getFremdtier(key);
    const FREMDTIERDATEN_ dates = store.foreign().getFremdtierDaten(key);
    const COLOR_ colour = store.foreign().getFremdtierColor(key);
    // CLAN holds the breeder's origin, CODE the owner's.
    const QString owner = animal.code.trimmed();
    QString html = fillTemplate(
        tr("<qt><table width=100%><tr><td bgcolor=#FFF2D9><h3><center>%1</center></h3></td></tr></table><hr><table>"
           "<tr><td><b>Name:</b></td><td width=10></td><td>%1</td></tr><tr><td><b>Zuchtname:</b></td><td width=10>"
           "</td><td>%3</td></tr><tr><td><b>Züchter:</b></td><td width=10></td><td><a href=\"HK:%4\">%5</a></td>"
           "</tr><tr><td><b>Besitzer:</b></td><td width=10></td><td><a href=\"HK:%6\">%7</a></td></tr>"),
        {animal.name.toHtmlEscaped(), animal.clanName.toHtmlEscaped(), hrefKey(animal.clan),
         animal.breederName.toHtmlEscaped(), hrefKey(owner),
         (owner.isEmpty() ? QString() : store.addresses().getHerkunftFullName(owner)).toHtmlEscaped()});
    // Unlike bodyTemplate, %9 here is the award text from the foreign data, not a studbook number,
    // and the colour row is always labelled "Farbe:".
    html += fillTemplate(tr("<tr><td><b>Geschlecht:</b></td><td width=10></td><td>%6</td></tr><tr><td><b>geboren:"
                            "</b></td><td width=10></td><td>%7</td></tr><tr><td><b>Farbe:</b></td><td width=10>"
                            "</td><td>%8</td></tr><tr><td><b>Auszeichnung:</b></td><td width=10></td><td>%9</td>"
                            "</tr>"),
                         escaped({animal.sex, animal.birthText, colour.namesText, dates.t3}));
    // Only a non-blank file name is resolved, so an animal without a picture leaves the path empty
    // and html() adds no picture row.
    picture = dates.file.trimmed().isEmpty() ? QString() : PicturePath::resolve(dates.file.trimmed());
    // The order is mother key, mother name, father key, father name. html() reads the list by
    // these positions.
    parents = {animal.mother, parentName(animal.mother), animal.father, parentName(animal.father)};
    return html;
}

QString AnimalDataSheet::young(const QString &key, QStringList &parents, QString &picture)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A young animal's birth date is the date of its litter, which is found from the key through
    // AnimalKey::litterOf.
    const JUNGTIER_ young = store.litters().getJungtier(key);
    const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(key).trimmed());
    const COLORDATA_ colour = store.litters().getJungtierColor(key);
    // simplified() turns a picture entry made only of whitespace into an empty path. The body
    // label and html() then both treat it as no picture.
    picture = store.litters().getWurfText(key).picture.simplified();
    QString html = fillTemplate(headTemplate(QString()), {young.name.toHtmlEscaped()});
    html += fillTemplate(bodyTemplate(!picture.isEmpty()),
                         escaped({young.sex, litter.dateText, colour.namesText, young.colorAdd}));
    parents = {litter.mother, parentName(litter.mother), litter.father, parentName(litter.father)};
    return html;
}

QString AnimalDataSheet::stock(const QString &key, QStringList &parents, QString &picture)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The breeder row uses the origin record that the animal's herkunft ID points to. Its clan
    // fills the kennel name, and the status text fills %7.
    const STAMMTIER_ animal = store.stock().getStammtier(key);
    const COLOR_ colour = store.stock().getStammColor(key, false);
    const HERKUNFT_ origin = store.addresses().getHerkunft(animal.herkunft);
    picture = store.stock().getStammPicturePath(key);
    QString html = fillTemplate(
        headTemplate(tr("<tr><td><b>Zuchtname:</b></td><td width=10></td><td>%3</td></tr><tr><td><b>Züchter:</b>"
                        "</td><td width=10></td><td><a href=\"HK:%4\">%5</a></td></tr><tr><td><b>Status:</b></td>"
                        "<td width=10></td><td>%7</td></tr>")),
        {animal.name.toHtmlEscaped(), origin.clan.toHtmlEscaped(), hrefKey(animal.herkunft),
         origin.displayName.toHtmlEscaped(), store.stock().getStammStatusText(key).toHtmlEscaped()});
    html += fillTemplate(bodyTemplate(!picture.isEmpty()),
                         escaped({animal.sex, animal.birthText, colour.namesText, animal.code}));
    // The parents of a stock animal come from the pedigree records rather than from the animal's
    // own row.
    const ELTERN_ links = store.pedigree().getEltern(key);
    parents = {links.mother, parentName(links.mother), links.father, parentName(links.father)};
    return html;
}

QString AnimalDataSheet::html(const QString &key)
{
    QStringList parents;
    QString picture;
    // Each builder fills the same parents list and picture path, so the foot below is built the
    // same way for all three kinds.
    QString html = AnimalKey::isForeign(key) ? foreign(key, parents, picture)
                   : AnimalKey::isYoung(key) ? young(key, parents, picture)
                                             : stock(key, parents, picture);
    // value() returns an empty string for a missing position. A builder that left the list short
    // would still produce both parent rows, with empty links.
    const QStringList parentValues{hrefKey(parents.value(0)), parents.value(1).toHtmlEscaped(),
                                   hrefKey(parents.value(2)), parents.value(3).toHtmlEscaped()};
    const QString parentRows = QStringLiteral(
        "<tr><td><b>Mutter:</b></td><td width=10></td><td><a href=\"A:%1\">%2</a></td></tr><tr><td><b>Vater:</b>"
        "</td><td width=10></td><td><a href=\"A:%3\">%4</a></td></tr>");
    if (picture.isEmpty()) {
        html += fillTemplate(parentRows + QStringLiteral("</table></qt>"), parentValues);
    } else {
        // A picture that fails to load is still added, with width and height 0.
        const QSize size = displaySize(picture);
        html += fillTemplate(parentRows + QStringLiteral("<tr><td colspan=3 align=\"center\"><b>"
                                                         "------------------------------------</b></td></tr><tr><td>"
                                                         "</td><td></td><td><center><img src=\"%5\" width=%6 "
                                                         "height=%7/></center></td></tr></table></qt>"),
                             parentValues + QStringList{picture.toHtmlEscaped(), QString::number(size.width()),
                                                        QString::number(size.height())});
    }
    return html;
}
