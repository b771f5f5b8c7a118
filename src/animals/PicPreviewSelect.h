#pragma once

#include <QDialog>
#include <QMap>

// Picks one picture of an animal's photo gallery as its main picture. It only
// offers stored pictures and stores nothing; without pictures it offers to go
// to the gallery.
class PicPreviewSelect : public QDialog
{
    Q_OBJECT
public:
    PicPreviewSelect(QWidget *parent, const QString &key);

    // "row,slot" of the clicked picture; empty until one is clicked.
    const QString &chosenPix() const { return m_chosen; }
    bool wantsGallery() const { return m_gallery; }
    int pictureCount() const { return int(m_slots.size()); }

public slots:
    void clicked(int number);
    void ok_pressed();
    void gotoGalerie();

private:
    QString m_key;
    QMap<int, QString> m_slots; // button number to "row,slot"
    QString m_chosen;
    bool m_gallery = false;
};
