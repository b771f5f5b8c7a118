// The "Daten" tab of the free-standing search: one animal's data sheet and its links.
#include "SearchWidget.h"

#include "AnimalDataSheet.h"
#include "HtmlLink.h"
#include "ObjectDataStore.h"

#include <QTextBrowser>
#include <QUrl>

void SearchWidget::showAnimalData(const QString &key)
{
    m_sheet->setHtml(AnimalDataSheet::html(key));
}

void SearchWidget::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    if (link.is(QStringLiteral("HK"))) {
        if (!m_originDirectory)
            return;
        const QString chosen = m_originDirectory(this, ObjectDataStore::instance().getHerkunftName(link.key));
        if (!chosen.trimmed().isEmpty())
            showAnimal(chosen.trimmed());
    } else if (link.is(QStringLiteral("A"))) {
        showAnimal(link.key);
    }
}
