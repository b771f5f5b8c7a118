#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;

// The titles of the notes of one category; activating a title opens its note.
class NZList : public QWidget
{
    Q_OBJECT

public:
    explicit NZList(QWidget *parent);

    void loadBook(int book);
    // A new title at the end of the list, made current; the list is not sorted again.
    void addTitle(const QString &title);
    void renameCurrent(const QString &title);
    // Asks, then deletes the current title's note; false when nothing was deleted.
    bool deleteCurrent(const QString &book);

    QListWidget *list() const { return m_list; }

signals:
    void openCall(const QString &title);

public slots:
    void openStick(QListWidgetItem *item);

private:
    QListWidgetItem *makeItem(const QString &title, const QString &id);

    QListWidget *m_list;
};
