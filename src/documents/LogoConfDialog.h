#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class AbstammDesign;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

// "Logo/Bild/Grafik - Konfiguration": what the picture areas of certificate
// design II (areas A and B), design III and the cover sheet (area A) show:
// a photo of the main window's current stock animal, or another picture
// file, with its placement and drop shadow.
class LogoConfDialog : public QDialog
{
    Q_OBJECT

public:
    LogoConfDialog(QWidget *parent, int code);

    // The controls of one area; area B's exist for design II only.
    struct Area
    {
        QButtonGroup *group = nullptr;
        QRadioButton *photo = nullptr;
        QRadioButton *other = nullptr;
        QFrame *photoFrame = nullptr;
        QCheckBox *basePicture = nullptr;
        QComboBox *photos = nullptr;
        QFrame *pathFrame = nullptr;
        QLineEdit *path = nullptr;
        QComboBox *placementBox = nullptr;
        QCheckBox *shadowBox = nullptr;
        QLabel *widthLabel = nullptr;
        QSpinBox *widthBox = nullptr;
        int placement = 0;
        int shadow = 0;
        int shadowWidth = 10;
        int baseView = 0;
    };
    const Area &areaA() const { return m_a; }
    const Area &areaB() const { return m_b; }
    bool hasAreaB() const { return m_code == 1; }
    int photoBits() const { return m_photoBits; }

public slots:
    void setLogoAPath();
    void setLogoBPath();
    void setPhotoA(int id);
    void setPhotoB(int id);
    void setBasePicA(int state);
    void setBasePicB(int state);
    void setPositionA(int index);
    void setPositionB(int index);
    void setShadowA(int state);
    void setShadowB(int state);
    void setSWA(int value);
    void setSWB(int value);
    void ok_pressed();

private:
    enum AreaKey { PathKey, PlacementKey, ShadowKey, WidthKey, PhotoKey, BaseViewKey, AreaKeyCount };
    static int keyOf(bool areaB, AreaKey key);
    void readArea(Area &area, bool areaB);
    void buildArea(QVBoxLayout *layout, Area &area, bool areaB, const QStringList &photos);
    void connectArea(Area &area, bool areaB);
    void choosePath(Area &area);
    void computePhotoBits();
    void setShadow(Area &area, int state);
    void writeArea(const Area &area, bool areaB);

    int m_code;
    AbstammDesign &m_design;
    int m_photoBits;
    Area m_a;
    Area m_b;
};
