#pragma once

#include <QFrame>

class QIcon;

// The frame of a cash-book page: a picture and a bold title over the page's list.
class KassenPage : public QFrame
{
    Q_OBJECT

public:
    KassenPage(QWidget *parent, const QIcon &icon, const QString &title, QWidget *list);

    QSize minimumSizeHint() const override;
};
