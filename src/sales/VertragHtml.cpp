/*
 * Composes the sale contract as one HTML string. compose adds, in order, an optional title bar and
 * upper text, a row with the breeder's and buyer's address tables side by side, a row with the
 * animal data and the payment terms side by side, and an optional general text, with rule rows
 * between them. Each block reads its visibility, font, size, colour and visible rows from
 * VertragDesign by the indices of VertragKey. The animal's nine values come from a young animal's
 * litter data or from the stock record, chosen by the key. Each block opens or closes only part of
 * the shared table row, so their calls must keep this order.
 */
#include "VertragHtml.h"

#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "MoneyAmount.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "VertragDesign.h"
#include "WAAGE_.h"
#include "WURF_.h"

#include <QImage>

#include <algorithm>
#include <array>

namespace {

// The settings of the contract layout, by index.
enum VertragKey {
    // For the section flags, 0 means shown. Each block's row flags start at its FirstRow index,
    // and nonzero means shown. Example: the breeder uses 15–23 and then 24–26 for its font, size
    // and colour; the buyer reads only 27–34, so index 35 is not used here.
    TShow = 0, TBild, TBalign, TText, TFont, TSize, TPixHigh,
    OShow, OText, OFont, OSize,
    UShow, UText, UFont, USize,
    ZFirstRow = 15, ZFont = 24, ZSize, ZColor,
    AFirstRow = 27, AFont = 36, ASize, AColor,
    TFirstRow = 39, TierFont = 48, TierSize, TierColor,
    MoFont = 51, MoSize, MoColor,
};

// Indexed by the position of an address line; the buyer's block stops before the last label.
const std::array<QString, 9> vertragAddressLabels = {
    QStringLiteral("Name:"),           QStringLiteral("Street:"), QStringLiteral("ZIP/City:"),
    QStringLiteral("Phone (home):"),   QStringLiteral("Phone (office):"), QStringLiteral("Fax:"),
    QStringLiteral("E-mail:"),         QStringLiteral("Homepage:"), QStringLiteral("Breeding Name:"),
};

const QString vertragRule = QStringLiteral("<tr><td><hr></td></tr>");

VertragDesign &vertragDesign()
{
    return VertragDesign::instance();
}

// The font tag opened in each value cell of a block; the row templates close it.
HtmlFragment vertragFontTag(int familyKey, int sizeKey)
{
    // The template is built once. Each call fills it with the family and size read from the design
    // at that moment, so layout changes show on the next rebuild.
    static const HtmlTemplate tag(QStringLiteral("<font face=\"%1\" size=%2>"));
    return tag.fill({vertragDesign().stringValue(familyKey), vertragDesign().intValue(sizeKey)});
}

// Labels, dates and amounts keep their words whole, however narrow the
// design's columns are for the font: their cells do not wrap and grow instead.
QString vertragRow(const QString &label, const HtmlFragment &font, const QString &value, bool wholeValue = false)
{
    // Every template here gets one value per placeholder, in the placeholders' ascending order,
    // even where the numbering starts at 2 or skips numbers.
    static const HtmlTemplate row(QStringLiteral(
        "<tr><td width=30% align=\"left\" style=\"white-space:nowrap\">%2</td><td width=70% align=\"left\">%3%4"
        "</font></td></tr>"));
    static const HtmlTemplate wholeRow(QStringLiteral(
        "<tr><td width=30% align=\"left\" style=\"white-space:nowrap\">%2</td><td width=70% align=\"left\" "
        "style=\"white-space:nowrap\">%3%4</font></td></tr>"));
    // Only the choice of template differs: with wholeValue the value cell does not wrap either.
    return (wholeValue ? wholeRow : row).fill({label, font, value}).html();
}

QString vertragGrams(const QString &grams)
{
    // An empty weight stays empty rather than showing a bare " g"; "350" becomes "350 g".
    return grams.isEmpty() ? QString() : grams + QStringLiteral(" g");
}

} // namespace

