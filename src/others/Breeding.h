#pragma once

#include <QFrame>

class QComboBox;
class QPushButton;

// The cage line of the status panel: the current stock animal's cage, chosen
// from all cages, a new cage and the cage overview. The compact form (the
// combo alone) serves the cage change dialog and never asks or marks changes.
class Breeding : public QFrame
{
    Q_OBJECT
public:
    Breeding(QWidget *parent, bool compact);

    // The panel protocol; all three act on the store's current animal.
    void clearData();
    void loadData(const QString &key = QString());
    // False when a write failed (told by the store); the change stays marked then.
    bool saveData(const QString &key = QString());

    // Shows the cage without a question or a change mark.
    void setBecken(const QString &id);
    QString currentBecken() const;
    bool isChanged() const { return m_changed; }
    // A cage was chosen that is not the animal's stored one: the stored one chosen again is no change.
    bool edited() const;

public slots:
    void cbChanged(const QString &designation);
    void enterNewBecken();
    void beckenOverview();
    void reloadBList();

signals:
    void exChanged(uint what);
    void openBeckenOver(const QString &designation);

private:
    void fillCombo();
    void refillKeepingChoice();
    void selectText(const QString &designation);
    void markChanged();
    bool ask(const QString &title, const QString &text);

    bool m_changed = false;
    bool m_compact = false;
    bool m_guard = false;
    QString m_loadedName;
    QString m_loadedId;
    QComboBox *m_combo = nullptr;
    QPushButton *m_newCage = nullptr;
    QPushButton *m_overview = nullptr;
};
