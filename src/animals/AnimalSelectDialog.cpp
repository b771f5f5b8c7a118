/*
 * Lists either stock animals or foreign-bred animals of one sex in a four-column tree and returns
 * the key of the one picked. The constructor builds the model, the view and two radio groups, and
 * each click in a group stores its button id in m_table or m_sex and calls fillList, which empties
 * and refills the model. OK and a double-click both read the ID column of the chosen row and hand
 * it to takeKey, which accepts the dialog only for a non-empty key; the caller then reads
 * chosenKey.
 */
#include "AnimalSelectDialog.h"

#include "AppFonts.h"
#include "COLOR_.h"
#include "DateArithmetic.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StammListRow.h"
#include "StoreForeign.h"
#include "StoreStockNames.h"
#include "WaitCursor.h"

#include <QButtonGroup>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// fillList runs last, after the connections, so the first list uses the member defaults 0 and 0,
// which match the radio buttons checked below.
AnimalSelectDialog::AnimalSelectDialog(QWidget *parent) : QDialog(parent)
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Name"), tr("geb."), tr("Rasse/Farbe"), tr("ID")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);

    auto *choices = new QFrame(this);
    choices->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *column = new QVBoxLayout(choices);
    m_tables = new QButtonGroup(this);
    m_sexes = new QButtonGroup(this);
    auto addRadio = [&](QButtonGroup *group, const QString &text, int id) {
        auto *radio = new QRadioButton(text, choices);
        // The button with id 0 in each group starts checked, so what is shown agrees with m_table
        // and m_sex before any click.
        radio->setChecked(id == 0);
        group->addButton(radio, id);
        column->addWidget(radio);
    };
    addRadio(m_tables, tr("Stammtiere"), 0);
    addRadio(m_tables, tr("Fremdzuchttiere"), 1);
    column->addSpacing(10);
    addRadio(m_sexes, tr("männlich"), 0);
    addRadio(m_sexes, tr("weiblich"), 1);
    column->addStretch();

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_view, 1);
    middle->addWidget(choices);
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &AnimalSelectDialog::ok_pressed);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Auswahlliste:"), this));
    layout->addLayout(middle, 1);
    layout->addWidget(buttons);

    // idClicked carries the id given in addRadio, 0 or 1, and that id becomes m_table or m_sex
    // unchanged.
    connect(m_tables, &QButtonGroup::idClicked, this, &AnimalSelectDialog::stammSet);
    connect(m_sexes, &QButtonGroup::idClicked, this, &AnimalSelectDialog::sexSet);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &AnimalSelectDialog::doubleClick);
    fillList();
}

void AnimalSelectDialog::appendRow(const QString &name, const QDate &birth, const QString &colour, const QString &key)
{
    // simplified collapses runs of inner whitespace in the name, and the key is trimmed, so
    // takeKey later returns it without padding.
    auto *nameItem = new SpecialItem(name.simplified());
    nameItem->setFont(boldFont());
    // Shown in the user's date format, sorted by the date itself.
    auto *born = new SpecialItem(userDateText(birth));
    // yyyyMMdd sorts as text in date order, for example 20190305 before 20201101; an invalid date
    // gets an empty sort key.
    born->setData(birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")) : QString(), SpecialItem::SortKeyRole);
    m_model->appendRow({nameItem, born, new SpecialItem(colour), new SpecialItem(key.trimmed())});
}

void AnimalSelectDialog::fillList()
{
    // The guard object lives until the function ends, on either return path.
    const WaitCursor busy;
    // Every row is removed first, so toggling the radio buttons replaces the list instead of
    // adding to it.
    m_model->removeRows(0, m_model->rowCount());
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString female = tr("w");
    // A sex counts as female when its trimmed text starts with the translated "w". With m_sex 1
    // only those rows pass; with m_sex 0 every other row passes, castrates and empty sexes
    // included. For example, "weiblich" with m_sex 0 gives true == false, so the row is left out.
    auto wanted = [&](const QString &sex) { return sex.trimmed().startsWith(female) == (m_sex == 1); };
    if (m_table == 0) {
        for (const StammListRow &row : store.stockNames().getStammListRows()) {
            if (wanted(row.sex))
                appendRow(row.name, row.birth, row.colourNames, row.id);
        }
        return;
    }
    const QStringList fields{QStringLiteral("ID"), QStringLiteral("NAME"), QStringLiteral("SEX"),
                             QStringLiteral("GEB")};
    // Each row holds the requested fields in order: 0 ID, 1 NAME, 2 SEX, 3 GEB. value() gives an
    // empty string for a missing column, so a short row counts as not female and undated.
    for (const QStringList &row : store.readColumns(ObjectDataStore::TableId::Genealani, fields)) {
        if (!wanted(row.value(2)))
            continue;
        // A GEB text that does not parse gives an invalid QDate, which appendRow shows with an
        // empty sort key.
        const QDate birth = QDate::fromString(row.value(3).trimmed(), QStringLiteral("yyyyMMdd"));
        // The colour is looked up per row by the trimmed ID, while the raw ID goes in as the key
        // and appendRow trims it.
        appendRow(row.value(1), birth, store.foreign().getFremdtierColor(row.value(0).trimmed()).namesText, row.value(0));
    }
}

void AnimalSelectDialog::sexSet(int id)
{
    m_sex = id;
    fillList();
}

void AnimalSelectDialog::stammSet(int id)
{
    m_table = id;
    fillList();
}

void AnimalSelectDialog::takeKey(const QString &key)
{
    // An empty key keeps the dialog open behind the hint, and m_key stays as it was.
    if (key.isEmpty()) {
        MessageBoxes::information(this, tr("Welches Tier?"),
                                  tr("Bitte markieren Sie das Tier,\nfür welches das Vorkommen in der Datenbank "
                                     "untersucht werden soll!"));
        return;
    }
    m_key = key;
    accept();
}

void AnimalSelectDialog::ok_pressed()
{
    const QModelIndex current = m_view->currentIndex();
    // The current index may sit in any column, so the row is mapped to the KeyColumn item; with no
    // current row the empty key brings up the hint.
    takeKey(current.isValid() ? m_model->item(current.row(), KeyColumn)->text() : QString());
}

void AnimalSelectDialog::doubleClick(const QModelIndex &index)
{
    // Same path as OK, but the clicked row is used instead of the current one.
    takeKey(index.isValid() ? m_model->item(index.row(), KeyColumn)->text() : QString());
}

#include "moc_AnimalSelectDialog.cpp"
