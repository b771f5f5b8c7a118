#pragma once

#include <QLabel>

class QMouseEvent;

// A framed label that shows one picture file fitted into its size and reports
// clicks. With click-edits 0 a left click on a shown picture asks to view it
// and a right click asks to edit; otherwise every click asks to edit.
class PixLabel : public QLabel
{
    Q_OBJECT
public:
    PixLabel(QWidget *parent, int clickEdits);

    const QString &pixPath() const { return m_path; }
    bool showsPicture() const { return m_showsPicture; }

public slots:
    void setPixPath(const QString &path);
    // The picture fitted into the label less a margin; false when it cannot be read.
    bool showFitted(const QString &path, int margin);

signals:
    void showFull(const QString &path);
    void workOn();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showImage(const QImage &image);

    QString m_path;
    int m_clickEdits = 0;
    bool m_showsPicture = false;
};
