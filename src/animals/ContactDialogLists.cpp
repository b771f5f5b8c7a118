// The lists of the whole-database lookup: descendants over three generations,
// litters and mating entries.
#include "ContactDialog.h"

#include "AnimalKey.h"
#include "AnimalKindIcon.h"
#include "COLOR_.h"
#include "DateArithmetic.h"
#include "DatePicture.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StammField.h"
#include "StammListRow.h"
#include "WURF_.h"
#include "WaitCursor.h"
#include "ZUCHTPAAR_.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {
// Row-kind marks: a letter on a coloured square.
QIcon kindMark(const QColor &colour, QChar letter)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}

const QIcon &pedigreeIcon()
{
    static const QIcon icon = kindMark(QColor(70, 110, 170), u'S');
    return icon;
}
const QIcon &litterIcon()
{
    static const QIcon icon = kindMark(QColor(200, 130, 40), u'W');
    return icon;
}
const QIcon &matingIcon()
{
    static const QIcon icon = kindMark(QColor(150, 80, 160), u'V');
    return icon;
}
const QIcon &successIcon()
{
    static const QIcon icon = kindMark(QColor(46, 160, 67), u'+');
    return icon;
}
const QIcon &failureIcon()
{
    static const QIcon icon = kindMark(QColor(190, 50, 50), u'-');
    return icon;
}


// A birth date as the animal's record shows it, through the program's date picture.
QString birthText(const QDate &birth, const QString &picture)
{
    if (!birth.isValid())
        return QString();
    return DatePicture::format(DatePicture::fromDate(birth), picture);
}
} // namespace

void ContactDialog::fillLists()
{
    const WaitCursor busy;
    m_model->removeRows(0, m_model->rowCount());
    m_litterRows.clear();
    // Without a chosen animal there is nothing to look for.
    if (m_key.isEmpty())
        return;
    if (m_pedigree)
        listNachkommen();
    if (m_litters)
        listWuerfe();
}

QList<QStandardItem *> ContactDialog::rowItems(const QString &kind, const QIcon &kindIcon, const QString &info,
                                               const QString &key) const
{
    auto *first = new SpecialItem(kind);
    first->setIcon(kindIcon);
    QList<QStandardItem *> items{first, new SpecialItem(info)};
    for (int column = NameColumn; column < KeyColumn; ++column)
        items.append(new SpecialItem);
    items.append(new SpecialItem(key));
    return items;
}

// Children by the parent's own column of both pedigree tables; young animals
// and the chosen animal itself are left out, and so are keys naming no animal.
QList<ContactDialog::Descendant> ContactDialog::listChildren(const QString &parent, bool parentFemale,
                                                             const QString &label, const StockRows &stock)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString picture = ProgramSettings::instance().readString(SettingId::Ddmmccyy);
    const QString female = tr("w");
    QList<Descendant> found;
    auto append = [&](const QString &key, const QString &name, const QString &sex, const QString &colour,
                      const QString &born) {
        QList<QStandardItem *> items = rowItems(tr("Stammbaum:"), pedigreeIcon(), label, key);
        items[NameColumn]->setText(name);
        items[NameColumn]->setIcon(animalKindIcon(animalKindOf(key)));
        items[SexColumn]->setText(sex);
        items[ColourColumn]->setText(colour);
        items[BornColumn]->setText(born);
        m_model->appendRow(items);
        found.append({key, sex.startsWith(female)});
    };
    auto skipped = [&](const QString &key) { return AnimalKey::isYoung(key) || key == m_key; };

    for (const QString &stored : store.getKinderIds(parent, parentFemale)) {
        const QString key = stored.trimmed();
        if (skipped(key))
            continue;
        const auto animal = stock.constFind(key);
        if (animal == stock.constEnd())
            continue;
        append(key, animal->name, animal->sex, animal->colourNames, birthText(animal->birth, picture));
    }
    for (const QString &stored : store.getFremdtierVaterKinderIds(parent, parentFemale)) {
        const QString key = stored.trimmed();
        if (skipped(key))
            continue;
        const FREMDTIER_ animal = store.getFremdtier(key);
        if (animal.id == QLatin1String("nf"))
            continue;
        append(key, animal.name, animal.sex, store.getFremdtierColor(key).namesText, animal.birthText);
    }
    return found;
}

// The stock animals' shown fields come from one walk of the stock table: a
// sire with tens of thousands of descendants reads no record of his own for each.
void ContactDialog::listNachkommen()
{
    StockRows stock;
    const QList<StammListRow> rows = ObjectDataStore::instance().getStammListRows();
    stock.reserve(rows.size());
    for (const StammListRow &row : rows)
        stock.insert(row.id.trimmed(), row);
    const QList<Descendant> children =
        listChildren(m_key, m_female, m_female ? tr("Mutter von  ") : tr("Vater von  "), stock);
    for (const Descendant &child : children)
        listEnkel(child, stock);
}

void ContactDialog::listEnkel(const Descendant &child, const StockRows &stock)
{
    const QList<Descendant> grandchildren =
        listChildren(child.key, child.female, m_female ? tr("GM von  ") : tr("GV von  "), stock);
    for (const Descendant &grandchild : grandchildren)
        listUrenkel(grandchild, stock);
}

void ContactDialog::listUrenkel(const Descendant &grandchild, const StockRows &stock)
{
    listChildren(grandchild.key, grandchild.female, m_female ? tr("UGM von  ") : tr("UGV von  "), stock);
}

void ContactDialog::listWuerfe()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, QStandardItem *> litters;
    for (const QString &stored : store.getWurfIds(m_key, !m_female)) {
        const QString id = stored.simplified();
        const WURF_ litter = store.getWurf(id);
        const QDate day = litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay) : QDate();
        const QList<QStandardItem *> items = rowItems(
            tr("Wurf:"), litterIcon(), userDateText(day) + QStringLiteral(", ") + store.getWurfStaerkeText(id),
            QStringLiteral("w") + id);
        m_model->appendRow(items);
        litters.insert(id, items.first());
    }

    for (const QString &entryId : store.getZuchtpaarIds(m_key, m_female)) {
        const ZUCHTPAAR_ entry = store.getZuchtpaar(entryId);
        const QString partner = (m_female ? entry.male : entry.female).trimmed();
        const QString partnerName = AnimalKey::isForeign(partner) ? store.getFremdtierName(partner)
                                                                  : store.getStammField(partner, StammField::Name);
        QString text = tr("mit ") + partnerName.simplified();
        const QString litterId = entry.wurf.simplified();
        QStandardItem *litterRow = litterId.isEmpty() ? nullptr : litters.value(litterId);
        text += litterRow ? tr(", erfolgreich") : tr(", ---");
        // An entry without a litter has nothing to jump to: its key column stays empty.
        QList<QStandardItem *> items = rowItems(tr("Verpaarung:"), matingIcon(), text,
                                                litterId.isEmpty() ? QString() : QStringLiteral("v") + litterId);
        items[InfoColumn]->setIcon(litterRow ? successIcon() : failureIcon());
        if (litterRow) {
            litterRow->appendRow(items);
            m_view->expand(litterRow->index());
            m_litterRows.append(QPersistentModelIndex(litterRow->index()));
        } else {
            m_model->appendRow(items);
        }
    }
}
