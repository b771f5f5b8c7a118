#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class CertificateData;
class QObject;
class QWidget;

// What the certificate dialog asks of the page of one design, whatever the
// page's own class: the designs differ in what they can do, and an operation a
// page does not have does nothing.
class NachweisPage
{
public:
    virtual ~NachweisPage() = default;

    // The page itself; its parent owns it.
    virtual QWidget *widget() const = 0;
    // A right click on the page, with its global position.
    virtual void onPopMe(std::function<void(const QPoint &)> pop) = 0;

    // The dialog's data of the animal; animalChanged() follows each time the
    // dialog has read it again.
    virtual void showAnimal(std::shared_ptr<const CertificateData> data) = 0;
    virtual void animalChanged() = 0;
    virtual void reloadDesign() = 0;
    virtual void reloadAncestorLines() = 0;
    virtual void reloadPictures() = 0;
    // Changes one entry of the base-data rows and returns the whole list to store.
    virtual QList<int> setBasisRow(int row, int value) = 0;
    // Another picture in the photo area while the dialog is open.
    virtual void setPhoto(const QString &path) = 0;

    // 0 shows 100 %, 1 to 7 zoom out from 90 % to 30 %.
    virtual void setZoom(int level) = 0;
    // Fits the page into the visible rectangle, or back to 100 %.
    virtual void scale(const QRect &visible) = 0;
    virtual double zoom() const = 0;

    virtual bool printPage() = 0;
    virtual bool exportPdf() = 0;
    virtual bool exportImage() = 0;
};

// The page of design 0, 1 or 2 (I, II, III) under parent, or none for a design
// the program does not paint yet.
using NachweisPageFactory = std::function<std::unique_ptr<NachweisPage>(int design, QWidget *parent, bool flag)>;
std::unique_ptr<NachweisPage> makeNachweisPage(int design, QWidget *parent, bool flag);
