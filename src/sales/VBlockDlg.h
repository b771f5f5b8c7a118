#pragma once

#include <QColor>
#include "VShownKeys.h"

#include <QDialog>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;

// What the layout dialogs of the contract's blocks share: font, size and
// background colour of the block, and its rows to show as check boxes.
class VBlockDlg : public QDialog
{
    Q_OBJECT

public:
    VBlockDlg(QWidget *parent, int fontKey, int sizeKey, int colorKey);

    QColor chosenColor() const { return m_color; }

public slots:
    void changesColor();

protected:
    // The font, size and background rows, added to the layout.
    void addStyleRows(QBoxLayout *layout);
    // The frame "Anzuzeigende Daten:" with the boxes bound to keys from firstKey
    // on: the left column's labels first, then the right column's.
    QGridLayout *addRowChoice(QBoxLayout *layout, const QStringList &left, const QStringList &right);
    void bindChecks(const QList<int> &keys);
    // The separator and "&Übernehmen"/"&Abbrechen"; OK runs saveOk.
    void addButtonRow(QBoxLayout *layout);
    // Write the keys whose fields the user changed; a hidden box keeps its key.
    void storeStyle();
    void storeChecks();
    virtual void saveOk() = 0;

    QList<QCheckBox *> m_checks; // in the order of their keys
    QList<int> m_checkKeys;

private:
    int m_fontKey;
    int m_sizeKey;
    int m_colorKey;
    QComboBox *m_font = nullptr;
    QSpinBox *m_size = nullptr;
    QLabel *m_sample = nullptr;
    QColor m_color;
    VShownKeys m_shown;
};
