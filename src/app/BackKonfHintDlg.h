#pragma once

#include <QDialog>

class QTextEdit;

// Shown before every menu backup: the automatic-backup configuration, with a
// way to change it.
class BackKonfHintDlg : public QDialog
{
    Q_OBJECT
public:
    explicit BackKonfHintDlg(QWidget *parent = nullptr);

    void showConfiguration();
    QString summary() const;

public slots:
    void konf();

private:
    QTextEdit *m_summary;
};
