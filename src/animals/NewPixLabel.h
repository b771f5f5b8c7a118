#pragma once

#include <QLabel>

class PhotoModDialog;

// One frame of the photo gallery: a picture above its caption, at a row and
// slot of the animal's gallery. A blank frame shows the placeholder and "---".
class NewPixLabel : public QLabel
{
    Q_OBJECT
public:
    static constexpr int FrameWidth = 200;
    static constexpr int FrameHeight = 230;

    NewPixLabel(QWidget *parent, const QString &path, const QString &caption, bool blank, int row, int slot);

    void setMarked(bool on);
    bool isMarked() const { return m_marked; }
    // Runs the edit dialog and stores what it gives.
    void editPicture();

    const QString &path() const { return m_path; }
    QString caption() const;
    int row() const { return m_row; }
    int slot() const { return m_slot; }
    QLabel *picture() const { return m_picture; }

    // "row,slot", as the stock row's PIX holds it.
    static QString galleryKey(int row, int slot);
    // Decodes the picture at the size a frame shows it; a null image when the file is no readable picture.
    static QImage framePicture(const QString &path);

signals:
    // After an accepted edit: the new main picture's gallery key, "-delete" or an empty text.
    void reloadPixer(const QString &key);

public slots:
    void setPixPath(const QString &path);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setPictureGround(const QColor &colour);
    // Writes the dialog's choice and shows it; false when a write failed.
    bool storePicture(const PhotoModDialog &dialog);

    QString m_path;
    int m_row;
    int m_slot;
    bool m_marked = false;
    QLabel *m_picture = nullptr;
    QLabel *m_caption = nullptr;
};
