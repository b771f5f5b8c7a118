#pragma once

#include <QLabel>

// The picture dialog's preview label; the dialog keeps it hidden.
class PrePixBasisLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PrePixBasisLabel(QWidget *parent) : QLabel(parent) {}
};
