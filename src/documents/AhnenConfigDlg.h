#pragma once

#include <QDialog>
#include <QList>

#include <array>

class PreviewLabel;
class QAbstractButton;
class QButtonGroup;
class QComboBox;

// "Ahnenfeld konfigurieren...": which data rows an ancestor box of a
// certificate design shows, per generation the design tells apart, with a
// sample box. Only "&Übernehmen" writes, into this design's store alone.
class AhnenConfigDlg : public QDialog
{
    Q_OBJECT

public:
    AhnenConfigDlg(QWidget *parent, int design);

    // The table of row codes 0-10, shown as it stands.
    static const std::array<QString, 11> &dataRowNames();

    QComboBox *rowBox(int row) const { return m_rows.at(row); }
    QAbstractButton *generationButton(int generation) const;
    PreviewLabel *preview() const { return m_preview; }
    int generation() const { return m_generation; }

public slots:
    void callPreview(int ignored = 0);
    void callGeneration(int generation);
    void ok_pressed();

private:
    QList<int> currentCodes() const;
    QList<int> storedList(int generation) const;
    void selectCodes(const QList<int> &codes);

    int m_design;
    int m_generation = 0;
    std::array<QComboBox *, 6> m_rows{};
    std::array<QList<int>, 4> m_lists;
    QButtonGroup *m_generations = nullptr;
    PreviewLabel *m_preview = nullptr;
};
