#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

#include <optional>

class QMouseEvent;

// The photo of the entry dialogs of foreign-bred and guest animals: a label a
// click on which asks for a picture; the picture is copied into the picture
// folder and kept under its bare file name.
class EntryPhoto : public QLabel
{
    Q_OBJECT
public:
    explicit EntryPhoto(QWidget *parent);

    const QString &fileName() const { return m_name; }
    // The file dialog's caption and filter (blanks or semicolons between the
    // patterns); with atPicture it opens at the current picture, else at the
    // picture folder.
    void setChoice(const QString &caption, const QString &filter, bool atPicture);
    // Shows the stored picture; a missing file asks whether to forget it.
    void setFileName(const QString &name);

    // The picture folder's file scaled, keeping its proportions, to the width
    // when it is at least as wide as high, else to the height; a null image when
    // it cannot be read.
    static QImage scaledPicture(const QString &path, int width, int height);

public slots:
    // Asks for a picture and copies it into the picture folder.
    void choosePicture();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showPicture(const QString &path);
    void showPlaceholder();

    QString m_name;
    QString m_caption;
    QString m_filter;
    bool m_atPicture = false;
};
