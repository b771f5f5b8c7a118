#pragma once

#include "PictureDialog.h"

class QCheckBox;
class QLineEdit;

// Edits one picture of the photo gallery: chooses, replaces or removes the
// file, sets the caption and whether it is the animal's main picture. The
// chosen file is copied into the picture folder on "Übernehmen".
class PhotoModDialog : public PictureDialog
{
    Q_OBJECT
public:
    PhotoModDialog(QWidget *parent, const QString &path, const QString &caption, bool mainPicture);

    // The result: the picture's full path, empty when there is none.
    const QString &chosenPath() const { return m_chosen; }
    QString caption() const;
    bool mainPictureChanged() const { return m_mainChanged; }
    bool isMainPicture() const;

    void showPreview(const QString &path);

public slots:
    void ok_pressed() override;
    void setPix() override;
    void delPix() override;

private:
    QString m_opening;
    QString m_chosen;
    bool m_mainAtOpening;
    bool m_mainChanged = false;
    QLineEdit *m_caption = nullptr;
    QCheckBox *m_main = nullptr;
};
