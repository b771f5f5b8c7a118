#pragma once

#include <QDialog>
#include <QString>

#include "COLOR_.h"
#include "PAARE_.h"
#include "PairReports.h"

#include <memory>

class QComboBox;
class QTabWidget;
class QTextBrowser;
class QUrl;
class Wuerfe;
class WurfDaten;
class WurfWerte;

// "Übersicht - erfolgreiche Verpaarungen": every pair that had litters, and for
// the chosen pair its partners, litters, statistics, predicted colours and the
// pedigree figures of its young. Each tab computes once per pair, when shown.
class PairDlg : public QDialog
{
    Q_OBJECT

public:
    enum Tab { LittersTab, PairStatisticsTab, AnimalStatisticsTab, ColoursTab, InbreedingTab, AncestorLossTab,
               BloodShareTab, TabCount };

    explicit PairDlg(QWidget *parent = nullptr);

    QString resultKey() const { return m_resultKey; }
    QString motherKey() const { return m_mother; }
    QString fatherKey() const { return m_father; }
    QComboBox *pairList() const { return m_pairList; }
    QComboBox *sortList() const { return m_sortList; }
    QTabWidget *tabs() const { return m_tabs; }
    QTextBrowser *pairPanel() const { return m_panel; }
    QTextBrowser *browser(Tab tab) const; // the inbreeding, ancestor-loss or blood-share browser
    Wuerfe *litters() const { return m_litters; }
    WurfWerte *pairStatistics() const { return m_pairStatistics; }
    WurfDaten *animalStatistics() const { return m_animalStatistics; }
    bool computed(Tab tab) const;

    // Makes the pair current; an empty key is reported and changes nothing.
    void setPair(const QString &mother, const QString &father);

public slots:
    void loadPairSuccess(int row);
    void selectSorting(int mode);
    void newTabShown(int tab);
    void openLink(const QUrl &url);
    void goToMaus(const QString &key);
    void gotoAbn(const QString &buyer, const QString &youngKey);
    void ok_pressed();
    void loadData();

private:
    void fillPairList();
    static PairReports::View reportOf(Tab tab);
    // "&Basisansicht" (0), "&Verpaarung" (1) or "&Abbrechen" (2) for a partner link.
    void askPartnerSwitch(const QString &key);
    void askBaseView(const QString &key);

    bool m_computed[TabCount] = {};
    int m_sortMode = 0;
    QString m_mother;
    QString m_father;
    QTextBrowser *m_panel = nullptr;
    QTabWidget *m_tabs = nullptr;
    WurfWerte *m_pairStatistics = nullptr;
    WurfDaten *m_animalStatistics = nullptr;
    std::unique_ptr<PairReports> m_reports;
    COLOR_ m_motherColour;
    COLOR_ m_fatherColour;
    PAARE_ m_pairs;
    QComboBox *m_pairList = nullptr;
    QComboBox *m_sortList = nullptr;
    Wuerfe *m_litters = nullptr;
    QString m_resultKey;
};
