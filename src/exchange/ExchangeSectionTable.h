#pragma once

#include "ExchangeSections.h"

#include <QList>
#include <QString>

#include <array>

class ExchangeAddressText;
class ImportStepPage;
class QWidget;
struct STAMMTIER_;

// What a section writer reads: the animal's key (a young's key for a young),
// the stock animal (none for a young) and the address levels of the export.
struct ExportSubject
{
    const QString &key;
    const STAMMTIER_ *stock;
    ExchangeAddressText &addresses;
};

// One section of the exchange file as the program handles it. The captions are
// translated by the window that shows them, in the context their comment names.
struct ExchangeSectionRow
{
    ExchangeSection section; // its tag and its text in a split file
    const char *stepCaption; // under the step button of the import manager ("ImportNewDlg")
    const char *tab;         // the tab of its import page ("ImportNewDlg")
    const char *failure;     // the import manager's message when the step fails ("ImportNewDlg")
    const char *stepButton;  // the step window's run button ("StepByStepImportDlg")
    // The step window's row ("StepByStepImportDlg"): for step 0 row attribute and
    // picture, for the others row attribute, cell attribute, picture and the
    // two type markers around the step's name.
    const char *stepRow;
    const char *exportBox;   // the export manager's check box ("ExportDlg"); none for the base data
    ImportStepPage *(*page)(QWidget *parent); // its import page; none for the base data
    // The whole block for a stock animal and for a young; none where the kind
    // does not write the section.
    QString (*stockBlock)(const ExportSubject &subject);
    QString (*youngBlock)(const ExportSubject &subject);
};

// Every section of the exchange file, one row each, in the order of the import
// run: the row's index is its step. The first row is the base data: it is
// always imported and written, its page (BaseImportWidget) and its block
// (ExchangeBlocks::stamm) take the field choice, so they stand apart. A new
// section is a tag in ExchangeSections.h, a row here, its page and its writers
// (ExportParser, ExportJungesParser); the compiler refuses a table without a
// row for every tag.
namespace ExchangeSectionTable {

// One step per section of the file.
inline constexpr int StepCount = static_cast<int>(exchangeSectionTags.size());

const std::array<ExchangeSectionRow, StepCount> &rows();

// The page of a step after the base data; none for step 0 or a step out of range.
ImportStepPage *createPage(int step, QWidget *parent);

// The steps whose sections the kind writes besides the base data, in file
// order: the export's section choice holds one flag per step, in this order.
QList<int> writtenSteps(bool young);

// The blocks of the chosen sections in file order (choice as for writtenSteps).
QString blocks(bool young, const QList<int> &choice, const ExportSubject &subject);

} // namespace ExchangeSectionTable
