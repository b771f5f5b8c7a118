#pragma once

#include <QWidget>

class Breeding;
class ErhaltWidget;
class GoneWidget;
class TGFrame;

// The panel under the base data of a stock animal: where it came from, its
// cage, a button to its diary and its state. It loads, clears and saves the
// four together and tells the page of any edit in them.
class StatusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StatusWidget(QWidget *parent);

    void clearData();
    void loadData(const QString &key);
    // The save's questions, before any write; birthText is the birth date as the
    // page stores it. False when the user must correct something or cancelled.
    bool checkData(const QString &birthText);
    // The save's writes, after checkData; they ask nothing. False when a write failed.
    // Within the caller's transaction, what the panels remember as stored follows once it is kept.
    bool writeData(const QString &key);
    // What the writes could not do, told once the caller's transaction is over.
    void tellAfterWrite();
    void updateAbnehmerList();
    // An edit reported since the load shows something else than was loaded:
    // an edit typed or taken back is none.
    bool edited() const;

    ErhaltWidget *erhalt() const { return m_erhalt; }
    Breeding *cage() const { return m_cage; }
    GoneWidget *gone() const { return m_gone; }

public slots:
    void setATChanged(uint what);
    void openTG();

signals:
    void dataChanged(uint what);
    void showMeTG();

private:
    void reloadAfterTakeBack();
    void panelChanged(bool &flag, uint what);

    // Set while the panel fills or stores its sub-panels: their change signals are no edits.
    bool m_quiet = false;
    // The sub-panels edited since the load or the last kept save: only they are checked and written.
    bool m_receivedChanged = false;
    bool m_goneChanged = false;
    QString m_key;
    ErhaltWidget *m_erhalt = nullptr;
    Breeding *m_cage = nullptr;
    TGFrame *m_diary = nullptr;
    GoneWidget *m_gone = nullptr;
};
