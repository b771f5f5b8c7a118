#pragma once

#include "BaseImportSave.h"
#include "COLOR_.h"
#include "IMPORTZUECHTER_.h"
#include "STAMMTIER_.h"
#include "StammImport.h"

#include <QString>
#include <QWidget>

class SpecialItemModel;
class SpecialTreeView;

// The "Stammdaten" tab of the import manager: shows the base data of the
// file and, in the import's first step, creates the stock animal from them
// with its breeder, colour, remark and litter size.
class BaseImportWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseImportWidget(QWidget *parent);

    void parseStamm(const QString &section);
    // The new animal's ID; empty when the user cancelled or a write failed
    // (then nothing of the step is written, and it may run again).
    QString importStamm();

    const IMPORTZUECHTER_ &breeder() const { return m_breeder; }
    SpecialItemModel *model() const { return m_model; }

private:
    bool settleName();
    bool settleBreeder(bool &newOrigin, QString &origin);
    QString save(bool newOrigin, const QString &origin);
    BaseImportSave::Request request(bool newOrigin, const QString &origin) const;
    void showPreview();

    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    StammImport m_import;
    IMPORTZUECHTER_ m_breeder;
    STAMMTIER_ m_animal;
    COLOR_ m_colour;
};
