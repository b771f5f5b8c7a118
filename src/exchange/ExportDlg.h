#pragma once

#include "ExchangeSectionTable.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QRadioButton;
class SpecialItemModel;
class SpecialTreeView;

// "Exportmanager": exports one stock animal, or one young of an own litter, to
// an exchange file, with the base-data fields, sections and address data the
// user ticks.
class ExportDlg : public QDialog
{
    Q_OBJECT
public:
    // An empty animal ID exports the current stock animal; young: the ID is a young's key.
    ExportDlg(QWidget *parent, const QString &animalId, bool young);

    void loadStammtier(const QString &id);
    void loadJungtier(const QString &id);

    // The file the last export wrote; empty until one succeeded.
    const QString &writtenFile() const { return m_writtenFile; }

public slots:
    void exportMe();
    void selectAll();
    void loadDataFromName(const QString &name);
    void herkSelectClicked(int id);
    void clicker(const QModelIndex &index);

private:
    QWidget *buildFieldList();
    QWidget *buildAddressBox();
    QWidget *buildSectionBox();
    // The ten rows, given in field order, shown from the last field to the first.
    void appendRows(QStringList values);
    void showSectionsOf(bool young);
    QList<int> fieldChoice() const;
    QList<int> addressLevels() const;
    QString animalName() const;
    QString exchangeText(const QList<int> &fields) const;

    bool m_young;
    QString m_animalId;
    SpecialTreeView *m_list = nullptr;
    SpecialItemModel *m_model = nullptr;
    // The section check boxes by import step; none for the base data.
    std::array<QCheckBox *, ExchangeSectionTable::StepCount> m_sections{};
    QCheckBox *m_salutation = nullptr;
    QCheckBox *m_address = nullptr;
    QRadioButton *m_designationOnly = nullptr;
    QRadioButton *m_name = nullptr;
    QButtonGroup *m_addressChoice = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_exportButton = nullptr;
    QString m_writtenFile;
};
