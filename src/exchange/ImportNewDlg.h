#pragma once

#include "ExchangeSectionTable.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class BaseImportWidget;
class ImportStepPage;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;

// "Importmanager": previews an exchange file in six tabs and imports its
// animal step by step (base data, pedigree, litters, illnesses, weights,
// prizes). The first step creates the stock animal. Each step is one store
// transaction: a step that fails writes nothing, a run that is cancelled or
// fails keeps the steps it did, and the next run goes on at the first step
// not done. Accepted only at the end of a complete run.
class ImportNewDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int StepCount = ExchangeSectionTable::StepCount;
    // The page of a step after the base data, or none (ExchangeSectionTable::createPage).
    using PageFactory = std::function<ImportStepPage *(int step, QWidget *parent)>;

    ImportNewDlg(QWidget *parent, const QString &fileName);
    ImportNewDlg(QWidget *parent, const QString &fileName, const PageFactory &pages);

    // The stock animal the first step created; empty until then.
    const QString &newAnimalId() const { return m_newAnimalId; }
    BaseImportWidget *basePage() const { return m_base; }
    QTabWidget *tabs() const { return m_tabs; }
    // Per step whether it is part of this import.
    const QList<bool> &steps() const { return m_steps; }

public slots:
    void importManuell();

private:
    enum class StepRun { Done, Failed, Cancelled };

    QFrame *buildProgress();
    QWidget *buildButtons();
    void readFile(const QString &fileName);
    StepRun runBaseStep();
    StepRun runLaterStep(int step);
    void setStepPicture(int step, const QString &picture);
    void endRun(int failedStep);

    BaseImportWidget *m_base = nullptr;
    std::array<ImportStepPage *, StepCount> m_pages{};
    QTabWidget *m_tabs = nullptr;
    QFrame *m_progress = nullptr;
    std::array<QToolButton *, StepCount> m_stepButtons{};
    QLabel *m_previewLabel = nullptr;
    QPushButton *m_start = nullptr;
    QList<bool> m_steps;
    std::array<bool, StepCount> m_done{};
    QString m_newAnimalId;
};
