#pragma once

#include "KeptValue.h"
#include "ZUCHTGRUPPE_.h"

#include <QDialog>
#include <QString>

class MandatoryFields;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextEdit;

// The properties of one breeding group: designation, coat, colour varieties and
// description. Opened without a name it enters a new group; "&Übernehmen"
// stores the group and accepts. The opener then reads the group back by
// nameText(). A loaded group is edited as stored: OK without a change writes
// nothing, and what was not changed keeps its stored text.
class ZLDlg : public QDialog
{
    Q_OBJECT

public:
    ZLDlg(QWidget *parent, const QString &group);

    // The designation as it is stored: the name field without surrounding blanks.
    QString nameText() const;

public slots:
    void loadData(const QString &name);
    void zlSave();
    void colorSelector();
    void colorBoxClicked(QListWidgetItem *item);

private:
    ZUCHTGRUPPE_ edited() const;

    QString m_id; // of the loaded group; empty for a new one
    ZUCHTGRUPPE_ m_loaded;
    KeptValue m_storedDescription;
    QLineEdit *m_name = nullptr;
    MandatoryFields *m_required = nullptr;
    QComboBox *m_coat = nullptr;
    QListWidget *m_colours = nullptr;
    QTextEdit *m_description = nullptr;
};
