#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;

// For one locus at which a young's genotype cannot come from its parents: the
// three genotypes, and on request proposals either for both parents ("x   +   y")
// or for the young alone. Every proposal is a genotype of the locus as the
// vocabulary writes it. The picked proposal is read from solution after an
// accepted run.
class GeneticSolutionDlg : public QDialog
{
    Q_OBJECT

public:
    // locus: colour locus 0-6 (A ... S) when breed is false, breed position 0-8
    // (Ch ... St) when it is true.
    GeneticSolutionDlg(QWidget *parent, QString firstToken, QString secondToken, QString youngToken, int locus,
                       bool breed, QString firstName, QString secondName);

    static const QString Separator; // between the parents' tokens of a proposal

    QStringList proposals; // the parents' proposals of the last computation
    QString solution;

public slots:
    void eresult();
    void jresult();
    void esolShow(int id);
    void jsolShow(int id);

private:
    QString makeToken(const QString &x, const QString &y) const;
    QStringList allelesOf(const QString &token) const;
    QGroupBox *proposalBox(const QString &name, int count, const QString &tip, QButtonGroup *&group);
    void pick(const QString &text);

    QString m_first, m_second, m_young;
    int m_locus;
    bool m_breed;
    QButtonGroup *m_parentsGroup = nullptr;
    QButtonGroup *m_youngGroup = nullptr;
    QGroupBox *m_parentsBox = nullptr;
    QGroupBox *m_youngBox = nullptr;
};
