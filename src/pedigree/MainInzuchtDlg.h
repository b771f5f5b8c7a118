/*
 * Declares the inbreeding dialog: two combo boxes with list buttons pick the female and the male,
 * two button groups hold the mode and the depth, and a list widget selects one of three
 * text-browser pages in a stacked widget. The calculators and the report document are held through
 * unique_ptr, while the widgets are plain pointers. Tests drive the dialog through the widget
 * accessors and replace the modal preview through setPreviewShown.
 */
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class AhnenCalc;
class ExpBaumWidget;
class PureInzCalc;
class QButtonGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QTextDocument;
class QUrl;

// "Ermittlung des Inzuchtkoeffizienten": a male and a female, whose
// inbreeding (his, hers, or their offspring's), and the depth for ancestor
// loss and blood share; the views are computed when shown.
class MainInzuchtDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MainInzuchtDlg(QWidget *parent = nullptr);
    ~MainInzuchtDlg() override;

    // The stock animal a confirmed link chose; null otherwise.
    QString chosenId() const { return m_chosenId; }

    // How the pair preview is run; tests look at it instead of a modal window.
    void setPreviewShown(std::function<void(ExpBaumWidget &)> show) { m_showPreview = std::move(show); }

    // These return the stored widget pointers, which start as null.
    QComboBox *maleBox() const { return m_maleBox; }
    QComboBox *femaleBox() const { return m_femaleBox; }
    QPushButton *maleListButton() const { return m_maleButton; }
    QPushButton *femaleListButton() const { return m_femaleButton; }
    QRadioButton *modeButton(int id) const;
    QRadioButton *depthButton(int id) const;
    QLabel *heading() const { return m_heading; }
    QListWidget *viewList() const { return m_viewList; }
    QStackedWidget *viewStack() const { return m_stack; }
    QTextBrowser *inzBrowser() const { return m_inzBrowser; }
    QTextBrowser *verlustBrowser() const { return m_verlustBrowser; }
    QTextBrowser *blutBrowser() const { return m_blutBrowser; }
    const QString &femaleId() const { return m_femaleId; }
    const QString &maleId() const { return m_maleId; }
    int depth() const { return m_depth; }

public slots:
    // The string argument is named ignored and defaults to empty, so the slot can be called with
    // or without one.
    void loadPair(const QString &ignored = QString());
    void closeMe();
    void setStammOldie_Maennlich();
    void setStammOldie_Weiblich();
    void radioButtonClicked(int id);
    void generaButtonClicked(int id);
    void raiseTheWidget(QListWidgetItem *item);
    void setInzText();
    void setVerlustText();
    void setBlutText();
    void openLink(const QUrl &url);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void calculatePair(const QString &femaleId, const QString &maleId);
    QString depthText() const;
    void fitHeading();
    void showPreview();
    void computeInz();
    void computeAhnen(QTextBrowser *browser);
    void toggleList(bool male);
    QString idOfEntry(const QComboBox *box, bool stock, const QString &previous) const;

    // One flag per view (inbreeding, ancestor loss, blood share); all three start false.
    bool m_inzDone = false;
    bool m_verlustDone = false;
    bool m_blutDone = false;
    QString m_chosenId;
    int m_depth = 5;
    int m_mode = 2;
    // Whether each side's entry is read as a stock animal; idOfEntry takes such a flag together
    // with the box and the previous id.
    bool m_femaleStock = true;
    bool m_maleStock = true;
    QComboBox *m_maleBox = nullptr;
    QComboBox *m_femaleBox = nullptr;
    QPushButton *m_femaleButton = nullptr;
    QPushButton *m_maleButton = nullptr;
    QString m_femaleId;
    QString m_maleId;
    QButtonGroup *m_modeGroup = nullptr;
    QButtonGroup *m_depthGroup = nullptr;
    QLabel *m_heading = nullptr;
    QString m_fullHeading;
    QListWidget *m_viewList = nullptr;
    QStackedWidget *m_stack = nullptr;
    // The destructor is declared out of line, where PureInzCalc and AhnenCalc, only
    // forward-declared here, must be complete types for unique_ptr to delete them.
    std::unique_ptr<PureInzCalc> m_inzCalc;
    std::unique_ptr<AhnenCalc> m_ahnenCalc;
    QTextBrowser *m_inzBrowser = nullptr;
    std::unique_ptr<QTextDocument> m_inzDocument; // the report shown, built for the last pair
    QTextBrowser *m_verlustBrowser = nullptr;
    QTextBrowser *m_blutBrowser = nullptr;
    // Empty until setPreviewShown stores a callable; it receives the preview widget by reference.
    std::function<void(ExpBaumWidget &)> m_showPreview;
};
