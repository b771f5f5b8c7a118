#pragma once

#include <QDialog>
#include <QString>

class KnownAnimalLists;

// Points an ancestor of an imported pedigree to a stock or foreign-bred animal
// of the folder. It writes nothing: accepted, tierId() is the chosen key
// (empty when the stock list named none); rejected, the user cancelled.
class AhnenSelectDlg : public QDialog
{
    Q_OBJECT
public:
    AhnenSelectDlg(QWidget *parent, bool female);

    const QString &tierId() const { return m_tierId; }
    bool female() const { return m_female; }
    KnownAnimalLists *lists() const { return m_lists; }

public slots:
    void stamm_pressed();
    void fz_pressed();

private:
    bool m_female;
    KnownAnimalLists *m_lists = nullptr;
    QString m_tierId;
};
