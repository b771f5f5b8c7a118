// Opens the trial pairing for a female and a male with a litter together,
// shows their breeding records side by side, photographs the window into the
// file given as argument and checks that the picture is drawn.
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "ProbePairWidget.h"
#include "Screenshot.h"
#include "StoreStockNames.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

int main(int argc, char **argv)
{
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("test-pairing.png");
    DataFolderBuilder herd;
    const QString bella = herd.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"),
                                            QStringLiteral("Glatthaar"), QStringLiteral("rot"));
    const QString bruno = herd.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"),
                                            QStringLiteral("Rex"), QStringLiteral("schwarz"));
    const QString litter = herd.addWurf(bella, bruno, QStringLiteral("01.03.2025"));
    herd.addJungtier(litter, QStringLiteral("1"), QStringLiteral("Anton"), QStringLiteral("männlich"));
    herd.addJungtier(litter, QStringLiteral("2"), QStringLiteral("Berta"), QStringLiteral("weiblich"));

    // The partner lists are the store's, built when it opens.
    ObjectDataStore::instance().stockNames().reloadWeibchenLists();
    ObjectDataStore::instance().stockNames().reloadMaennchenLists();

    ProbePairWidget pairing(nullptr, 0, 0, QString());
    for (QComboBox *list : {pairing.femaleList(), pairing.maleList()}) {
        list->setCurrentIndex(1);
        emit list->textActivated(list->currentText());
    }
    pairing.raiseTheWidget(ProbePairWidget::StatisticsView);
    if (pairing.femaleKey().isEmpty() || pairing.maleKey().isEmpty())
        return screenshot::fail(QStringLiteral("the pair was not chosen"));
    if (!screenshot::shoot(pairing, target))
        return 1;
    return herd.close() ? 0 : screenshot::fail(QStringLiteral("the data folder could not be closed"));
}
