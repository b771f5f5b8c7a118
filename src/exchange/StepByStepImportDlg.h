#pragma once

#include "ExchangeSectionTable.h"

#include <QDialog>
#include <QList>

class QLabel;

// "IMPORT...Step by Step": shown before each step of an import run. It lists
// the six steps with their state and asks whether to run the next one, skip
// it or cancel the run; the import manager reads the answer (rejected: cancel;
// accepted: run it, or leave it out when skipped() is set).
class StepByStepImportDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int StepCount = ExchangeSectionTable::StepCount;

    // steps: per step whether it is part of this import (step 0 always is).
    StepByStepImportDlg(QWidget *parent, const QList<bool> &steps, int current);

    bool skipped() const { return m_skipped; }
    // The rich text of the step list.
    static QString stepTable(const QList<bool> &steps, int current);

public slots:
    void ok_pressed();
    void jump_pressed();

private:
    bool m_skipped = false;
};
