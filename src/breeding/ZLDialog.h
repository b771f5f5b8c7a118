#pragma once

#include <QDialog>
#include <QStyle>
#include <QString>

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QTextEdit;
class QToolBar;
class QUrl;
struct ZUCHTGRUPPE_;

// The manager of the breeding groups: one group at a time with its coat,
// colours, description and member animals (the breeding animals whose line is
// the group), and the commands to create, edit and delete groups. A confirmed
// member link accepts the dialog with chosenId() for the main window.
class ZLDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZLDialog(QWidget *parent);

    // The member animal to open after an accepted run; empty when none.
    const QString &chosenId() const { return m_chosenId; }

    QComboBox *groupBox() const { return m_groups; }
    QLineEdit *coatLine() const { return m_coat; }
    QListWidget *colourList() const { return m_colours; }
    QTextEdit *descriptionText() const { return m_description; }
    QTextBrowser *memberList() const { return m_members; }

public slots:
    void zlChanged(const QString &name);
    void openLink(const QUrl &url);
    void newZL();
    void modZL();
    void delZL();
    void output();
    void outputAll();
    void closeMe();

private:
    QAction *addCommand(const char *icon, QStyle::StandardPixmap fallback, const QString &text);
    void showGroup(const ZUCHTGRUPPE_ &group);
    void clearGroup();
    void fillGroups();
    bool hasSelection();

    QString m_chosenId;
    QComboBox *m_groups = nullptr;
    QLineEdit *m_coat = nullptr;
    QListWidget *m_colours = nullptr;
    QTextEdit *m_description = nullptr;
    QTextBrowser *m_members = nullptr;
    QToolBar *m_toolBar = nullptr;
};
