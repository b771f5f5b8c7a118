#pragma once

#include <QDialog>
#include <QStringList>

class QTreeWidget;

// Links a newly entered litter to one of the breeding-pair entries that could
// belong to it, or lets the user ask for a new entry instead.
class ZuchtWurfSelectDlg : public QDialog
{
    Q_OBJECT

public:
    ZuchtWurfSelectDlg(QWidget *parent, const QStringList &pairIds, const QString &litterId);

    // Accepted and linked: the chosen entry holds the litter. Accepted and not
    // linked: the opener creates a new entry.
    bool isLinked() const { return m_linked; }
    QTreeWidget *candidates() const { return m_tree; }

public slots:
    void ok_pressed();
    void ok_new_pressed();

private:
    void fillCandidates(const QStringList &pairIds);

    bool m_linked = false;
    QString m_litterId;
    QTreeWidget *m_tree;
};
