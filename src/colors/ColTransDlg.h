#pragma once

#include <QDialog>
#include <QHash>
#include <QModelIndex>

class MandatoryFields;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStandardItem;
class SpecialItemModel;
class SpecialTreeView;

// Shows every breed and colour term in its four wordings, chooses the list
// language for the whole program and stores the user's US, English or own
// name of a term. German terms are never changed here.
class ColTransDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ColTransDlg(QWidget *parent = nullptr);

public slots:
    void aSingleClick(const QModelIndex &index);  // colour tree
    void aSingleClick2(const QModelIndex &index); // breed tree
    void saveCurrent();
    void wstChange(int id); // 1 colours, any other breeds
    void yourAdaption(int language);
    void takeOver();
    void ok_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum Column { German, Us, Uk, Own, Genotype, Id, ColumnCount };

    QWidget *buildHeader();
    QWidget *buildEditFrame();
    SpecialTreeView *buildTree(SpecialItemModel *model, const QString &ownHeader);
    void fillColorTree();
    void fillBreedTree();
    void fillTree(SpecialItemModel *model, const QStringList &categories, const QString &over, bool skipHidden);
    QStandardItem *categoryItem(const QString &kat, const QStringList &categories) const;
    void remember(const QModelIndex &index);
    void forgetRow();
    void updateSaveButton();
    int listLanguage() const;

    SpecialItemModel *m_colourModel;
    SpecialItemModel *m_breedModel;
    SpecialTreeView *m_colourTree = nullptr;
    SpecialTreeView *m_breedTree = nullptr;
    QStackedWidget *m_trees = nullptr;
    QComboBox *m_language = nullptr;
    QComboBox *m_template = nullptr;
    QLineEdit *m_ownName = nullptr;
    MandatoryFields *m_required = nullptr;
    QPushButton *m_save = nullptr;
    QHash<QString, QStandardItem *> m_categories;
    QModelIndex m_row; // the last clicked term row; invalid after a switch or a rebuild
};
