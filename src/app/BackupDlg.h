/*
 * Declares the dialog for the automatic backup's settings: the constructor builds the groups and
 * keeps their widgets in the members below, the slots react to clicks, and ok_pressed stores the
 * choices.
 */
#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// The settings of the automatic backup (keys 128 to 138); writes them only on
// "&Übernehmen".
class BackupDlg : public QDialog
{
    Q_OBJECT
public:
    explicit BackupDlg(QWidget *parent = nullptr);

public slots:
    // The slots are public so that they can be connected from outside as well as from the
    // constructor.
    void backClicked();
    void overwriteClicked(int id);
    void ok_pressed();
    void dirChanged();

private:
    QGroupBox *buildTargetGroup();
    QGroupBox *buildPeriodGroup();
    QGroupBox *buildStorageGroup();
    QGroupBox *buildMessageGroup();
    QGroupBox *buildFilesGroup();
    QCheckBox *checkBox(const QString &text, const QString &name, bool checked, QWidget *parent);

    QCheckBox *m_backup;
    QLabel *m_status;
    // The ids 0 to 2 are the stored period values.
    QButtonGroup *m_period = nullptr;
    // Id 0 means overwrite and id 1 means a new file.
    QButtonGroup *m_storage = nullptr;
    QCheckBox *m_confirm = nullptr;
    QLineEdit *m_target = nullptr;
    QCheckBox *m_before = nullptr;
    QCheckBox *m_after = nullptr;
    QCheckBox *m_pictures = nullptr;
    QCheckBox *m_graphics = nullptr;
    QCheckBox *m_designs = nullptr;
};
