/*
 * Answers the pair windows' link questions: which link kinds name a breeder or an animal, runs the
 * origin directory for a breeder link and returns the animal picked there, and opens a
 * foreign-bred animal in its own entry dialog.
 */
#include "PairLinks.h"

#include "HerkunftsDlg.h"
#include "HtmlLink.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "StoreAddresses.h"

bool PairLinks::isOrigin(const HtmlLink &link)
{
    return link.is(QStringLiteral("HKM")) || link.is(QStringLiteral("HKP"));
}

bool PairLinks::isAnimal(const HtmlLink &link)
{
    return link.is(QStringLiteral("A")) || link.is(QStringLiteral("AB")) || link.is(QStringLiteral("AZ"));
}

QString PairLinks::chooseFromOrigin(QWidget *parent, const HtmlLink &link, const QString &female,
                                    const QString &male)
{
    // The link's key names the origin; an "HKM" link hands the directory the female key, any other
    // link the male key.
    HerkunftsDlg directory(parent, ObjectDataStore::instance().addresses().getHerkunftName(link.key),
                           link.is(QStringLiteral("HKM")) ? female : male);
    // A cancelled or closed directory gives an empty key, so the caller can tell that no animal
    // was chosen.
    if (directory.exec() != QDialog::Accepted)
        return QString();
    return directory.selectedTierId();
}

void PairLinks::openForeign(QWidget *parent, const QString &key) { OldieInDlg::editAnimal(parent, key); }
