/*
 * Fills two read-only combo boxes from the object data store, one with the stock animals and one
 * with the foreign-bred animals of one sex, and turns the chosen entry into a key. An owning
 * dialog adds the two take-over buttons and a cancel button through addButtons, and on a click it
 * reads stockKey or foreignKey.
 */
#include "KnownAnimalLists.h"

#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "StoreForeign.h"
#include "StoreStockNames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

KnownAnimalLists::KnownAnimalLists(QWidget *parent, bool female) : QWidget(parent)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    m_stock = new QComboBox(this);
    m_stock->setObjectName(QStringLiteral("stock"));
    m_stock->setEditable(false);
    // A female animal gets the Weibchen lists, any other the Maennchen lists. The foreign box
    // below follows the same choice.
    m_stock->addItems(female ? store.weibchenList() : store.maennchenList());
    m_foreign = new QComboBox(this);
    m_foreign->setObjectName(QStringLiteral("foreign"));
    m_foreign->setEditable(false);
    m_foreign->addItems(female ? store.foreign().getFremdtierWeibchenTexts() : store.foreign().getFremdtierMaennchenTexts());
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("Bekannte Stammtiere:"), this), 0, 0);
    grid->addWidget(m_stock, 0, 1);
    grid->addWidget(new QLabel(tr("Bekannte Fremdzuchttiere:"), this), 1, 0);
    grid->addWidget(m_foreign, 1, 1);
    // The empty third column takes the extra space, which keeps the labels and boxes together on
    // the left.
    grid->setColumnStretch(2, 10);
}

QString KnownAnimalLists::stockKey() const
{
    const QString name = m_stock->currentText();
    // An empty list has no current text, so no lookup is made.
    if (name.isEmpty())
        return QString();
    // The lookup goes by the shown name, so the ID of a stock animal named exactly as the entry is
    // returned, trimmed.
    return ObjectDataStore::instance().stockNames().getStammIdByName(name).trimmed();
}

// A name may hold "- " itself: the key is what follows the last one.
QString KnownAnimalLists::foreignKey(const QString &unchanged) const
{
    const QString text = m_foreign->currentText();
    // For example, "Rex - Hof - 0042" gives "0042".
    const qsizetype dash = text.lastIndexOf(QLatin1String("- "));
    if (dash < 0)
        return unchanged;
    return text.mid(dash + 2).trimmed();
}

KnownAnimalLists::Buttons KnownAnimalLists::addButtons(DialogButtons *row)
{
    Buttons buttons;
    buttons.stock = row->addButton(tr("aus &Stammtierliste"));
    buttons.stock->setToolTip(tr("Aus Gesamtliste ausgewähltes Stammtier übernehmen"));
    buttons.foreign = row->addButton(tr("aus &FZtierliste"));
    buttons.foreign->setToolTip(tr("Aus Gesamtliste ausgewähltes Fremdzuchttier übernehmen"));
    row->addCancel()->setToolTip(tr("Vorgang abbrechen"));
    row->preferCancel();
    // The caller connects the two returned buttons. The cancel button is added and configured
    // here.
    return buttons;
}

#include "moc_KnownAnimalLists.cpp"
