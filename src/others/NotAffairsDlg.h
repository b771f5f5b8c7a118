#pragma once

#include <QDialog>
#include <QSize>

class QMenu;
class QModelIndex;
class QPoint;
class QTextBrowser;
class QUrl;
class SpecialClickTreeView;
class SpecialItemModel;

// The manager of the guest and emergency animals: their list, the chosen
// animal's data with links to owner and buyer, entry, change and deletion
// through the entry dialog, and a printable data sheet.
class NotAffairsDlg : public QDialog
{
    Q_OBJECT
public:
    enum Column { Name, Intake, Leave, Colour, Key };

    explicit NotAffairsDlg(QWidget *parent);

    const QString &exitCode() const { return m_exitCode; }
    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }
    QTextBrowser *pane() const { return m_pane; }

    // The title of the kind: "Notfalltier", "Urlaubs-/Gasttier" or "Meerschweinchen".
    static QString kindTitle(int kind);
    // The picture's shown size: its longer side becomes side pixels.
    static QSize shownSize(QSize picture, int side);
    // The pane's HTML (side 300) or the data sheet's (side 500); values escaped.
    static QString paneHtml(const QString &key);
    static QString sheetHtml(const QString &key);

public slots:
    void ok_pressed();
    void newEntry();
    void modEntry();
    void delEntry();
    void popTheContextMenu(const QPoint &point);
    void singleClick(const QModelIndex &index);
    void doubleClick(const QModelIndex &index);
    void openLink(const QUrl &link);
    void doOutput();
    void doPflegevertrag();

private:
    void setRow(int row, const QString &key);
    QString currentKey() const;
    bool reportNoEntry();

    QString m_exitCode;
    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
    QTextBrowser *m_pane = nullptr;
    QMenu *m_menu = nullptr;
};
