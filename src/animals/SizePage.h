#pragma once

#include <QWizardPage>

class QLineEdit;
class QPlainTextEdit;

// Litter size, body size and defects of the new animal; for an own young the
// litter's size and the young's defects remark are shown.
class SizePage : public QWizardPage
{
    Q_OBJECT
public:
    explicit SizePage(QWidget *parent);
    int nextId() const override;
    void initializePage() override;

    QString litterSize() const;
    QString bodySize() const;
    QString defects() const;

private:
    QLineEdit *m_litter = nullptr;
    QLineEdit *m_size = nullptr;
    QPlainTextEdit *m_defects = nullptr;
    QString m_young; // the own young the page was filled from; empty for an animal from outside
};
