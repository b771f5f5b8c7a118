#pragma once

class ImportStepPage;
class QWidget;

// The pages of the import steps after the base data (1 pedigree, 2 litters,
// 3 illnesses, 4 weights, 5 prizes). A step whose page the program does not
// have yet gets none: its tab stays disabled and the run passes it over.
namespace ImportStepPages {

ImportStepPage *create(int step, QWidget *parent);

} // namespace ImportStepPages
