/*
 * Implements the parent picker: a combo box listing animals of one kind, plus a button that steps
 * to the next kind in the constructor's cycle and refills the box. Each fill starts with an empty
 * entry whose data is "n", followed by that kind's animals with their keys as item data. setKey
 * works the other way round. It derives the kind from the key's form, switches to that list and
 * selects the key, appending it when the list lacks it.
 */
#include "ParentChoice.h"

#include "AnimalKey.h"
#include "FREMDTIER_.h"
#include "ListTextKey.h"
#include "NAMEIDLISTEN_.h"
#include "ObjectDataStore.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreStockNames.h"
#include "TemplateText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
QString letterOf(ParentChoice::Kind kind)
{
    switch (kind) {
    case ParentChoice::Foreign:
        return QStringLiteral("F");
    case ParentChoice::Guest:
        return QStringLiteral("N");
    case ParentChoice::Stock:
        break;
    }
    return QStringLiteral("S");
}
} // namespace

// An empty cycle becomes foreign-bred only, so kind() always has an element to return.
ParentChoice::ParentChoice(QWidget *parent, bool female, const QList<Kind> &cycle)
    : QWidget(parent), m_female(female), m_cycle(cycle.isEmpty() ? QList<Kind>{Foreign} : cycle)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_box = new QComboBox(this);
    m_box->setEditable(false);
    m_button = new QToolButton(this);
    m_button->setFixedSize(20, 20);
    row->addWidget(m_box, 1);
    row->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &ParentChoice::nextKind);
    fill(kind());
    m_box->setCurrentIndex(0);
}

void ParentChoice::nextKind()
{
    // The index wraps around. With the cycle {Foreign, Stock} and index 1, (1 + 1) % 2 gives 0,
    // back to foreign-bred.
    m_index = (m_index + 1) % int(m_cycle.size());
    fill(kind());
    // Index 0 is the empty entry, so index 1 is the first animal; it is chosen only when the list
    // holds at least one animal.
    m_box->setCurrentIndex(kind() == Foreign && m_firstForeign && m_box->count() > 1 ? 1 : 0);
}

void ParentChoice::setKind(Kind kind)
{
    const qsizetype at = m_cycle.indexOf(kind);
    // A kind outside the cycle leaves the box, the button and the index as they are.
    if (at < 0)
        return;
    m_index = int(at);
    fill(kind);
    m_box->setCurrentIndex(0);
}

void ParentChoice::fill(Kind kind)
{
    m_button->setText(letterOf(kind));
    m_box->clear();
    // The empty entry carries "n" as its data, the same key that key() reports for no parent.
    m_box->addItem(QString(), QStringLiteral("n"));
    ObjectDataStore &store = ObjectDataStore::instance();
    if (kind == Stock) {
        // Stock names and ids are paired by position in the two lists.
        const NAMEIDLISTEN_ stock = store.stockNames().getStammNameIds(m_female);
        for (qsizetype i = 0; i < stock.names.size(); ++i)
            m_box->addItem(stock.names.at(i), stock.ids.at(i));
        return;
    }
    const QStringList texts = kind == Foreign
                                  ? (m_female ? store.foreign().getFremdtierWeibchenTexts() : store.foreign().getFremdtierMaennchenTexts())
                                  : (m_female ? store.foreign().getNottierWeibchenTexts() : store.foreign().getNottierMaennchenTexts());
    for (const QString &text : texts)
        m_box->addItem(text, keyOfListText(text));
}

ParentChoice::Kind ParentChoice::kindOfKey(const QString &key)
{
    if (AnimalKey::isForeign(key))
        return Foreign;
    // A key that is not foreign and starts with 'g' is a guest or emergency animal; every other
    // key is stock.
    if (key.startsWith(QLatin1Char('g')))
        return Guest;
    return Stock;
}

QString ParentChoice::entryText(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    switch (kindOfKey(key)) {
    case Foreign:
        return store.foreign().getFremdtierListText(key);
    case Guest: {
        const FREMDTIER_ animal = store.foreign().getNottier(key);
        return animal.id == QLatin1String("nf") ? QString()
                                                : fillTemplate(QStringLiteral("%1, *%2* - %3"), {animal.name, animal.clanName, key});
    }
    case Stock:
        break;
    }
    return store.animals().getTierName(key);
}

void ParentChoice::setKey(const QString &key)
{
    const QString simple = key.trimmed();
    // An empty or "n" key selects the empty entry in whatever list is shown, without changing the
    // kind.
    if (simple.isEmpty() || simple == QLatin1String("n")) {
        m_box->setCurrentIndex(0);
        return;
    }
    // A key of a kind this box does not offer is ignored, leaving the current selection.
    if (!m_cycle.contains(kindOfKey(simple)))
        return;
    setKind(kindOfKey(simple));
    int at = m_box->findData(simple);
    // A key that the refilled list lacks is appended with its entry text, so it can still be shown
    // and kept.
    if (at < 0) {
        m_box->addItem(entryText(simple), simple);
        at = m_box->count() - 1;
    }
    m_box->setCurrentIndex(at);
}

QString ParentChoice::key() const
{
    // Blank or missing item data is reported as "n", the same as the empty entry.
    const QString key = m_box->currentData().toString().trimmed();
    return key.isEmpty() ? QStringLiteral("n") : key;
}

#include "moc_ParentChoice.cpp"
