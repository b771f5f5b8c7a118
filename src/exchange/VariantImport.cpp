#include "VariantImport.h"

#include "DateArithmetic.h"
#include "ExchangeDate.h"
#include "ExchangeFormat.h"
#include "ImportValue.h"
#include "ObjectDataStore.h"
#include "StoreIds.h"

#include <QCoreApplication>

namespace VariantImport {

QString value(const QString &text, int width)
{
    const QString cleaned = ImportValue::clean(text).trimmed();
    return width > 0 ? cleaned.left(width) : cleaned;
}

QString userDate(const QString &text, const QString &receiverPicture)
{
    return userDateText(ExchangeDate::parse(text, receiverPicture));
}

QString engineDate(const QString &text) { return userDate(text, ExchangeFormat::EngineDatePicture); }

QString sexOfPath(const QString &path)
{
    return path.endsWith(QCoreApplication::translate("BaumParser", "m"))
               ? QCoreApplication::translate("BaumParser", "weiblich")
               : QCoreApplication::translate("BaumParser", "männlich");
}

COLOR_ colour(const QString &text)
{
    const int width = ObjectDataStore::columnWidth(store::TableId::Colbas, QStringLiteral("FARBE"));
    const QStringList parts = text.split(ExchangeFormat::PartJoin);
    const auto part = [&](int i) {
        const QString cut = value(parts.value(i), width);
        return cut.isEmpty() ? QStringLiteral(" ") : cut;
    };
    COLOR_ colour;
    colour.farbe = part(0);
    colour.fcode = part(1);
    colour.rasse = part(2);
    colour.rcode = part(3);
    colour.zeichnung = part(4);
    colour.zcode = part(5);
    return colour;
}

} // namespace VariantImport