QString VertragHtml::compose(const Input &input)
{
    VertragDesign &design = vertragDesign();
    QString html = QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>"
                                  "Vertragsentwurf</title></head><body><table width=100% border=0 bgcolor=#FFFFFF>");
    if (design.intValue(TShow) == 0)
        html += titleBar(input.referenceWidth) + vertragRule;
    if (design.intValue(OShow) == 0) {
        static const HtmlTemplate upper(QStringLiteral(
            "<tr><td><table bgcolor=#FFFFFF border=0 width=100% cellpadding=10><tr><td align=\"center\"><font "
            "face=\"%1\" size=%2>%3</font></td></tr></table></td></tr>"));
        html += upper.fill({design.stringValue(OFont), design.intValue(OSize), design.htmlLines(OText)}).html() +
                vertragRule;
    }
    html += QStringLiteral("<tr><td><table bgcolor=#FFFFFF border=0 width=100%>");
    // The breeder's block opens the table row and leaves it open, the spacer cell sits between the
    // two blocks, and the buyer's block closes the row. Reordering these three lines breaks the
    // row.
    html += addressBlock(true, QString());
    html += QStringLiteral("<td width=10%></td>");
    html += addressBlock(false, input.buyer);
    html += QStringLiteral("</table></tr></td>") + vertragRule +
            QStringLiteral("<tr><td></td></tr><tr><td><table bgcolor=#FFFFFF border=0 width=100%>");
    // The animal block opens a row and ends with a 4% spacer cell; the payment block fills the
    // rest of that row and closes it.
    html += animalBlock(input.animal);
    html += paymentBlock(input.terms);
    html += QStringLiteral("</table></tr></td><tr><td></td></tr>") + vertragRule + QStringLiteral("<tr><td></td></tr>");
    if (design.intValue(UShow) == 0) {
        static const HtmlTemplate general(QStringLiteral(
            "<tr><td><table bgcolor=#FFFFFF border=0 width=100%><tr><td align=\"left\"><font face=\"%1\" "
            "size=%2>%3</font></td></tr></table></td></tr>"));
        html += general.fill({design.stringValue(UFont), design.intValue(USize), design.htmlLines(UText)}).html();
    }
    return html + QStringLiteral("</table>");
}

// The picture takes the share of the reference width that it is drawn wide,
// the text the rest.
QString VertragHtml::titleBar(int referenceWidth)
{
    VertragDesign &design = vertragDesign();
    const QString picture = design.stringValue(TBild);
    const int height = design.intValue(TPixHigh);
    const HtmlFragment text = design.htmlLines(TText);
    const QString family = design.stringValue(TFont);
    const int size = design.intValue(TSize);
    // Worked example: a 400×200 picture with a height setting of 100 counts as 200 wide. With a
    // reference width of 800, the picture takes 25% and the text 75%.
    if (!text.isEmpty() && !picture.isEmpty()) {
        // A picture that cannot be loaded has width 0, so its share becomes 0 and the text takes
        // the whole row.
        const QImage image(picture);
        double width = image.width();
        // A picture no taller than the setting counts with its own width; only a taller one is
        // scaled down in the calculation.
        if (image.height() > height)
            width = double(height) * image.width() / image.height();
        // std::max keeps a reference width of 0 from dividing by zero, and the clamp keeps the
        // share between 0 and 100, even for a picture wider than the reference.
        const int share = std::clamp(int(width / std::max(referenceWidth, 1) * 100), 0, 100);
        // A nonzero alignment setting puts the picture on the left; 0 puts it on the right, after
        // the text.
        if (design.intValue(TBalign) != 0) {
            static const HtmlTemplate left(QStringLiteral(
                "<tr><td><table bgcolor=#FFFFFF border=0 width=100% cellpadding=10><tr><td align=\"left\" "
                "valign=\"middle\" width=%0%><img src=\"%1\" height=%2></td><td align=\"center\" width=%3%><font "
                "face=\"%4\" size=%5>%6</font></td></tr></table></td></tr>"));
            return left.fill({share, picture, height, 100 - share, family, size, text}).html();
        }
        static const HtmlTemplate right(QStringLiteral(
            "<tr><td><table bgcolor=#FFFFFF border=0 width=100% cellpadding=10><tr><td align=\"center\" "
            "width=%0%><font face=\"%1\" size=%2>%3</font></td><td align=\"right\" valign=\"middle\" "
            "width=%4%><img src=\"%5\" height=%6></td></tr></table></td></tr>"));
        return right.fill({100 - share, family, size, text, share, picture, height}).html();
    }
    if (!text.isEmpty()) {
        static const HtmlTemplate plain(QStringLiteral(
            "<tr><td><table bgcolor=#FFFFFF border=0 width=100% cellpadding=10><tr><td align=\"center\"><font "
            "face=\"%2\" size=%3>%4</font></td></tr></table></td></tr>"));
        return plain.fill({family, size, text}).html();
    }
    if (!picture.isEmpty()) {
        static const HtmlTemplate alone(QStringLiteral(
            "<tr><td><table bgcolor=#FFFFFF border=0 width=100% cellpadding=10><tr><td align=\"center\" "
            "valign=\"middle\"><img src=\"%1\" height=%5></td></tr></table></td></tr>"));
        return alone.fill({picture, height}).html();
    }
    // With neither text nor picture, the title bar adds nothing.
    return {};
}

