#pragma once

#include <QDialog>

enum class SettingId : int;

class QGridLayout;
class QLabel;
class QPushButton;

// What the dialogs choosing one picture share: the preview's caption, the
// "Bild laden" and "Bild löschen" buttons, the framed preview showing a
// picture fitted into it or the placeholder, and the foot row of "Übernehmen"
// and "Abbrechen" (no shortcut letters), sent to setPix(), delPix(),
// ok_pressed() and reject().
class PictureDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PictureDialog(QWidget *parent);

    static QString fileFilter();

public slots:
    virtual void ok_pressed() = 0;
    virtual void setPix() = 0;
    virtual void delPix() = 0;

protected:
    // The picture fitted into the preview; false when the file is missing or unreadable.
    bool showPicture(const QString &path);
    void showPlaceholder();
    // A bold caption set right and top beside its field.
    QLabel *boldCaption(const QString &text);
    // The picture file chosen in the file dialog, which opens in the folder the
    // setting keeps (the picture folder at first) and keeps the chosen one's
    // folder; empty when cancelled.
    QString choosePicture(SettingId folder);
    // The dialog's grid above the foot row; created last, so the buttons come last in the tab order.
    void finish(QGridLayout *grid);

    QLabel *m_previewCaption = nullptr; // "Vorschau:"
    QPushButton *m_load = nullptr;
    QPushButton *m_remove = nullptr;
    QLabel *m_preview = nullptr;
};
