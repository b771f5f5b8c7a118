#pragma once

#include "WizardEntrySave.h"

#include <QStringList>
#include <QWizard>

class ColorPage;
class DataPage;
class GotPage;
class HerkConPage;
class HerkDataPage;
class HerkunftPage;
class JColorPage;
class JDataPage;
class PhotoPage;
class SizePage;
class StatusPage;
class WoherPage;

// Leads the user page by page through entering one new stock animal: one that
// came from outside, with its origin and arrival, or one of the user's own
// young. Nothing is written before the finish button on the last page.
class RWizard : public QWizard
{
    Q_OBJECT
public:
    // The fixed page ids; arrival and details sit in the middle of the paths.
    enum PageId {
        Intro = 0,
        Woher = 1,
        Herkunft = 2,
        HerkData = 3,
        HerkCon = 4,
        Data = 5,
        Color = 6,
        Status = 7,
        Photo = 8,
        Conclusion = 9,
        MV = 10,
        JData = 11,
        JColor = 12,
        Got = 13,
        Size = 14,
    };

    explicit RWizard(QWidget *parent);

    // The key of the stored animal; empty when nothing was stored.
    QString newStammId() const { return m_newStammId; }

public slots:
    // Stores the animal and closes the wizard, unless the name is refused.
    void accept() override;

protected:
    // Going back keeps what the page holds: a name or kennel name typed once is
    // still there when the user comes forward again.
    void cleanupPage(int id) override;

private:
    // What the save stores, from the pages.
    WizardEntrySave::Input entry(bool ownYoung, const QString &name, const QString &picture) const;
    HERKUNFT_ newOrigin() const;
    bool refuseName(const QString &name);

    WoherPage *m_woher = nullptr;
    HerkunftPage *m_herkunft = nullptr;
    HerkDataPage *m_herkData = nullptr;
    HerkConPage *m_herkCon = nullptr;
    DataPage *m_data = nullptr;
    ColorPage *m_color = nullptr;
    StatusPage *m_status = nullptr;
    PhotoPage *m_photo = nullptr;
    JDataPage *m_jData = nullptr;
    JColorPage *m_jColor = nullptr;
    GotPage *m_got = nullptr;
    SizePage *m_size = nullptr;

    QString m_newStammId;
};
