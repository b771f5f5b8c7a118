#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColorGroups.h"
#include "DataFolderBuilder.h"
#include "FailedSave.h"
#include "GeneticsFixture.h"
#include "ObjectDataStore.h"
#include "RedirectGeneticCheck.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace colour_saves {

const QString Carrier = QStringLiteral("Aa BB CC EE PP rnrn SS");
const QString Recessive = QStringLiteral("aa BB CC EE PP rnrn SS");

ObjectDataStore &store() { return ObjectDataStore::instance(); }

QString withCodes(DataFolderBuilder &folder, const QString &name, const QString &sex, const QString &fcode)
{
    const QString id = folder.addStammtier(name, sex, QStringLiteral("Glatthaar"), QStringLiteral("Agouti"));
    COLOR_ colour = store().getStammColorPlain(id);
    colour.fcode = fcode;
    colour.rcode = WildBreed;
    store().modStammColorPlain(id, colour);
    return id;
}

QString secondCode(QDialog &dialog)
{
    return dialog.findChild<QLineEdit *>(QStringLiteral("secondColourCode"))->text();
}

TEST_P(FailedSaveTest, KeepsTheDialogOpenWithItsInput) { checkFailedSave(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FailedSaveTest,
    ::testing::Values(FailedSave{
        "CorrectedParentColour",
        [](DataFolderBuilder &folder) {
            const QString bella = withCodes(folder, QStringLiteral("Bella"), QStringLiteral("weiblich"), Carrier);
            const QString bruno = withCodes(folder, QStringLiteral("Bruno"), QStringLiteral("männlich"), Recessive);
            COLORDATA_ young;
            young.farbe = QStringLiteral("Agouti");
            young.rasse = QStringLiteral("Glatthaar");
            young.fcode = QStringLiteral("AA BB CC EE PP rnrn SS");
            young.rcode = WildBreed;
            ColorGroups::instance().seedIfEmpty(); // the colour names' terms, else seeded by OK's first write
            auto dialog = std::make_unique<RedirectGeneticCheck>(nullptr, bella, bruno, young);
            dialog->findChild<QLineEdit *>(QStringLiteral("secondColourCode"))->setText(Carrier);
            dialog->parentsChanged = true;
            return std::unique_ptr<QDialog>(std::move(dialog));
        },
        secondCode,
        [] { return store().getStammColorPlain(store().getStammIdByName(QStringLiteral("Bruno"))).fcode == Carrier; },
        {}, true, 1}),
    failedSaveName);

} // namespace colour_saves
