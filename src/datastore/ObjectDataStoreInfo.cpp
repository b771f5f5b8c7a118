#include "ObjectDataStore.h"

#include "StoreSchema.h"
#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString InfoTag = QStringLiteral("VORN TAG");
const QString InfoKey = QStringLiteral("EINS");
const QString InfoValue = QStringLiteral("ZWEI");
const QString PropTag = QStringLiteral("WHAT TAG");
const QString PropKey = QStringLiteral("WHAT");
const QString PropValue = QStringLiteral("PROP");
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
} // namespace

void ObjectDataStore::setInfo(const QString &key, const QString &value, bool flag)
{
    Q_UNUSED(flag) // callers pass it; it never changed what is stored
    xbase::Table *info = table(Id::Inforp);
    if (!info)
        return;
    if (rows::gotoKey(*info, InfoTag, InfoKey, key))
        writeRow(Id::Inforp, [&](rows::FieldWriter &w) { w.text(InfoValue, value); });
    else
        appendRow(Id::Inforp, [&](rows::FieldWriter &w) { w.text(InfoKey, key).text(InfoValue, value); });
}

QString ObjectDataStore::getInfo(const QString &key)
{
    xbase::Table *info = table(Id::Inforp);
    if (!info || !rows::gotoKey(*info, InfoTag, InfoKey, key))
        return QString();
    return rows::text(*info, InfoValue);
}

QString ObjectDataStore::getProp(const QString &key)
{
    xbase::Table *props = table(Id::Props);
    if (!props || !rows::gotoKey(*props, PropTag, PropKey, key))
        return QString();
    return rows::text(*props, PropValue);
}

void ObjectDataStore::setProp(const QString &key, const QString &value)
{
    xbase::Table *props = table(Id::Props);
    if (!props)
        return;
    if (rows::gotoKey(*props, PropTag, PropKey, key))
        writeRow(Id::Props, [&](rows::FieldWriter &w) { w.text(PropValue, value); });
    else
        appendRow(Id::Props, [&](rows::FieldWriter &w) { w.text(PropKey, key).text(PropValue, value); });
}

// Foreign-bred animals carry "u" keys; every other key is looked for among the stock.
bool ObjectDataStore::hasTierId(const QString &key)
{
    const Id id = key.startsWith(QLatin1Char('u')) ? Id::Genealani : Id::Basis;
    const xbase::Table *animals = table(id);
    return animals && rows::hasKey(*animals, IdTag, IdField, key);
}

Result<ObjectDataStore::NewKey> ObjectDataStore::takeNewKey(IdCounter counter)
{
    const storeschema::CounterSchema &c = storeschema::counter(counter);
    xbase::Table *keyed = table(c.table);
    if (!keyed || !table(Id::Inforp))
        return Error::io(tr("Die Tabelle %1 ist nicht verfügbar.").arg(storeschema::table(c.table).file));

    QString value = getInfo(c.counter);
    quint64 n = 1;
    if (value.isNull()) {
        value = QStringLiteral("1");
    } else {
        bool ok = false;
        n = value.toULongLong(&ok);
        if (!ok)
            n = 0;
    }
    const int width = rows::fieldWidth(*keyed, c.keyField);
    auto taken = [&](const QString &key) { return rows::hasKey(*keyed, c.keyTag, c.keyField, key); };
    QString candidate = c.prefix + value;
    if (taken(candidate)) {
        n = static_cast<quint64>(keyed->recordCount()) + (c.stepsOfFive ? 5 : 10);
        candidate = c.prefix + QString::number(n);
        while (candidate.size() <= width && taken(candidate)) {
            n += c.stepsOfFive ? 5 : static_cast<quint64>(keyed->recordCount()) + 5;
            candidate = c.prefix + QString::number(n);
        }
    }
    // Storing a longer key would cut it onto a key that may already be in use.
    if (candidate.size() > width) {
        const QString text = tr("Für die Tabelle %1 kann kein neuer Schlüssel vergeben werden: \"%2\" ist länger als "
                                "das Schlüsselfeld.\nBitte überprüfen Sie den Zähler \"%3\".")
                                 .arg(storeschema::table(c.table).file, candidate, c.counter);
        warn(tr("Datenbankfehler"), text);
        return Error::user(text);
    }
    return NewKey{candidate, n};
}

void ObjectDataStore::advanceCounter(IdCounter counter, const NewKey &key)
{
    setInfo(storeschema::counter(counter).counter, QString::number(key.number + 1), false);
}

Result<QString> ObjectDataStore::appendWithNewKey(IdCounter counter,
                                                  const std::function<void(rows::FieldWriter &)> &fill)
{
    const auto key = takeNewKey(counter);
    if (!key)
        return key.error();
    const storeschema::CounterSchema &c = storeschema::counter(counter);
    const bool appended = appendRow(c.table, [&](rows::FieldWriter &w) {
        w.text(c.keyField, key->key);
        fill(w);
    });
    if (!appended)
        return Error::io(tr("Fehler beim Schreiben in die Tabelle %1!").arg(storeschema::table(c.table).file));
    advanceCounter(counter, *key);
    return key->key;
}
