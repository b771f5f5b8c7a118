#pragma once

#include <QDialog>

class QLabel;

// Chooses, replaces or removes the picture of a litter or a young animal. The
// chosen file is copied into the picture folder on "Übernehmen"; afterwards
// pixPath() is what the caller stores (empty when the picture was removed).
class PhoMoDialog : public QDialog
{
    Q_OBJECT
public:
    PhoMoDialog(QWidget *parent, const QString &path, int unused = 0);

    const QString &pixPath() const { return m_path; }
    static QString fileFilter();

public slots:
    void ok_pressed();
    void setPix();
    void delPix();

private:
    bool preview(const QString &path);
    void showPlaceholder();

    QString m_path;
    QLabel *m_preview = nullptr;
};
