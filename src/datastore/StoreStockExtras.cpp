#include "StoreStock.h"

#include "STAMMEXTRA_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
constexpr int ExtraIdWidth = 7;
} // namespace

QString StoreStock::hairedSkin() { return QStringLiteral("SkSk BdBd"); }

void StoreStock::addStammExtra(const STAMMEXTRA_ &extra)
{
    m_core.appendRow(Id::Staaddbas, [&](rows::FieldWriter &w) {
        w.text(col::ID, extra.id).text(col::SKIN, extra.skin.isEmpty() ? hairedSkin() : extra.skin);
        w.textIfSet(col::X2, extra.chip);
    });
}

STAMMEXTRA_ StoreStock::getStammExtra(const QString &id)
{
    STAMMEXTRA_ extra;
    if (const xbase::Table *row = m_core.selectAndFind(Id::Staaddbas, tag::ID, col::ID, id)) {
        extra.id = rows::fitKey(id, ExtraIdWidth);
        extra.skin = rows::text(*row, col::SKIN);
        extra.chip = rows::text(*row, col::X2);
    }
    if (extra.skin.isEmpty())
        extra.skin = hairedSkin();
    return extra;
}

QString StoreStock::getStammSkin(const QString &id) { return getStammExtra(id).skin; }

QHash<QString, QString> StoreStock::getStoredSkins()
{
    QHash<QString, QString> skins;
    xbase::Table *t = m_core.table(Id::Staaddbas);
    if (!t)
        return skins;
    const rows::PositionGuard keep(*t);
    m_core.forEachRow(Id::Staaddbas, [&](xbase::Table &row) {
        const QString id = rows::fitKey(rows::stored(row, col::ID), ExtraIdWidth);
        if (skins.contains(id))
            return; // a lookup finds the first row of an ID
        const QString skin = rows::text(row, col::SKIN);
        skins.insert(id, skin.isEmpty() ? hairedSkin() : skin);
    });
    return skins;
}

// An empty hairless code never clears a stored one, nor does a chip code left
// null; an empty chip code, the editor's clear, empties the stored one.
void StoreStock::modStammExtra(const STAMMEXTRA_ &extra)
{
    if (!m_core.selectAndFind(Id::Staaddbas, tag::ID, col::ID, extra.id)) {
        addStammExtra(extra);
        return;
    }
    m_core.writeRow(Id::Staaddbas, [&](rows::FieldWriter &w) {
        if (!extra.skin.isEmpty())
            w.text(col::SKIN, extra.skin);
        w.textIfSet(col::X2, extra.chip);
    });
}

// The extras go with the animal: a later animal given the same key must not
// inherit its chip code and hairless loci.
void StoreStock::delStammExtras(const QString &id)
{
    bool found = false;
    m_core.forEachKeyRow(Id::Staaddbas, tag::ID, col::ID, rows::fitKey(id, ExtraIdWidth),
                         [&](xbase::Table &) { found = m_core.markDeleted(Id::Staaddbas) || found; });
    if (found)
        m_core.packTable(Id::Staaddbas, false);
}