// The breeder's block has nine rows, the buyer's eight: a buyer has no kennel name here.
QString VertragHtml::addressBlock(bool breeder, const QString &buyer)
{
    VertragDesign &design = vertragDesign();
    ObjectDataStore &store = ObjectDataStore::instance();
    // The breeder's lines come from the own breeding's origin record; the buyer's come from the
    // buyer's designation.
    const QStringList lines =
        breeder ? store.addresses().getHerkunftAddressLines(MyBreeding) : store.addresses().getAbnehmerAddressLines(buyer);
    const int firstRow = breeder ? ZFirstRow : AFirstRow;
    // Only the breeder's head opens the table row; the buyer's head continues the same row.
    static const HtmlTemplate breederHead(
        QStringLiteral("<tr><td width=45%><table bgcolor=%1 border=0 width=100% cellpadding=3><tr><td colspan=2 "
                       "bgcolor=#FFFFFF><b>%2</b></td></tr>"));
    static const HtmlTemplate buyerHead(
        QStringLiteral("<td width=45%><table bgcolor=%1 border=0 width=100% cellpadding=3><tr><td colspan=2 "
                       "bgcolor=#FFFFFF><b>%2</b></td></tr>"));
    QString html = breeder ? breederHead.fill({design.stringValue(ZColor), tr("Züchter:")}).html()
                           : buyerHead.fill({design.stringValue(AColor), tr("Abnehmer:")}).html();
    const HtmlFragment font = breeder ? vertragFontTag(ZFont, ZSize) : vertragFontTag(AFont, ASize);
    const int rows = breeder ? 9 : 8;
    for (int i = 0; i < rows; ++i) {
        if (design.intValue(firstRow + i) != 0)
            html += vertragRow(vertragAddressLabels.at(i), font, lines.value(i));
    }
    // The breeder's block leaves the row open for the buyer's block, which closes it.
    return html + (breeder ? QStringLiteral("</table></td>") : QStringLiteral("</table></td></tr>"));
}

QString VertragHtml::animalBlock(const QString &key)
{
    VertragDesign &design = vertragDesign();
    static const HtmlTemplate head(QStringLiteral(
        "<tr><td width=48%><table bgcolor=%1 border=0 width=100% cellpadding=2><tr><td colspan=2><b>%2</b></td></tr>"));
    QString html = head.fill({design.stringValue(TierColor), tr("Tierdaten:")}).html();
    const QStringList values = animalLines(key);
    const HtmlFragment font = vertragFontTag(TierFont, TierSize);
    for (int i = 0; i < 9; ++i) {
        if (design.intValue(TFirstRow + i) != 0)
            html += vertragRow(FieldLabels.at(i), font, values.value(i), i == 2); // row 2: the date of birth
    }
    // The 48% block, this 4% spacer and the payment block's 48% add up to the full width.
    return html + QStringLiteral("</table></td><td width=4%></td>");
}

