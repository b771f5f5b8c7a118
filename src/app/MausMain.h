#pragma once

#include <QMainWindow>

// The program's one top-level working window.
class MausMain : public QMainWindow
{
    Q_OBJECT
public:
    static inline const QString ProductName = QStringLiteral("Squeakbook II");

    MausMain(int desktopWidth, int desktopHeight, QWidget *parent = nullptr);

    // Shows the window W x H centred when the desktop is more than 50 pixels
    // larger both ways, else maximised.
    void placeOnScreen(const QSize &stored);

    // "Squeakbook II" without a current animal, "Squeakbook II **Name**" with one.
    static QString windowTitleFor(const QString &animalName);

public slots:
    // The orderly end; false when the program has to stay open.
    bool exitus();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    int m_desktopWidth;
    int m_desktopHeight;
};
