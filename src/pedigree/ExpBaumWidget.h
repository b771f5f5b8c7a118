/*
 * Declares the preview dialog for a test mating; the accessors hand out its chart and buttons so
 * callers can drive and inspect it directly.
 */
#pragma once

#include <QDialog>
#include <QString>

class EBaumWidget;
class QPushButton;
class QScrollArea;

// The print preview of a test mating's pedigree: overlays, zoom, print.
class ExpBaumWidget : public QDialog
{
    Q_OBJECT
public:
    // The chart is loaded with this pair at construction; the class offers no way to change the
    // pair later.
    ExpBaumWidget(QWidget *parent, const QString &motherId, const QString &fatherId);

    EBaumWidget *chart() const { return m_chart; }
    QPushButton *bloodButton() const { return m_blood; }
    QPushButton *graphicButton() const { return m_graphic; }
    QPushButton *colouredButton() const { return m_coloured; }
    QPushButton *zoomInButton() const { return m_zoomIn; }
    QPushButton *zoomOutButton() const { return m_zoomOut; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *closeButton() const { return m_close; }

public slots:
    void setBlut();
    void setInz();
    void setPush();
    void zoomIn();
    void zoomOut();
    void print();

private:
    // The pair as given to the constructor.
    QString m_motherId;
    QString m_fatherId;
    QPushButton *m_blood;
    QPushButton *m_graphic;
    QPushButton *m_coloured;
    QPushButton *m_zoomIn;
    QPushButton *m_zoomOut;
    QPushButton *m_print;
    QPushButton *m_close;
    QScrollArea *m_scroll;
    EBaumWidget *m_chart;
};
