#pragma once

#include "PictureDialog.h"

// Chooses, replaces or removes the picture of a litter or a young animal. The
// chosen file is copied into the picture folder on "Übernehmen"; afterwards
// pixPath() is what the caller stores (empty when the picture was removed).
class PhoMoDialog : public PictureDialog
{
    Q_OBJECT
public:
    PhoMoDialog(QWidget *parent, const QString &path, int unused = 0);

    const QString &pixPath() const { return m_path; }

public slots:
    void ok_pressed() override;
    void setPix() override;
    void delPix() override;

private:
    bool preview(const QString &path);

    QString m_path;
};
