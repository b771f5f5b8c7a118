#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

class NameListFile;

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;

// The three lists of name suggestions (male, female, fantasy), each kept in a
// file of its own in the installation folder. In pick mode "copy and go"
// accepts the dialog with the chosen name, which the opener reads from
// chosenName(); the user's clipboard stays as it was.
class NamensDialog : public QDialog
{
    Q_OBJECT

public:
    NamensDialog(QWidget *parent, bool pickMode);
    ~NamensDialog() override;

    // The name picked in pick mode; empty until one was picked.
    QString chosenName() const { return m_chosen; }

public slots:
    void loadManns();
    void loadFraus();
    void loadPhanta();
    void insertSingleNameMan();
    void insertSingleNameWoman();
    void insertSingleNamePhanta();
    void insertListOfNamesMan();
    void insertListOfNamesWoman();
    void insertListOfNamesPhanta();
    void popTheMann(QListWidgetItem *item);
    void popTheFrau(QListWidgetItem *item);
    void popThePhanta(QListWidgetItem *item);
    void removeEntryMann();
    void removeEntryFrau();
    void removeEntryPhanta();
    void copyNameMan();
    void copyNameWoman();
    void copyNamePhan();
    void copyAndGoMan();
    void copyAndGoWoman();
    void copyAndGoPhan();
    void goTo(const QString &letter);
    void helpMe();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum List { Male, Female, Fantasy };
    struct Group
    {
        QString file;
        QString kindWord; // the bold word of the prompts
        QListWidget *widget = nullptr;
        QStringList names;
        QLabel *total = nullptr;
        QMenu *menu = nullptr;
        std::array<QAction *, 5> actions{}; // copy and go, copy, add, import, remove
    };

    QLayout *buildTopRow();
    QWidget *buildGroup(List list, const QString &label, const QColor &colour, const QString &symbol);
    void createActions(List list);
    NameListFile listFile(List list) const;
    void load(List list);
    void insertSingleName(List list);
    void insertListOfNames(List list);
    void popUp(List list, QListWidgetItem *item);
    void removeEntry(List list);
    bool copyName(List list);
    bool pickName(List list);
    void updateTotal(List list);

    bool m_pickMode;
    QString m_chosen;
    std::array<Group, 3> m_groups;
};
