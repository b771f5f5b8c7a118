/*
 * Shows two editable boxes filled from the address store's origin and buyer name lists, each
 * headed by an empty entry so that nothing is preselected. selectedHalter turns the text in the
 * boxes back into an ID prefixed by the list it came from.
 */
#include "HerkListDlg.h"

#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// An editable combo box whose first entry is empty.
QComboBox *namesBox(QWidget *parent, const QStringList &names)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    // NoInsert: a typed name is not added to the box; it is only looked up by its text.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItem(QString());
    box->addItems(names);
    return box;
}

} // namespace

HerkListDlg::HerkListDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Halter auswählen"));
    setMinimumWidth(300);
    ObjectDataStore &store = ObjectDataStore::instance();

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("(Herkunftsliste) Halter/Besitzer:"), this), 0, 0);
    m_origins = namesBox(this, store.addresses().getHerkunftNames());
    m_origins->setObjectName(QStringLiteral("origins"));
    grid->addWidget(m_origins, 0, 1);
    grid->addWidget(new QLabel(tr("(Abnehmerliste) Halter/Besitzer:"), this), 1, 0);
    m_buyers = namesBox(this, store.addresses().getAbnehmerNames());
    grid->addWidget(m_buyers, 1, 1);

    grid->addWidget(DialogButtons::okCancel(this), 2, 0, 1, 2);
}

QString HerkListDlg::selectedHalter() const
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString origin = m_origins->currentText();
    // An empty origin box defers to the buyer box, even when that is empty too.
    if (!origin.isEmpty())
        return QStringLiteral("hk") + store.addresses().getHerkunftIdByName(origin);
    return QStringLiteral("ab") + store.addresses().getAbnehmerIdByName(m_buyers->currentText());
}

#include "moc_HerkListDlg.cpp"