// An amount row shows only when its amount is given; the total always.
QString VertragHtml::paymentBlock(const ZAHLMODAL_ &terms)
{
    VertragDesign &design = vertragDesign();
    // The currency is read on each rebuild, so a changed setting shows in the next draft.
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    const HtmlFragment font = vertragFontTag(MoFont, MoSize);
    static const HtmlTemplate head(QStringLiteral(
        "<td width=48%><table bgcolor=%1 border=0 width=100% cellpadding=2><tr><td colspan=4 "
        "bgcolor=#FFFFFF><b>%2</b></td></tr>"));
    // The seven placeholders take the label, font tag, amount, currency, date label, font tag
    // again and date, because two cells each open their own font.
    static const HtmlTemplate amount(QStringLiteral(
        "<tr><td width=15% align=\"left\" style=\"white-space:nowrap\">%1</td><td width=40% align=\"left\" "
        "style=\"white-space:nowrap\">%2%3 %4</font></td><td width=15% align=\"left\" "
        "style=\"white-space:nowrap\">%5</font></td><td width=30% align=\"left\" "
        "style=\"white-space:nowrap\">%6%7</font></td></tr>"));
    static const HtmlTemplate handOver(QStringLiteral(
        "<tr><td width=15% align=\"left\" style=\"white-space:nowrap\">%1</td><td width=85% align=\"left\" "
        "colspan=3 style=\"white-space:nowrap\">%2%3</font></td></tr>"));
    const QString dateLabel = tr("Datum:");
    QString html = head.fill({design.stringValue(MoColor), tr("Zahlungsmodalitäten:")}).html();
    const auto money = &MoneyAmount::shown;
    // The total row is shown even when its amount and date are empty.
    html += amount.fill({tr("Gesamtpreis:"), font, money(terms.total), currency, dateLabel, font, terms.totalDate})
                .html();
    if (!terms.deposit.isEmpty())
        html += amount
                    .fill({tr("Anzahlung:"), font, money(terms.deposit), currency, dateLabel, font, terms.depositDate})
                    .html();
    if (!terms.remainder.isEmpty())
        html += amount
                    .fill({tr("Restzahlung:"), font, money(terms.remainder), currency, dateLabel, font,
                           terms.remainderDate})
                    .html();
    // An empty spacer row sets the hand-over date apart from the amounts.
    html += QStringLiteral("<tr><td colspan=4></td></tr>");
    html += handOver.fill({tr("Abgabedatum:"), font, terms.handOverDate}).html();
    // Closes the row that animalBlock opened.
    return html + QStringLiteral("</table></td></tr>");
}

QStringList VertragHtml::animalLines(const QString &key)
{
    if (AnimalKey::isYoung(key))
        return youngLines(key);
    return stockLines(key);
}

QStringList VertragHtml::youngLines(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString litterId = AnimalKey::litterOf(key);
    const WURF_ litter = store.litters().getWurf(litterId);
    const JUNGTIER_ young = store.litters().getJungtier(key);
    const COLORDATA_ colour = store.litters().getJungtierColor(key);
    // The weighing keyed by ex2 becomes value 5 and the one keyed by ex1 becomes value 6; a
    // missing weighing gives an empty text.
    const QString saleWeight = store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(key, young.ex2.trimmed())).gramm;
    const QString birthWeight = store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(key.trimmed(), young.ex1.trimmed())).gramm;
    // The nine values must keep FieldLabels' order; an unnamed young animal shows "---", and its
    // kennel name is always the own breeding's.
    return {young.name.isEmpty() ? QStringLiteral("---") : young.name,
            store.addresses().getHerkunftClanByName(MyBreeding),
            litter.dateText,
            young.sex,
            colour.namesText,
            vertragGrams(saleWeight),
            vertragGrams(birthWeight),
            store.litters().getWurfStaerkeText(litterId),
            young.colorAdd};
}

QStringList VertragHtml::stockLines(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // An empty key skips the lookup entirely.
    const STAMMTIER_ animal = key.isEmpty() ? STAMMTIER_() : store.stock().getStammtier(key);
    // An empty key or a record whose id is "nf" gives nine empty values, so the block still lists
    // its labels with blank values.
    if (key.isEmpty() || animal.id == QLatin1String("nf"))
        return QStringList(9, QString());
    QString birthWeight;
    const QString youngKey = animal.wid.trimmed();
    // When the stock animal has a wid, its birth weight comes from that young animal's ex1
    // weighing; otherwise it comes from a weighing on its valid birth date, formatted dd.MM.yyyy,
    // and if neither applies it stays empty.
    if (!youngKey.isEmpty()) {
        const JUNGTIER_ young = store.litters().getJungtier(youngKey);
        birthWeight = store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(youngKey, young.ex1.trimmed())).gramm;
    } else if (animal.birth.isValid()) {
        birthWeight = store.husbandry().getWaageOfDate(animal.id, animal.birth.toString(QStringLiteral("dd.MM.yyyy"))).gramm;
    }
    // A stock animal leaves values 5 and 7 empty; value 8 comes from its stock code, where a young
    // animal shows colorAdd.
    return {animal.name,
            store.addresses().getHerkunftClan(animal.herkunft),
            animal.birthText,
            animal.sex,
            store.stock().getStammColor(animal.id, false).namesText,
            QString(),
            vertragGrams(birthWeight),
            QString(),
            store.stock().getStammCode(animal.id)};
}
