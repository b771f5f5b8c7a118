#pragma once

#include "StoreReporter.h"

#include <QPointer>
#include <QProgressDialog>

class QWidget;

// Shows what the data store reports: failures as message boxes, the check run
// in a progress dialog; asks for the files it writes in a file dialog.
class StoreMessages : public StoreReporter
{
public:
    explicit StoreMessages(QWidget *parent = nullptr) : m_parent(parent) {}
    ~StoreMessages() override;

    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    void progressStart(const QString &title, const QString &label, const QString &cancelText, int maximum,
                       int minimumDurationMs) override;
    void progressValue(int value) override;
    void progressEnd() override;
    QString saveFileName(const QString &caption, const QString &directory, const QString &filter) override;

    QProgressDialog *progressDialog() const { return m_progress; }

private:
    QWidget *m_parent;
    QPointer<QProgressDialog> m_progress;
};
