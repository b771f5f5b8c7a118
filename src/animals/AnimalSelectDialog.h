#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QDate;
class QModelIndex;
class SpecialItemModel;
class SpecialTreeView;

// Picks one stock or foreign-bred animal of one sex from a list of all of them.
class AnimalSelectDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column { NameColumn, BornColumn, ColourColumn, KeyColumn };

    explicit AnimalSelectDialog(QWidget *parent = nullptr);

    QString chosenKey() const { return m_key; }
    SpecialItemModel *model() const { return m_model; }
    SpecialTreeView *view() const { return m_view; }
    QButtonGroup *tableGroup() const { return m_tables; }
    QButtonGroup *sexGroup() const { return m_sexes; }

public slots:
    void ok_pressed();
    void sexSet(int id);
    void stammSet(int id);
    void doubleClick(const QModelIndex &index);

private:
    void fillList();
    void appendRow(const QString &name, const QDate &birth, const QString &colour, const QString &key);
    void takeKey(const QString &key);

    int m_sex = 0;   // 0 male (and every other sex), 1 female
    int m_table = 0; // 0 stock animals, 1 foreign-bred animals
    QString m_key;
    SpecialItemModel *m_model = nullptr;
    SpecialTreeView *m_view = nullptr;
    QButtonGroup *m_tables = nullptr;
    QButtonGroup *m_sexes = nullptr;
};
