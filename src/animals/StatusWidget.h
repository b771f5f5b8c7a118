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
    // True when the cage, the state and the received panel all stored their edits;
    // within the caller's transaction, what they remember as stored follows once it is kept.
    bool saveData(const QString &key);
    void updateAbnehmerList();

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

    // Set while the panel fills or stores its sub-panels: their change signals are no edits.
    bool m_quiet = false;
    QString m_key;
    ErhaltWidget *m_erhalt = nullptr;
    Breeding *m_cage = nullptr;
    TGFrame *m_diary = nullptr;
    GoneWidget *m_gone = nullptr;
};
