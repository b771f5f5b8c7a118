/*
 * Holds one row per step of the exchange import and export: its section, its captions, the import
 * page factory and the writers for a stock or a young export. The import dialogs create step pages
 * through createPage. The export builds its text through blocks, whose choice flags follow the
 * order that writtenSteps gives. The static_assert checks at compile time that every section tag
 * has exactly one captioned row.
 */
#include "ExchangeSectionTable.h"

#include "BaumImportWidget.h"
#include "ExportJungesParser.h"
#include "ExportParser.h"
#include "GewichtImportWidget.h"
#include "KrankImportWidget.h"
#include "PreisImportWidget.h"
#include "WurfImportWidget.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// One factory for every page that is built from its parent alone.
template <typename Page> ImportStepPage *sectionPage(QWidget *parent)
{
    return new Page(parent);
}

ImportStepPage *litterSectionPage(QWidget *parent)
{
    // The litter page also gets the function that asks for a breeding partner in a dialog.
    return new WurfImportWidget(parent, &chooseWurfPartnerInDialog);
}

// The Stamm row has no page and no writers here, and a null writer keeps a section out of that
// kind of export. The texts are only marked for translation under the named contexts, not
// translated here.
constexpr std::array<ExchangeSectionRow, ExchangeSectionTable::StepCount> sectionRows{{
    {ExchangeSection::Stamm, QT_TRANSLATE_NOOP("ImportNewDlg", "Basis"), QT_TRANSLATE_NOOP("ImportNewDlg", "Stammdaten"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Stammtiererfassung wurde abgebrochen oder ist gescheitert."),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "STAMMDATEN importieren"),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "<tr %1><td>%2</td><td><nobr><font size=+2><b>Stammdaten</b></font> "
                                              "...inkl. Erfassung des Züchters</nobr></td></tr>"),
     nullptr, nullptr, nullptr, nullptr},
    {ExchangeSection::Baum, QT_TRANSLATE_NOOP("ImportNewDlg", "Stammbaum"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Stammbaum"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Stammbaumerfassung wurde abgebrochen oder ist gescheitert."),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "STAMMBAUM importieren"),
     QT_TRANSLATE_NOOP("StepByStepImportDlg",
                       "<tr %1><td %2>%3</td><td>%4Stammbaum%5 ...alle Vorfahren inkl. deren Züchter</td></tr>"),
     QT_TRANSLATE_NOOP("ExportDlg", "Stammbaum"), &sectionPage<BaumImportWidget>, &ExportParser::pedigreeBlock,
     &ExportJungesParser::pedigreeBlock},
    {ExchangeSection::Litter, QT_TRANSLATE_NOOP("ImportNewDlg", "Würfe"), QT_TRANSLATE_NOOP("ImportNewDlg", "Würfe"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Wurferfassung wurde abgebrochen oder ist gescheitert."),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "WÜRFE importieren"),
     QT_TRANSLATE_NOOP("StepByStepImportDlg",
                       "<tr %1><td %2>%3</td><td>%4Würfe%5 ...Zuchtpartner inkl. deren Züchter</td></tr>"),
     QT_TRANSLATE_NOOP("ExportDlg", "Würfe"), &litterSectionPage, &ExportParser::litterBlock, nullptr},
    {ExchangeSection::Krank, QT_TRANSLATE_NOOP("ImportNewDlg", "Krankheit"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Krankenblatt"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Krankenblatterfassung wurde abgebrochen oder ist gescheitert."),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "KRANKENBLATT importieren"),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "<tr %1><td %2>%3</td><td>%4Krankenblatt%5</td></tr>"),
     QT_TRANSLATE_NOOP("ExportDlg", "Krankheiten"), &sectionPage<KrankImportWidget>, &ExportParser::illnessBlock,
     nullptr},
    {ExchangeSection::Weight, QT_TRANSLATE_NOOP("ImportNewDlg", "Gewicht"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Gewichtskontrolle"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Gewichtserfassung wurde abgebrochen oder ist gescheitert."),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "GEWICHT importieren"),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "<tr %1><td %2>%3</td><td>%4Gewichtsmessungen%5</td></tr>"),
     QT_TRANSLATE_NOOP("ExportDlg", "Gewichtskontrolle"), &sectionPage<GewichtImportWidget>,
     &ExportParser::weightBlock, &ExportJungesParser::weightBlock},
    {ExchangeSection::Prausz, QT_TRANSLATE_NOOP("ImportNewDlg", "Auszeichnung"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Auszeichnungen"),
     QT_TRANSLATE_NOOP("ImportNewDlg", "Auszeichnungserfassung wurde abgebrochen oder ist gescheitert."),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "AUSZEICHNUNG importieren"),
     QT_TRANSLATE_NOOP("StepByStepImportDlg", "<tr %1><td %2>%3</td><td>%4Auszeichnungen%5</td></tr>"),
     QT_TRANSLATE_NOOP("ExportDlg", "Preise/Auszeichnungen"), &sectionPage<PreisImportWidget>,
     &ExportParser::prizeBlock, nullptr},
}};

// Every section of the file has exactly one row.
constexpr bool sectionRowsComplete()
{
    // Each tag index is compared with the row's section as a number, so the section values must
    // match the positions in the tag list.
    for (std::size_t tag = 0; tag < exchangeSectionTags.size(); ++tag) {
        int found = 0;
        for (const ExchangeSectionRow &row : sectionRows)
            found += static_cast<std::size_t>(row.section) == tag && row.stepCaption ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}
// A section added to the tag list without a row, or given two rows, stops the build.
static_assert(sectionRowsComplete(), "one row per section of the exchange file");

using SectionWriter = QString (*)(const ExportSubject &);

SectionWriter sectionWriter(const ExchangeSectionRow &row, bool young)
{
    // Young animals use the young writer; a null writer means the section is not exported for that
    // kind of animal.
    return young ? row.youngBlock : row.stockBlock;
}

} // namespace

namespace ExchangeSectionTable {

const std::array<ExchangeSectionRow, StepCount> &rows()
{
    return sectionRows;
}

ImportStepPage *createPage(int step, QWidget *parent)
{
    // Step 0 and steps without a page factory give no page; the caller must handle null.
    if (step <= 0 || step >= StepCount || !sectionRows[step].page)
        return nullptr;
    return sectionRows[step].page(parent);
}

QList<int> writtenSteps(bool young)
{
    QList<int> steps;
    for (int step = 0; step < StepCount; ++step) {
        // Only steps with a writer for this kind of export get a flag.
        if (sectionWriter(sectionRows[step], young))
            steps.append(step);
    }
    // Steps are ordered by their section, so the flags follow the file's section order rather than
    // the table's order. For a young export only the pedigree and weight rows have writers, which
    // gives two flags; a stock export gets five.
    std::sort(steps.begin(), steps.end(),
              [](int a, int b) { return sectionRows[a].section < sectionRows[b].section; });
    return steps;
}

QString blocks(bool young, const QList<int> &choice, const ExportSubject &subject)
{
    QString text;
    const QList<int> steps = writtenSteps(young);
    for (qsizetype flag = 0; flag < steps.size(); ++flag) {
        // A flag missing from the choice reads as 0 and skips its section; the flag's position,
        // not the step number, picks the writer.
        if (choice.value(flag) == 1)
            text += sectionWriter(sectionRows[steps[flag]], young)(subject);
    }
    return text;
}

} // namespace ExchangeSectionTable
