#pragma once

#include "COLORDATA_.h"
#include "COLOR_.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

// The gene-code conflict of a young and its parents: one red button per locus
// at which the young's genotype cannot come from them, each opening the
// solution proposals. On "&Übernehmen" the parents' corrected colour rows are
// written (after a question) and the young's corrected record is handed back
// through jungColor; the young itself is stored by the litter editor.
class RedirectGeneticCheck : public QDialog
{
    Q_OBJECT

public:
    RedirectGeneticCheck(QWidget *parent, QString firstId, QString secondId, COLORDATA_ young);

    COLORDATA_ jungColor() const { return m_young; }

    bool parentsChanged = false;
    bool youngChanged = false;
    bool currentColorWritten = false;

public slots:
    void farbKonflikt(int locus);
    void rasseKonflikt(int locus);
    void backToTheRoots();
    void okPressed();

private:
    enum Animal { First, Second, Young };
    struct Side
    {
        QLineEdit *names = nullptr;
        QLineEdit *newBreed = nullptr;
        QLineEdit *newColour = nullptr;
        QLineEdit *breedCode = nullptr;
        QLineEdit *colourCode = nullptr;
        QLabel *nameMark = nullptr;
        QLabel *breedMark = nullptr;
        QLabel *colourMark = nullptr;
    };

    QWidget *animalFrame(Animal animal, const QString &name, int width, const QColor &colour);
    QWidget *conflictGroup(const QString &title, const QStringList &labels, bool breed);
    void fillFromRecords();
    void showConflicts();
    // The token of a locus in a code, or empty when the code has none there.
    static QString tokenAt(const QString &code, int locus, bool breed);
    // The code with its locus-th token replaced; unchanged when it has none there.
    static QString withToken(const QString &code, int locus, const QString &token, bool breed);
    QString parentColourName(Animal animal, const QString &code) const;
    QString youngColourName(const QString &code) const;
    // Shows a new name beside the record's own, or hides it when they agree.
    void showNewName(Animal animal, QLineEdit *edit, const QString &name, const QString &recorded);
    bool parentEdited(Animal animal) const;
    bool parentCodesValid(Animal animal);
    COLOR_ correctedParent(Animal animal) const;

    QString m_firstId, m_secondId;
    COLORDATA_ m_young;
    std::array<COLOR_, 2> m_parents;
    std::array<Side, 3> m_sides;
    int m_breedCount = 0;
    int m_colourCount = 0;
    QButtonGroup *m_breedButtons = nullptr;
    QButtonGroup *m_colourButtons = nullptr;
    QLabel *m_breedClear = nullptr;
    QLabel *m_colourClear = nullptr;
};
