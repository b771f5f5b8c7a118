#pragma once

#include <QWidget>

class DateEdit;
class MandatoryFields;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The fields of a stock animal's base data as the base-data page and the
// new-animal dialog show them: the form frame (name, kennel name, sex, birth
// date, origin, studbook number, chip code) and the colour frame below it. The
// page puts its picture beside the form frame; the dialog has a name-suggestion
// button and no age.
class BaseDataForm : public QWidget
{
    Q_OBJECT
public:
    enum class Use { Page, NewAnimal };

    BaseDataForm(QWidget *parent, Use use);

    // A widget right of the form frame, taking the spare width.
    void setSideWidget(QWidget *side);

    QLineEdit *name() const { return m_name; }
    QLineEdit *clan() const { return m_clan; }
    QComboBox *sex() const { return m_sex; }
    DateEdit *birth() const { return m_birth; }
    QLabel *age() const { return m_age; }                   // page only
    QPushButton *nameButton() const { return m_nameButton; } // new-animal dialog only
    QComboBox *origin() const { return m_origin; }
    QLineEdit *code() const { return m_code; }
    QPushButton *proposal() const { return m_proposal; }
    QLineEdit *chip() const { return m_chip; }
    QFrame *colourFrame() const { return m_colourFrame; }
    QLineEdit *colourNames() const { return m_colourNames; }
    QComboBox *eyes() const { return m_eyes; }
    QLineEdit *geneCode() const { return m_geneCode; }
    QPushButton *colourButton() const { return m_colourButton; }

    // The eye colours offered after the empty entry.
    static QStringList eyeColorEntries();
    // The editable eye-colour box: an empty entry, then the entries above, and
    // room for a colour written out ("rote Augen") as breeders store it.
    static QComboBox *eyesBox(QWidget *parent);
    // The kennel name of the origin with this designation; empty when it has none.
    static QString kennelNameOf(const QString &designation);

    // Fills the origin list with every designation, its edit text empty.
    void fillOrigins();
    // "weiblich", "Kastrat" or "männlich" after the stored sex word.
    void selectSex(const QString &stored);
    // The kennel name of the chosen origin: shown and enabled, or emptied and disabled.
    void showKennelName();
    // The studbook number the rule of the settings proposes for the birth date.
    void proposeStudbookNumber();
    // The checks before a save, each refusal told in a message box; the birth
    // date's only when it was typed.
    bool validate(bool birthTyped = true);
    // Tells the refusal, then selects the name for correction; always false.
    bool refuseName(const QString &text);

private:
    QFrame *buildForm(Use use);
    void addNameRow(QGridLayout *grid, QWidget *form, Use use);
    void addNumberRows(QGridLayout *grid, QWidget *form, Use use);
    QFrame *buildColourFrame();

    QWidget *m_top = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_nameButton = nullptr;
    QLineEdit *m_clan = nullptr;
    QComboBox *m_sex = nullptr;
    DateEdit *m_birth = nullptr;
    QLabel *m_age = nullptr;
    QComboBox *m_origin = nullptr;
    QLineEdit *m_code = nullptr;
    QPushButton *m_proposal = nullptr;
    QLineEdit *m_chip = nullptr;
    QFrame *m_colourFrame = nullptr;
    QLineEdit *m_colourNames = nullptr;
    QComboBox *m_eyes = nullptr;
    QLineEdit *m_geneCode = nullptr;
    QPushButton *m_colourButton = nullptr;
    MandatoryFields *m_required = nullptr; // the name, and breed and colour
};
