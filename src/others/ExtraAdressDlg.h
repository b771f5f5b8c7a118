#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QUrl;

// The general address book: contacts that are neither origins, buyers nor
// vets, listed by designation, with a view of the chosen one and commands to
// add, change, delete, print and copy them. Changes are stored at once.
class ExtraAdressDlg : public QDialog
{
    Q_OBJECT

public:
    // The entry to make current; the view stays empty until one is clicked.
    ExtraAdressDlg(QWidget *parent, const QString &designation);

    // The documents of the two outputs, as they are shown.
    QString listHtml() const;
    QString singleHtml() const;

    QListWidget *addressList() const { return m_list; }
    QTextBrowser *view() const { return m_view; }

public slots:
    void newPartner();
    bool modPartner();
    void delPartner();
    void loadAdress(QListWidgetItem *item);
    void openLink(const QUrl &url);
    void doOutputList();
    void doOutputSingle();
    void closeMe();
    void snipAdress();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildToolBar();
    QString block(const QString &designation) const;
    void runOutput(const QString &html);

    QListWidget *m_list = nullptr;
    QTextBrowser *m_view = nullptr;
};
