#pragma once

#include "NachweisPage.h"

#include <QDialog>
#include <QString>

#include <array>
#include <memory>

class AbstammDesign;
class CertificateData;
class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;

// "Abstammungsnachweis": the certificate of descent of one animal (a stock
// animal, a young animal or a foreign-bred animal) in the three page designs.
// The user switches designs and zooms, prints the page or saves it as PDF or
// picture, and reaches every design option of the shown design through its
// menu. The dialog reads the animal once and again when the store changes;
// each page takes that data when it is first shown.
class NachweisWidget : public QDialog
{
    Q_OBJECT

public:
    // The flag goes to the pages and has no visible effect. A design the
    // factory has no page for stays disabled.
    NachweisWidget(QWidget *parent, const QString &key, bool flag, NachweisPageFactory factory = makeNachweisPage);
    ~NachweisWidget() override;

    // The entries of the design menus.
    enum Entry {
        TitleEntry, BasisEntry, BasisFontEntry, AncestorRowsEntry, TreeDesignEntry, SexEntry, HideBaseTreeEntry,
        HideUnknownEntry, HideExtrasEntry, ThreeEntry, ProportionEntry, PreDateEntry, MonthDateEntry,
        BreederDesignEntry, HideBreederEntry, HideSignatureEntry, LogoConfEntry, HideLogoEntry, ChooseLogoEntry,
        HideLogoAEntry, HideLogoBEntry, BackgroundEntry, EntryCount
    };

    const QString &animalKey() const { return m_key; }
    const CertificateData &data() const { return *m_data; }
    int currentDesign() const { return m_current; }
    NachweisPage *page(int design) const { return m_pages.at(design).get(); }
    QScrollArea *scrollArea(int design) const { return m_scrolls.at(design); }
    QButtonGroup *designButtons() const { return m_designButtons; }
    QComboBox *zoomBox() const { return m_zoomBox; }
    QPushButton *fitButton() const { return m_fitButton; }
    QAction *entry(Entry which) const { return m_entries.at(which); }
    // The menu of design 0-2 as it opens: built on first use, its marks and
    // enabled states set from the design's store.
    QMenu *designMenu(int design);

    // Whether the picture areas of design 1 or 2 leave anything to configure.
    static bool logoAreasConfigurable(int design, const AbstammDesign &store);

public slots:
    void popCommon();
    void popTheMenu1(const QPoint &globalPosition);
    void popTheMenu2(const QPoint &globalPosition);
    void popTheMenu3(const QPoint &globalPosition);
    void scaleTheView();
    void scaleTheView(int index);
    void viewChanged(int design);
    void setUnterschrift();
    void setZuchterdata();
    void setBasisZeilen(QAction *action);
    void setBasisFarbKombi(QAction *action);
    void hideUnknown();
    void setBasisFont();
    void setMonthDate();
    void setPreDate();
    void setProportion(QAction *action);
    void showThree();
    void hideStammExtras();
    void setOtherPhoto();
    void hideLogo();
    void hideLogoA();
    void hideLogoB();
    void showStammbase();
    void setTitleDesign();
    void setZuchterDesign();
    void setSex();
    void setLogoConf();
    void insertBg();
    void printMe();
    void pdfMe();
    void pixMe();
    void transMe();
    void setAhnenConfig();
    void setStammbaumDesign();
    void closeMe();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createToolBar();
    void createPages(const NachweisPageFactory &factory, bool flag);
    void createEntries();
    QMenu *createBasisMenu(int design);
    QMenu *createMenu(int design);
    void prepareMenu(int design);
    void showDesign(int design, bool remember);
    AbstammDesign &store() const;
    NachweisPage *currentPage() const { return m_pages.at(m_current).get(); }
    // Stores the checked state of a switch entry in its key and repaints the page.
    void switchKey(Entry which, int key);
    void storeBasisRow(int row, int value);
    QString pictureFolder() const;

    void reloadAnimal();

    QString m_key;
    std::shared_ptr<CertificateData> m_data;
    int m_current = 0;
    std::array<std::unique_ptr<NachweisPage>, 3> m_pages;
    std::array<bool, 3> m_loaded{};
    std::array<QScrollArea *, 3> m_scrolls{};
    std::array<QMenu *, 3> m_menus{};
    std::array<QAction *, EntryCount> m_entries{};
    std::array<QAction *, 11> m_basisRows{};
    QActionGroup *m_colourModes = nullptr;
    QActionGroup *m_proportions = nullptr;
    QStackedWidget *m_stack = nullptr;
    QButtonGroup *m_designButtons = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QPushButton *m_fitButton = nullptr;
    QPushButton *m_menuButton = nullptr;
};
