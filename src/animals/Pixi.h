#pragma once

#include <QLabel>

#include <memory>

class QEnterEvent;
class QMouseEvent;
class WaitCursor;

// The picture of the viewer: fitted to its size, at the picture's own size, or
// in steps of 20 pixels. The zoom size is the size the next step starts from;
// after a fit it is the fitted size, so that steps go on from what is shown.
class Pixi : public QLabel
{
    Q_OBJECT
public:
    explicit Pixi(QWidget *parent);
    ~Pixi() override;

    // 1 when the picture is shown at its own size, else 0.
    int setPixPath(const QString &path);
    void fitToMaximum();
    void showOriginal();
    void zoomIn();
    void zoomOut();

    QSize zoomSize() const { return m_zoom; }
    QSize shownSize() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int showFittedOrOwn(bool preferOwn);
    void applyStep(QSize zoom);
    void setHandCursor();
    void dropHandCursor();

    QString m_path;
    QSize m_zoom{0, 0};
    std::unique_ptr<WaitCursor> m_hand; // the hand this label set, until it is taken back
};
