#pragma once

#include <QDialog>
#include <QString>

#include "COLOR_.h"
#include "PairReports.h"

#include <memory>

class QColor;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTextBrowser;
class QToolButton;
class QUrl;
class WurfDaten;

// A trial pairing of a female and a male, before any mating: predicted breeds
// and colours, inbreeding, ancestor loss, blood shares, both breeding records
// and the joint pedigree. With a young key one side is that young animal of
// the user's own litters. Nothing is written; a link may leave a key for the
// opener to go to.
class ProbePairWidget : public QDialog
{
    Q_OBJECT

public:
    enum View { TheoryView, InbreedingView, AncestorLossView, BloodShareView, StatisticsView, PedigreeView,
                IntroView, ViewCount };

    // The two sizes are the opener's and not used: the window has its own size.
    ProbePairWidget(QWidget *parent, int, int, const QString &youngKey);
    ~ProbePairWidget() override;

    QString resultKey() const { return m_resultKey; }
    QString femaleKey() const { return m_femaleSide.key; }
    QString maleKey() const { return m_maleSide.key; }
    int currentView() const { return m_currentView; }
    bool computed(View view) const;

    QListWidget *viewList() const { return m_viewList; }
    QStackedWidget *pages() const { return m_pages; }
    QComboBox *femaleList() const { return m_femaleSide.list; }
    QComboBox *maleList() const { return m_maleSide.list; }
    QToolButton *femaleListButton() const { return m_femaleSide.button; }
    QToolButton *maleListButton() const { return m_maleSide.button; }
    QTextBrowser *femalePanel() const { return m_femaleSide.panel; }
    QTextBrowser *malePanel() const { return m_maleSide.panel; }
    QFrame *femaleRow() const { return m_femaleSide.row; }
    QFrame *maleRow() const { return m_maleSide.row; }
    QFrame *youngRow() const { return m_youngRow; }
    QLineEdit *youngName() const { return m_youngName; }
    QTextBrowser *browser(View view) const; // the inbreeding, ancestor-loss or blood-share browser
    WurfDaten *statistics() const { return m_statistics; }

public slots:
    void loadFrau(const QString &text);
    void loadMann(const QString &text);
    void loadNewFrau(const QString &text, bool = false);
    void loadNewMann(const QString &text, bool = false);
    void setStammOldie_Weiblich();
    void setStammOldie_Maennlich();
    void getListedWidget(QListWidgetItem *item);
    void raiseTheWidget(int view);
    void loadWurfTheorie();
    void loadInzLabel();
    void loadJunges();
    void openLink(const QUrl &url);

private:
    // One side of the pair: its list, its kind of list and its chosen animal.
    struct Side
    {
        bool female = true;
        bool stock = true; // the breeding stock ("S"), else the foreign-bred animals ("F")
        QString key;
        COLOR_ colour;
        QFrame *row = nullptr;
        QComboBox *list = nullptr;
        QToolButton *button = nullptr;
        QTextBrowser *panel = nullptr;
    };

    void buildWindow();
    QFrame *partnerRow(Side &side, const QString &label, const QColor &background);
    QWidget *buildViews();
    void choose(Side &side, const QString &text);
    void loadPartner(Side &side, const QString &text);
    void toggleList(Side &side);
    void fillList(Side &side);
    QString keyOfEntry(const Side &side, const QString &text) const;
    QString panelTemplate(bool female) const;
    // Forgets every computed view; the pair is handed on for the next computation.
    void clearViews();
    // Both partners have keys; a young's pairing needs its partner too.
    bool pairComplete() const { return !m_femaleSide.key.isEmpty() && !m_maleSide.key.isEmpty(); }
    static PairReports::View reportOf(int view);

    // The rows of the partners in the upper grid.
    enum { HeadingRow, FemaleRow, CrossRow, MaleRow };

    bool m_statisticsDone = false;
    int m_currentView = IntroView;
    QString m_resultKey;
    Side m_femaleSide;
    Side m_maleSide;
    QString m_youngKey;
    bool m_youngIsFemale = false;
    QGridLayout *m_upper = nullptr;
    QListWidget *m_viewList = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLabel *m_intro = nullptr;
    std::unique_ptr<PairReports> m_reports;
    WurfDaten *m_statistics = nullptr;
    QFrame *m_youngRow = nullptr;
    QLineEdit *m_youngName = nullptr;
};
