#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

// The background dialog's small preview of a page: its colour, or its picture
// placed as on the page at the preview's scale, over the colour or not.
class PrePixLabel : public QLabel
{
    Q_OBJECT

public:
    PrePixLabel(int code, QWidget *parent, int pageWidth, int pageHeight);

    void showPicture(bool withColour, int placement, const QString &path);
    void showColour(const QColor &colour);

    bool pictureShown() const { return m_picture; }
    const QColor &colour() const { return m_colour; }
    const QString &path() const { return m_path; }
    int placement() const { return m_placement; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPicture(QPainter &painter, const QImage &image);

    int m_pageWidth;
    int m_pageHeight;
    bool m_withColour = false;
    int m_placement = 0;
    bool m_picture = false;
    QString m_path;
    QColor m_colour;
};
