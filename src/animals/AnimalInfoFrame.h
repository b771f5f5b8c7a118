#pragma once

#include <QFrame>

class QLineEdit;

// The strip at the top of the animal pages naming the data store's current
// stock animal: name, sex and breed/colour. It only displays.
class AnimalInfoFrame : public QFrame
{
public:
    explicit AnimalInfoFrame(QWidget *parent);

    void refresh();
    void clear();

    QString nameText() const;
    QString sexText() const;
    QString colourText() const;

private:
    QLineEdit *addField(const char *label, int stretch);

    QLineEdit *m_name = nullptr;
    QLineEdit *m_sex = nullptr;
    QLineEdit *m_colour = nullptr;
};
