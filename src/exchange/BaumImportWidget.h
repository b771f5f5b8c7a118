#pragma once

#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "ImportStepPage.h"

#include <QHash>
#include <QString>
#include <QStringList>

class SpecialItemModel;
class SpecialTreeView;

// The "Stammbaum" tab of the import manager: shows the ancestors of the file
// and, in its step, lets the user assign them (BaumPreviewDlg), which stores
// them with the parents the assignment gives the new animal.
class BaumImportWidget : public ImportStepPage
{
    Q_OBJECT
public:
    explicit BaumImportWidget(QWidget *parent);

    // True when at least one ancestor row was read.
    bool parseBaum(const QString &section);
    // False when the assignment was cancelled.
    bool importBaum(const QString &animalId);
    static QString relationCode(const QString &path);

    bool parseSection(const QString &section) override { return parseBaum(section); }
    bool importFor(const QString &animalId) override { return importBaum(animalId); }

    SpecialItemModel *model() const { return m_model; }
    const QStringList &motherPaths() const { return m_motherPaths; }
    const QStringList &fatherPaths() const { return m_fatherPaths; }
    const QHash<QString, IMPORTZEILE_> &ahnen() const { return m_ahnen; }
    const QHash<QString, IMPORTZUECHTER_> &breeders() const { return m_breeders; }

private:
    SpecialTreeView *m_view = nullptr;
    SpecialItemModel *m_model = nullptr;
    QStringList m_motherPaths;
    QStringList m_fatherPaths;
    QHash<QString, IMPORTZEILE_> m_ahnen;
    QHash<QString, IMPORTZUECHTER_> m_breeders;
};
