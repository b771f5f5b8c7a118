#pragma once

#include "COLORDATA_.h"
#include "KeptFields.h"
#include "LitterSave.h"

#include <QFrame>

class DateEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTextEdit;
class QToolButton;
struct COLOR_;
struct JUNGTIER_;

// The editor panel of the litter dialog's young page: one young's name, sex,
// birth weight, colour, studbook number, defects, hand-over and death. It holds
// the input until the page applies it. A shown young is edited as stored: a
// field left as it was shown gives back the stored value, even where the
// widget could not show it (a weight beyond the spin box, a sex the box does
// not list), and is not checked again.
class LitterYoungForm : public QFrame
{
    Q_OBJECT

public:
    // litterDate: the dialog's date field; a stillborn young dies on that day.
    LitterYoungForm(QWidget *parent, DateEdit *litterDate);

    void clear();
    // Shows a young of the list: its record as the list row holds it.
    void showYoung(const JUNGTIER_ &young, const COLORDATA_ &colour, const LitterSave::YoungExtras &extras,
                   const QString &birthWeight);
    // The input into a young's record and extras.
    void take(JUNGTIER_ &young, LitterSave::YoungExtras &extras);
    // The fields whose shown value differs from what they showed when the young
    // was shown (since clear() for a new one); those are checked before the page
    // applies them.
    struct Edited
    {
        bool price = false;
        bool handOver = false;
        bool death = false;
    };
    Edited edited() const;
    // A colour chosen in a colour dialog; the eye colour stays in its field.
    void setColour(const COLOR_ &colour);
    const COLORDATA_ &editorColour() const { return m_editorColour; }
    COLORDATA_ &editorColour() { return m_editorColour; }
    // Input that was not applied yet: a field shows something else than it
    // did when the young was shown; typed back or taken back is none.
    bool holdsInput() const { return m_fields.changed(); }

    QLineEdit *nameField() const { return m_name; }
    QComboBox *sexField() const { return m_sex; }
    DateEdit *castrationField() const { return m_castration; }
    // The young's typed dates, the castration date only for a castrate.
    bool datesAccepted();
    QSpinBox *weightField() const { return m_weight; }
    QLineEdit *colourField() const { return m_colour; }
    QToolButton *colourButton() const { return m_colourButton; }
    QLineEdit *genesField() const { return m_genes; }
    QComboBox *eyesField() const { return m_eyes; }
    QLineEdit *studbookField() const { return m_studbook; }
    QToolButton *proposeButton() const { return m_proposeButton; }
    QLabel *previewLabel() const { return m_preview; }
    QToolButton *ruleButton() const { return m_ruleButton; }
    QTextEdit *defectsField() const { return m_defects; }
    QComboBox *buyerList() const { return m_buyer; }
    QToolButton *newBuyerButton() const { return m_newBuyer; }
    DateEdit *handOverField() const { return m_handOver; }
    QLineEdit *priceField() const { return m_price; }
    QTextEdit *handOverRemarkField() const { return m_handOverRemark; }
    QCheckBox *stillbornBox() const { return m_stillborn; }
    QCheckBox *laterDeadBox() const { return m_laterDead; }
    QLineEdit *causeField() const { return m_cause; }
    DateEdit *deathField() const { return m_death; }

public slots:
    void babyChanged(const QString &text);
    void babyChanged();
    void verlustChanged(const QString &text);
    void abnehmerChanged(const QString &text);
    void sexChanged(const QString &text);
    void totgeburtClicked();
    void spatertotClicked();
    void searchAName();
    void newAbnehmer();

signals:
    // The editor holds input that differs from what it showed.
    void changed();

private:
    void build();
    void showWeight(const QString &grams);
    // The fields whose input is kept against what they showed.
    void addKeptFields();
    // What every field shows now was loaded; the stored values of those that show less.
    void keepShown(const QString &sex, const LitterSave::YoungExtras &extras, const QString &birthWeight);

    DateEdit *m_litterDate;
    COLORDATA_ m_editorColour;
    bool m_loading = false;
    int m_priceLimit = 0; // the price field's length for typing
    KeptFields m_fields; // the young as the form showed it when it was shown or cleared

    QLineEdit *m_name = nullptr;
    QToolButton *m_nameButton = nullptr;
    QComboBox *m_sex = nullptr;
    DateEdit *m_castration = nullptr;
    QSpinBox *m_weight = nullptr;
    QLineEdit *m_colour = nullptr;
    QToolButton *m_colourButton = nullptr;
    QLineEdit *m_genes = nullptr;
    QComboBox *m_eyes = nullptr;
    QLineEdit *m_studbook = nullptr;
    QToolButton *m_proposeButton = nullptr;
    QLabel *m_preview = nullptr;
    QToolButton *m_ruleButton = nullptr;
    QTextEdit *m_defects = nullptr;
    QComboBox *m_buyer = nullptr;
    QToolButton *m_newBuyer = nullptr;
    DateEdit *m_handOver = nullptr;
    QLineEdit *m_price = nullptr;
    QTextEdit *m_handOverRemark = nullptr;
    QCheckBox *m_stillborn = nullptr;
    QCheckBox *m_laterDead = nullptr;
    QLineEdit *m_cause = nullptr;
    DateEdit *m_death = nullptr;
};
