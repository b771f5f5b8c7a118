#pragma once

#include "COLORDATA_.h"
#include "JUNGTIER_.h"

#include <QDate>
#include <QDialog>
#include <QIcon>
#include <QMap>
#include <QString>
#include <QStringList>

class BemseWidget;
class DateEdit;
class JungWaageWidget;
class QAction;
struct COLOR_;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPoint;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QToolButton;
class SpecialItemModel;
class SpecialTreeView;

// The modal dialog in which a litter of the current stock animal is recorded
// or edited: its base data with an overview of the young, the young editor,
// the weighing table and the remarks and photos. The current animal is one
// parent; its sex decides whether the partner is the father or the mother.
// Nothing is written before OK has passed its checks.
class LitterDlg : public QDialog
{
    Q_OBJECT

public:
    enum Tab { BaseTab = 0, YoungTab = 1, WeightTab = 2, RemarksTab = 3 };
    enum YoungColumn {
        NameColumn,
        SexColumn,
        ColourColumn,
        CodesColumn,
        HandOverColumn,
        BuyerColumn,
        LossColumn,
        CauseColumn,
        NumberColumn,
        StudbookColumn,
        RealIdColumn,
        StockIdColumn,
        YoungColumnCount
    };
    // The size field takes as many young as the list can hold; the list has no limit of its own.
    static constexpr int MaxLitterSize = 99;

    // What the editor keeps of a young besides its record and colour until the litter is saved.
    struct YoungExtras
    {
        QString price;
        QString handOverRemark;
        QString defects;
        QString birthWeight; // grams
        QString castration;  // date text followed by "§§"
    };

    // An empty litter ID records a new litter. youngId: a young to open in the
    // editor; tabIndex above 1 selects that page after loading.
    LitterDlg(QWidget *parent, const QString &litterId, const QString &youngId = QString(), int tabIndex = 0);

    // After exec: the litter's ID (for a new litter the one created, empty when none was).
    const QString &litterId() const { return m_litterId; }
    // After exec: the colour record of the current stock animal was rewritten.
    bool currentAnimalChanged() const { return m_currentAnimalChanged; }

