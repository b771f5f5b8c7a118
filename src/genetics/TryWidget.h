#pragma once

#include "COLOR_.h"
#include "PredictorInputFile.h"

#include <QDialog>

#include <array>

class AGenLineEdit;
class ColorWurfTheorie;
class QAction;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class RasseWurfTheorie;

// The stand-alone litter predictor: two parents, typed as gene codes, chosen in
// the breed/colour dialog or taken from the own stock, and the breeds and
// colours of their young side by side. A pair can be saved to a small input
// file and read back. Nothing is written to the database.
class TryWidget : public QDialog
{
    Q_OBJECT

public:
    explicit TryWidget(QWidget *parent);

    RasseWurfTheorie *breedResults() const { return m_breedResults; }
    ColorWurfTheorie *colourResults() const { return m_colourResults; }
    const COLOR_ &record(int parent) const { return m_parents[size_t(parent)].record; }

public slots:
    void openColorSelector();
    void openColorSelector2();
    void e1Selected(const QString &name);
    void e2Selected(const QString &name);
    void calculate();
    void calculateRasse();
    void calculateFarbe();
    void saveAs();
    void openInput();
    void about();

private:
    struct Parent
    {
        QLineEdit *text = nullptr;
        AGenLineEdit *colourCode = nullptr;
        AGenLineEdit *breedCode = nullptr;
        QLineEdit *hairless = nullptr;
        QComboBox *stock = nullptr;
        COLOR_ record;
    };

    QWidget *parentStrip(int parent);
    QWidget *codeFrame(bool breed);
    QWidget *codePanel(QWidget *edit, int parent);
    void createMenu();
    void setStartValues();
    void selectFromStock(int parent, const QString &name);
    void openSelector(int parent);
    // False, with the warning shown, when a parent's codes do not pass their checks.
    bool validate(int parent);
    void showIncomplete(int parent);
    PredictorInputFile::Parents fileParents() const;
    void applyFileParent(int parent, const PredictorParent &values);

    std::array<Parent, 2> m_parents;
    RasseWurfTheorie *m_breedResults = nullptr;
    ColorWurfTheorie *m_colourResults = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QPushButton *m_calculate = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_openAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_aboutAction = nullptr;
};
