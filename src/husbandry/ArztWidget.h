#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTextBrowser;
class QTextEdit;
class QUrl;

// The vets directory: the vets' short names, the contact card of the chosen
// vet, and adding, changing and deleting vets.
class ArztWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ArztWidget(QWidget *parent = nullptr);

    QComboBox *vetList() const { return m_list; }
    QTextBrowser *card() const { return m_card; }
    QLineEdit *practicePhone() const { return m_practice; }
    QTextEdit *remarks() const { return m_remarks; }

public slots:
    void neuClicked();
    void modClicked();
    void delClicked();
    void openLink(const QUrl &url);
    void loadData(const QString &shortName);

private:
    void removeCurrentVet();

    QComboBox *m_list = nullptr;
    QLineEdit *m_practice = nullptr;
    QLineEdit *m_private = nullptr;
    QLineEdit *m_fax = nullptr;
    QTextBrowser *m_card = nullptr;
    QTextEdit *m_remarks = nullptr;
};