    QTabWidget *tabs() const { return m_tabs; }
    DateEdit *dateField() const { return m_date; }
    QSpinBox *sizeField() const { return m_size; }
    QComboBox *partnerList() const { return m_partner; }
    QLineEdit *designationField() const { return m_designation; }
    QToolButton *stockForeignButton() const { return m_stockForeign; }
    QToolButton *formerButton() const { return m_former; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *applyButton() const { return m_apply; }
    SpecialItemModel *youngModel() const { return m_youngModel; }
    JungWaageWidget *weighing() const { return m_waage; }
    BemseWidget *remarks() const { return m_bemse; }
    bool baseChanged() const { return m_baseChanged; }
    bool remarksChanged() const { return m_remarksChanged; }
    bool weightsChanged() const { return m_weightsChanged; }
    bool youngListChanged() const { return m_youngListChanged; }
    const QStringList &addedNumbers() const { return m_addedNumbers; }
    const QStringList &presentNumbers() const { return m_presentNumbers; }
    const QStringList &touchedNumbers() const { return m_touchedNumbers; }
    const QString &zbRule() const { return m_zbRule; }
    SpecialTreeView *fullList() const { return m_fullList; }
    SpecialTreeView *shortList() const { return m_shortList; }
    QFrame *editorPanel() const { return m_editor; }
    QPushButton *newYoungButton() const { return m_newYoung; }
    QToolButton *multipleButton() const { return m_multiple; }
    QPushButton *cancelYoungButton() const { return m_cancelYoung; }
    QLineEdit *nameField() const { return m_name; }
    QComboBox *sexField() const { return m_sex; }
    DateEdit *castrationField() const { return m_castration; }
    QSpinBox *weightField() const { return m_weight; }
    QLineEdit *colourField() const { return m_colour; }
    QToolButton *colourButton() const { return m_colourButton; }
    QLineEdit *genesField() const { return m_genes; }
    QComboBox *eyesField() const { return m_eyes; }
    QLineEdit *studbookField() const { return m_studbook; }
    QLabel *previewLabel() const { return m_preview; }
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
    QCheckBox *checkGenesBox() const { return m_checkGenes; }
    QCheckBox *reduceColoursBox() const { return m_reduceColours; }
    const COLORDATA_ &editorColour() const { return m_editorColour; }
    JUNGTIER_ pendingYoung(const QString &number) const { return m_pendingYoung.value(number); }
    YoungExtras pendingExtras(const QString &number) const { return m_pendingExtras.value(number); }

public slots:
    void ok_pressed();
    void rejected();
    void reject() override;
    void globalChanged(const QString &text);
    void globalDateChanged(const QString &text);
    void papaChanged(const QString &text);
    void setStammOldie();
    void setABVERList();
    void bemseIsChanged();
    void waageIsChanged();
    void copy() {}
    void copyAbgabe() {}
    void insertDataAsNew() {}
    void insertOverwriteData() {}
    void openBabyColorSelect() {}

    // The young editor.
    void newBaby();
    void setBaby();
    void setBaby(QAction *action);
    bool setBaby(int count);
    void cancelBaby();
    void modClicked(const QModelIndex &index);
    void modBaby();
    void modBaby2();
    void delBaby();
    void delBaby2();
    void popTheContextMenu(const QPoint &pos);
    void popTheContextMenuInput(const QPoint &pos);
    QString babysID() const;
    void babyChanged(const QString &text);
    void babyChanged();
    void verlustChanged(const QString &text);
    void abnehmerChanged(const QString &text);
    void sexChanged(const QString &text);
    void totgeburtClicked();
    void spatertotClicked();
    void showColorSelector();
    bool babyBoogie();
    void searchAName();
    void newAbnehmer();
    void calcOhrmarke();
    void editZBNr();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createBasePage();
    QWidget *createYoungPage();
    static QIcon youngIcon(const JUNGTIER_ &young);
    QFrame *createEditor(QWidget *parent);
    enum class EditorState { Idle, NewEntry, Editing, Changed };
    void setEditorState(EditorState state);
    void clearEditor();
    void setListsEnabled(bool enabled);
    bool checkYoungInput();
    bool checkYoungDate(DateEdit *field, const QString &description, const QStringList &questions);
    bool checkYoungGenes();
    void takeEditorInto(JUNGTIER_ &young, YoungExtras &extras);
    void fillRow(int row, const JUNGTIER_ &young);
    QString youngCaption(const QString &number, const JUNGTIER_ &young) const;
    void deleteRow(int row);
    void popYoungMenu(SpecialTreeView *view, const QPoint &pos);
    void showPreview();
    QDate litterDate() const;
    void takeColour(const COLOR_ &colour);
    enum class PartnerOutcome { Found, Abandoned };
    PartnerOutcome resolvePartner(QString &id);
    void writeYoung(const QString &litterId, const QString &number, bool added, bool withBirthWeight);
    void fillPartnerList(const QStringList &names);
    QStringList stockPartners() const;
    void loadWurf(const QString &youngId);
    void appendYoungRow(const QString &youngId);
    void appendEmptyYoung();
    void markChanged();
    bool checkDates();
    QString partnerId() const;
    QString createWurf();
    void updateWurf();
    void saveRemarks(const QString &litterId);

    QString m_litterId;
    bool m_currentAnimalChanged = false;
    bool m_isFemale = true;
    QString m_zbRule;
    QString m_loadedDate;
    bool m_loading = false;
    int m_currentRow = -1;
    bool m_stockListShown = true;
    bool m_editMode = false;
    bool m_buyerChanged = false;
    bool m_youngEdited = false;
    bool m_youngListChanged = false;
    bool m_baseChanged = false;
    bool m_remarksChanged = false;
    bool m_weightsChanged = false;
    bool m_adjustStockBirthDates = false;
    bool m_hasStockYoung = false;
    QStringList m_touchedNumbers;
    QStringList m_addedNumbers;
    QStringList m_presentNumbers;
    QMap<QString, COLORDATA_> m_pendingColours;
    QMap<QString, JUNGTIER_> m_pendingYoung;
    QMap<QString, YoungExtras> m_pendingExtras;
    COLORDATA_ m_editorColour;
    QString m_storedRule; // the rule as read, to learn whether the working copy moved on

    QTabWidget *m_tabs = nullptr;
    DateEdit *m_date = nullptr;
    QSpinBox *m_size = nullptr;
    QComboBox *m_partner = nullptr;
    QToolButton *m_stockForeign = nullptr;
    QToolButton *m_former = nullptr;
    QLineEdit *m_designation = nullptr;
    SpecialItemModel *m_youngModel = nullptr;
    SpecialTreeView *m_fullList = nullptr;
    SpecialTreeView *m_shortList = nullptr;
    QCheckBox *m_checkGenes = nullptr;
    QCheckBox *m_reduceColours = nullptr;
    QPushButton *m_newYoung = nullptr;
    QPushButton *m_apply = nullptr;
    QToolButton *m_multiple = nullptr;
    QPushButton *m_cancelYoung = nullptr;
    QFrame *m_editor = nullptr;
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
    JungWaageWidget *m_waage = nullptr;
    BemseWidget *m_bemse = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
