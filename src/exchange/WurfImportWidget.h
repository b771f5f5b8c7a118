#pragma once

#include "ImportStepPage.h"
#include "LitterImport.h"
#include "WurfImportSave.h"
#include "WurfPartnerChoice.h"

#include <QList>

class SpecialItemModel;
class SpecialTreeView;
class QLabel;
class QStandardItem;

// The "Würfe" tab of the import manager: the litters of the file with their
// partners and young. In its step it asks once whether the litters are to be
// taken over; then, litter by litter, the user assigns the partner's breeder
// and the partner itself, and after the last answer the litters are stored
// with their young.
class WurfImportWidget : public ImportStepPage
{
    Q_OBJECT
public:
    WurfImportWidget(QWidget *parent, const WurfPartnerChoice &choosePartner);

    bool parseWurf(const QString &section);
    // False when a write failed: nothing of the step is written, and the next
    // call asks for the breeders and partners anew and does the step once.
    bool importWuerfe(const QString &animalId);

    bool parseSection(const QString &section) override { return parseWurf(section); }
    bool importFor(const QString &animalId) override { return importWuerfe(animalId); }

    SpecialItemModel *model() const { return m_model; }
    const LitterImport &litters() const { return m_litters; }

private:
    enum class LitterState { Open, Chosen, Done };

    void showLitters();
    void appendPartnerRows(const LitterBlockImport &litter);
    QStandardItem *appendDetail(QStandardItem *parent, const QString &label, const QString &value);
    bool askTakeOver();
    void choose(int index, WurfImportSave::Progress &progress);

    WurfPartnerChoice m_choosePartner;
    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QLabel *m_notes = nullptr;
    LitterImport m_litters;
    QList<LitterState> m_states;
    QList<WurfImportSave::Progress> m_progress;
    bool m_takeOver = false;
};
