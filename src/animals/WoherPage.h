#pragma once

#include <QWizardPage>

class QCheckBox;
class QComboBox;

// Where the new animal comes from: an origin, known or typed new, or the
// user's own breeding.
class WoherPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit WoherPage(QWidget *parent);

    bool isComplete() const override;
    int nextId() const override;

    QString originText() const;
    bool ownYoung() const;

public slots:
    void comboChanged(const QString &text);
    void cbClicked(int state);

private:
    QCheckBox *m_own = nullptr;
    QComboBox *m_origin = nullptr;
};
