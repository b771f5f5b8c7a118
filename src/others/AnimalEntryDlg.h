#pragma once

#include "COLOR_.h"
#include "Result.h"

#include <QDialog>

#include <functional>

class DateEdit;
class DialogButtons;
class EntryPhoto;
class MandatoryFields;
class ParentChoice;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// What the entry dialogs of foreign-bred and guest animals share: name, breeder
// and owner with their new-origin buttons, sex, birth date, breed and colour
// with the eye colour, the photo, the two parent boxes kept by key, and the
// rule by which no colour at all is stored as an unknown breed. The
// dialogs arrange these fields in their own grids and save them themselves.
class AnimalEntryDlg : public QDialog
{
    Q_OBJECT
public:
    // mode 0 male, 1 female, -1 sex chosen in the dialog.
    AnimalEntryDlg(QWidget *parent, int mode, const QString &name, const QList<int> &parentKinds);

    const COLOR_ &colour() const { return m_colour; }

    // A chosen colour as stored: as chosen, with the eye colour as typed in
    // ZCODE; a colour without any name or code as the breed "unbekannt".
    static COLOR_ colourToStore(COLOR_ colour, const QString &eyeColour);
    // The origin ID of the designation chosen in the box; empty when none.
    static QString originIdOf(const QComboBox *box);

public slots:
    void newZuchter();
    void newBesitzer();
    void setClanNameByHerk(const QString &designation);
    void showColorSelector();

protected:
    // The sex word of the mode, or the chosen one for mode -1.
    QString sexWord() const;
    // Selects the origin's designation in the box (first exact match), added when
    // the box does not offer it; the empty entry for no origin.
    static void selectOrigin(QComboBox *box, const QString &originId);
    // Shows the stored sex word: a word starting with "w" or "m" as the first or
    // second choice, with "K" as the third where the box has one, none as the
    // choice of noneIndex, any other word as it is stored.
    void showSex(const QString &stored, int noneIndex);
    void showColour(const COLOR_ &colour);
    // The birth date's check and its question; false when the save stops.
    bool birthDateAccepted();
    QLabel *label(const QString &text);
    void addRow(int row, const QString &text, QWidget *field, int span = 5, QWidget *beside = nullptr);
    // The rows both dialogs open with: name, breeding name, breeder, owner, sex
    // (spanning sexSpan columns), birth and death (rows 0 to 6).
    void addFirstRows(int sexSpan, DateEdit *death);
    // The ruled heading of the parents and their two choices, from the row on.
    void addParentRows(int row, const QString &motherTip, const QString &fatherTip);
    // Runs the save of the animal with its further rows (an operation of one
    // store transaction) and tells of a new animal the store gave no key; a
    // failed write the store has told. The key; empty when nothing was saved.
    QString savedEntry(const std::function<Result<QString>()> &save);

    int m_mode;
    COLOR_ m_colour;
    QFrame *m_panel = nullptr;
    QGridLayout *m_grid = nullptr;
    QLineEdit *m_name = nullptr;
    MandatoryFields *m_required = nullptr; // the name
    QLineEdit *m_clan = nullptr;
    QComboBox *m_breeder = nullptr;
    QComboBox *m_owner = nullptr;
    QToolButton *m_newBreeder = nullptr;
    QToolButton *m_newOwner = nullptr;
    QLabel *m_sexLabel = nullptr;
    QComboBox *m_sex = nullptr;
    DateEdit *m_birth = nullptr;
    QLineEdit *m_colourText = nullptr;
    QComboBox *m_eyes = nullptr;
    QToolButton *m_colourButton = nullptr;
    QLineEdit *m_genCode = nullptr;
    EntryPhoto *m_photo = nullptr;
    ParentChoice *m_mother = nullptr;
    ParentChoice *m_father = nullptr;
    DialogButtons *m_buttons = nullptr; // placed by the subclass, which also routes OK
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;

private:
    void newOrigin(bool breeder);
};
