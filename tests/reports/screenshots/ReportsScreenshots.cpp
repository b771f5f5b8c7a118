// Shows the data-sheet manager with the list of young still to hand over and
// saves a screenshot into the folder given as argument. Fails when the picture
// stays blank. Run under Xvfb where it is available.
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "Screenshot.h"
#include "SpecialTreeView.h"
#include "StoreLitters.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QStandardItem>

namespace {

void fill(DataFolderBuilder &data)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString litter = data.addWurf(data.addStammtier("Bella", "weiblich"), data.addStammtier("Bruno", "männlich"),
                                        "01.03.2008");
    const QStringList names = {"Krümel", "Keks", "Kiwi", "Kasimir"};
    for (int i = 0; i < names.size(); ++i) {
        JUNGTIER_ young;
        young.wid = litter;
        young.tid = litter + "j" + QString::number(i + 1);
        young.name = names[i];
        young.sex = i % 2 ? "männlich" : "weiblich";
        young.birthText = "01.03.2008";
        store.litters().addJungtier(young);
        COLOR_ colour;
        colour.rasse = "Glatthaar";
        colour.farbe = i % 2 ? "schwarz" : "creme";
        store.litters().addJungtierColor(young.tid, colour);
    }
}

} // namespace

int main(int argc, char **argv)
{
    testenv::beginTest();
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("reports-screenshots");
    QDir().mkpath(folder);
    DataFolderBuilder data;
    fill(data);

    bool ok = true;
    {
        OverOPW manager(nullptr, false);
        manager.tree()->expandAll();
        manager.aSingleClick(manager.itemOf(123)->index());
        ok = screenshot::shoot(manager, folder + QStringLiteral("/data-sheet-manager.png")) && ok;
    }
    data.close();
    testenv::endTest();
    return ok ? 0 : 1;
}
