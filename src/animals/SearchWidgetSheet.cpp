// The "Daten" tab of the free-standing search: one animal's data sheet and its links.
#include "SearchWidget.h"

#include "AnimalDataSheet.h"
#include "HerkunftsDlg.h"
#include "HtmlLink.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"

#include <QTextBrowser>
#include <QUrl>

void SearchWidget::showAnimalData(const QString &key)
{
    // The whole sheet is composed by AnimalDataSheet for the key and replaces whatever the browser
    // showed before.
    m_sheet->setHtml(AnimalDataSheet::html(key));
}

void SearchWidget::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    // An "HK" link names an origin: its name is looked up in the store's addresses and the origin
    // directory opens with it.
    if (link.is(QStringLiteral("HK"))) {
        HerkunftsDlg directory(this, ObjectDataStore::instance().addresses().getHerkunftName(link.key), QString());
        // Cancelling, or choosing a blank id, leaves the current animal shown.
        if (directory.exec() == QDialog::Accepted && !directory.selectedTierId().trimmed().isEmpty())
            showAnimal(directory.selectedTierId().trimmed());
    } else if (link.is(QStringLiteral("A"))) {
        // An "A" link's key is shown directly; any other link kind is ignored.
        showAnimal(link.key);
    }
}
