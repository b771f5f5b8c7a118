#pragma once

#include "BoxStyle.h"
#include "PageElements.h"
#include "PagePictures.h"
#include "DesignPage.h"

#include <QStringList>

// The cover sheet that goes in front of a breeder's certificates: a title bar,
// the main picture, a subtitle bar, and at the bottom the breeder block with
// the logo area beside it. It shows no data of the animal; a foreign-bred
// animal's key turns both bars into the foreign-breeding bar.
class DeckblattWidget : public DesignPage
{
    Q_OBJECT

public:
    // The second argument and the flag have no effect on the page.
    explicit DeckblattWidget(QWidget *parent = nullptr, QWidget *second = nullptr, bool flag = false);
    ~DeckblattWidget() override;

    void loadAnimal(const QString &key);
    void reloadDesign();
    // The main area shows this picture in every picture mode until the design is re-read.
    void setMainPicture(const QString &path);

    void render(QPainter &painter, bool output) override;

protected:
    QTransform &zoomMatrix() const override;

private:
    void readDesign();
    void readBreederLines();
    PageElements::PictureArea logoArea() const;
    PageElements::PictureArea mainArea() const;

    QString m_key;
    PagePictures m_pictures;
    PageElements::TitleBar m_title;
    PageElements::TitleBar m_subTitle;
    BoxStyle m_breeder;
    QStringList m_breederLines;
    bool m_hideBreeder = false;
    int m_logo = 0;
    bool m_hideLogo = false;
    bool m_hideMain = false;
    QString m_logoFile;
    QString m_logoPicture;
    QString m_mainChosen;
    QString m_mainPicture;
    int m_logoPlacement = 0;
    int m_mainPlacement = 0;
    bool m_logoShadow = false;
    bool m_mainShadow = false;
    int m_logoShadowWidth = 0;
    int m_mainShadowWidth = 0;
};
