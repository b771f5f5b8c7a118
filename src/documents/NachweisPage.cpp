/*
 * Adapts the three page widget classes to the NachweisPage interface. A template wrapper forwards
 * each call to the wrapped page, and makeNachweisPage picks the class by design number. Members
 * that a page class lacks are detected at compile time and become empty overrides.
 */
#include "NachweisPage.h"

#include "AbstammDreiWidget.h"
#include "AbstammWidget.h"
#include "AbstammZwoWidget.h"

namespace {

// One page class behind the dialog's protocol; what the class lacks is left out.
template<typename Page>
class NachweisPageOf final : public NachweisPage
{
public:
    // The wrapper does not own the page: the page is created with a parent widget, and that parent
    // deletes it.
    explicit NachweisPageOf(Page *page) : m_page(page) {}

    QWidget *widget() const override { return m_page; }
    void onPopMe(std::function<void(const QPoint &)> pop) override
    {
        // The page itself is the context object, so the connection ends when the page is
        // destroyed.
        QObject::connect(m_page, &Page::popMe, m_page, std::move(pop));
    }

    void showAnimal(std::shared_ptr<const CertificateData> data) override { m_page->showAnimal(std::move(data)); }
    void animalChanged() override { m_page->animalChanged(); }
    void reloadDesign() override { m_page->reloadDesign(); }
    void reloadAncestorLines() override { m_page->reloadAncestorLines(); }
    void reloadPictures() override
    {
        // The requires-expression checks at compile time whether Page has reloadPictures(). For a
        // class without it, this override has an empty body.
        if constexpr (requires(Page *p) { p->reloadPictures(); })
            m_page->reloadPictures();
    }
    QList<int> setBasisRow(int row, int value) override { return m_page->setBasisRow(row, value); }
    void setPhoto(const QString &path) override
    {
        // Same compile-time check as above, here for a setPhoto() that takes a QString.
        if constexpr (requires(Page *p, const QString &picture) { p->setPhoto(picture); })
            m_page->setPhoto(path);
    }

    void setZoom(int level) override { m_page->setZoom(level); }
    void scale(const QRect &visible) override { m_page->scale(visible); }
    double zoom() const override { return m_page->zoom(); }

    bool printPage() override { return m_page->printPage(); }
    bool exportPdf() override { return m_page->exportPdf(); }
    bool exportImage() override { return m_page->exportImage(); }

private:
    Page *m_page;
};

template<typename Page>
std::unique_ptr<NachweisPage> nachweisPageOf(QWidget *parent, bool flag)
{
    // The second constructor argument is always nullptr; the flag is passed on unchanged.
    return std::make_unique<NachweisPageOf<Page>>(new Page(parent, nullptr, flag));
}

} // namespace

std::unique_ptr<NachweisPage> makeNachweisPage(int design, QWidget *parent, bool flag)
{
    switch (design) {
    case 0:
        return nachweisPageOf<AbstammWidget>(parent, flag);
    case 1:
        return nachweisPageOf<AbstammZwoWidget>(parent, flag);
    case 2:
        return nachweisPageOf<AbstammDreiWidget>(parent, flag);
    default:
        // Any other number, negative ones included, gives nullptr, and the dialog then disables
        // that design's button.
        return nullptr;
    }
}
