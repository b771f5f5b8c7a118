#pragma once

#include <QLabel>

// A small popup with the date and size of a litter in foreign breeding, which
// has no row in the litter tree. Any mouse press closes it.
class WurfDataField : public QLabel
{
    Q_OBJECT

public:
    WurfDataField(QWidget *parent, const QString &litterId);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
