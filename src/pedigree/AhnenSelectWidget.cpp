/*
 * A dialog for choosing a female or male ancestor from stock animals or from foreign-bred animals,
 * listed in a combo box. selectedId turns the chosen entry back into an ID: stock entries by a
 * name lookup in the store, foreign entries by the text after the last "- ". For foreign animals,
 * a button enters a new animal, refills the list and selects it. OK accepts, and closing the
 * window rejects.
 */
#include "AhnenSelectWidget.h"

#include "ComboText.h"
#include "DialogButtons.h"
#include "IconButton.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "StoreForeign.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

AhnenSelectWidget::AhnenSelectWidget(QWidget *parent, bool female, bool stock)
    : QDialog(parent), m_female(female), m_stock(stock)
{
    setWindowTitle(female ? tr("Weiblicher Ahnen...") : tr("Männlicher Ahnen..."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(fillTemplate(tr("Auswahl an %1 %2:"),
                                              {female ? tr("weiblichen") : tr("männlichen"),
                                               stock ? tr("Stammtieren") : tr("Fremdzuchttieren")}),
                                 this));
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    m_choice = new QComboBox(this);
    // The box is not editable, so selectedId only sees texts that came from the store.
    m_choice->setEditable(false);
    ObjectDataStore &store = ObjectDataStore::instance();
    if (stock)
        m_choice->addItems(female ? store.weibchenList() : store.maennchenList());
    else
        m_choice->addItems(female ? store.foreign().getFremdtierWeibchenTexts() : store.foreign().getFremdtierMaennchenTexts());
    row->addWidget(m_choice, 1);
    // Only foreign-bred animals can be entered from here; for stock lists m_newFremd stays null.
    if (!stock) {
        m_newFremd = IconButton::push(this, themeIcon("list-add", QStyle::SP_FileDialogNewFolder), 0,
                                      tr("Neues Tier aus Fremdzucht eingeben"), 36);
        connect(m_newFremd, &QPushButton::clicked, this, &AhnenSelectWidget::setNewFremd);
        row->addWidget(m_newFremd);
    }
    layout->addWidget(new QLabel(tr("<qt>Der Stammbaum des eingefügten Ahnen wird natürlich komplett übernommen</qt>"),
                                 this));
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &AhnenSelectWidget::ok_pressed);
    layout->addWidget(buttons);
}

QString AhnenSelectWidget::selectedId() const
{
    const QString text = m_choice->currentText();
    // Stock entries are names, and an empty combo gives a null ID without asking the store.
    if (m_stock)
        return text.isEmpty() ? QString() : ObjectDataStore::instance().stockNames().getStammIdByName(text);
    // Foreign entries end in "- " and the ID, so "X - 42" gives "42"; lastIndexOf keeps any
    // earlier dash inside the name.
    const qsizetype dash = text.lastIndexOf(QLatin1String("- "));
    if (dash < 0)
        return QString();
    return text.mid(dash + 2).trimmed();
}

void AhnenSelectWidget::ok_pressed()
{
    accept();
}

// The new animal's entry is the store's own list text, so that it matches the refilled list.
void AhnenSelectWidget::setNewFremd()
{
    // The second argument is 1 for a female and 0 for a male; an empty key leaves the list as it
    // was.
    const QString key = OldieInDlg::enterAnimal(this, m_female ? 1 : 0, QString());
    if (key.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The list is rebuilt from the store so that it holds the new animal.
    m_choice->clear();
    m_choice->addItems(m_female ? store.foreign().getFremdtierWeibchenTexts() : store.foreign().getFremdtierMaennchenTexts());
    const QString text = store.foreign().getFremdtierListText(key);
    selectOrAddText(m_choice, text);
}

void AhnenSelectWidget::closeEvent(QCloseEvent *event)
{
    // Closing through the window frame counts as a cancel, so exec() returns Rejected.
    reject();
    event->accept();
}

#include "moc_AhnenSelectWidget.cpp"
