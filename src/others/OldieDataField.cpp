/*
 * Builds a pale-yellow, framed, tooltip-style label that shows the main data of one animal as rich
 * text. The constructor fills the label once from cardText, which picks one of three templates. An
 * empty key gets a placeholder card, a key that AnimalKey::isForeign accepts gets a foreign-bred
 * card with an optional photo, and any other key gets a stock card. Every stored value is
 * HTML-escaped before it goes into a template. A click closes or hides the card, except the
 * placeholder card, which ignores clicks.
 */
#include "OldieDataField.h"

#include "AnimalKey.h"
#include "AppPaths.h"
#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "TemplateText.h"

#include <QUrl>

namespace {
// Escapes stored text so characters such as < or & show as written instead of being read as markup
// by the rich-text label.
QString oldieEsc(const QString &text) { return text.toHtmlEscaped(); }

// The owner's display name for an origin id is the first and last name joined by one space, or the
// origin's bez when both are blank. Trimming drops the joining space when only one name is set. An
// empty or all-space id returns an empty string without asking the store.
QString ownerName(const QString &originId)
{
    if (originId.trimmed().isEmpty())
        return QString();
    const HERKUNFT_ owner = ObjectDataStore::instance().addresses().getHerkunft(originId.trimmed());
    const QString full = QStringList{owner.vorname, owner.nachname}.join(QLatin1Char(' ')).trimmed();
    return full.isEmpty() ? owner.bez : full;
}
} // namespace

// The key is trimmed once here, and m_empty records whether it was blank, which later makes the
// card ignore clicks.
OldieDataField::OldieDataField(QWidget *parent, const QString &key, bool hideOnClick)
    : QLabel(parent, Qt::ToolTip | Qt::WindowStaysOnTopHint), m_key(key.trimmed()), m_empty(m_key.isEmpty()),
      m_hideOnClick(hideOnClick)
{
    setMargin(1);
    setIndent(0);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(252, 255, 217));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    // The text must be set before adjustSize, since the card's size follows its text.
    setText(cardText(m_key));
    adjustSize();
}

QString OldieDataField::cardText(const QString &key)
{
    if (key.isEmpty())
        return tr("<qt><h3><center><b>Kein Tier ausgewählt...</b></center></h3><hr><table><tr><td><b>Name:</b></td>"
                  "<td width=100>---</td></tr><tr><td><b>Zuchtname:</b></td><td>---</td></tr><tr><td><b>Züchter:</b>"
                  "</td><td>---</td></tr><tr><td><b>Besitzer:</b></td><td>---</td></tr><tr><td><b>Geschlecht:</b></td>"
                  "<td>---</td></tr><tr><td><b>geboren:</b></td><td>---</td></tr><tr><td><b>Farbe:</b></td><td>---</td>"
                  "</tr><tr><td><b>Auszeichnung:</b></td><td>---</td></tr></table></qt>");
    ObjectDataStore &store = ObjectDataStore::instance();
    if (AnimalKey::isForeign(key)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(key);
        const FREMDTIERDATEN_ dates = store.foreign().getFremdtierDaten(key);
        const QString colour = store.foreign().getFremdtierColor(key).namesText;
        // The values are listed in placeholder order %1 to %9. Index 1 is the photo URL: the
        // picture path of the stored file name, URL-encoded and then HTML-escaped so it stays
        // inside the quoted src attribute.
        const QStringList values{oldieEsc(animal.name),
                                 QUrl::fromLocalFile(AppPaths::instance().picturePath(dates.file)).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                 oldieEsc(animal.clanName),
                                 oldieEsc(animal.breederName),
                                 oldieEsc(ownerName(animal.code)),
                                 oldieEsc(animal.sex),
                                 oldieEsc(animal.birthText),
                                 oldieEsc(colour),
                                 oldieEsc(dates.t3)};
        const QString head = tr("<qt><h3><center>Tier aus Fremdzucht</center></h3><hr><table><tr><td><b>Name:</b></td>"
                                "<td>%1</td>");
        // The picture cell is used only when a photo file name is stored.
        const QString picture = dates.file.trimmed().isEmpty()
                                    ? QString()
                                    : QStringLiteral("<td rowspan=7><img src=\"%2\" width=100 height=100/></td>");
        const QString rest = tr("</tr><tr><td><b>Zuchtname:</b></td><td>%3</td></tr><tr><td><b>Züchter:</b></td><td>%4"
                                "</td></tr><tr><td><b>Besitzer:</b></td><td>%5</td></tr><tr><td><b>Geschlecht:</b></td>"
                                "<td>%6</td></tr><tr><td><b>geboren:</b></td><td>%7</td></tr><tr><td><b>Farbe:</b></td>"
                                "<td>%8</td></tr><tr><td><b>Auszeichnung:</b></td><td>%9</td></tr></table></qt>");
        QStringList used = values;
        // Without the picture cell only eight placeholders remain, so the URL at index 1 is
        // removed, leaving one value per placeholder.
        if (picture.isEmpty())
            used.removeAt(1);
        return fillTemplate(head + picture + rest, used);
    }
    // Any key that is neither empty nor foreign is read as a stock animal. Its card has no photo
    // and no owner row. Clan and breeder come from its herkunft origin, and a species row is
    // added.
    const STAMMTIER_ animal = store.stock().getStammtier(key);
    return fillTemplate(
        tr("<qt><h3><center>Stammtier</center></h3><hr><table><tr><td><b>Name:</b></td><td>%1</td></tr><tr><td><b>"
           "Zuchtname:</b></td><td>%2</td></tr><tr><td><b>Züchter:</b></td><td>%3</td></tr><tr><td><b>Geschlecht:"
           "</b></td><td>%4</td></tr><tr><td><b>geboren:</b></td><td>%5</td></tr><tr><td><b>Farbe:</b></td><td>%6"
           "</td></tr><tr><td><b>Art:</b></td><td>%7</td></tr></table></qt>"),
        {oldieEsc(animal.name), oldieEsc(store.addresses().getHerkunftClan(animal.herkunft)), oldieEsc(store.addresses().getHerkunftFullName(animal.herkunft)),
         oldieEsc(animal.sex), oldieEsc(animal.birthText), oldieEsc(store.stock().getStammColorNames(key)),
         oldieEsc(store.getSpeciesText(animal.species))});
}

void OldieDataField::mousePressEvent(QMouseEvent *)
{
    // The card for no animal stays up when clicked.
    if (m_empty)
        return;
    if (m_hideOnClick)
        hide();
    else
        close();
}

#include "moc_OldieDataField.cpp"
