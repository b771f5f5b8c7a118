#pragma once

#include <QDialog>

class PflegeVertrag;
class TextPrinter;

// The care contract for a guest or emergency animal: the form, and the
// contract made of it in the print preview. It never ends accepted.
class PflegeDlg : public QDialog
{
    Q_OBJECT

public:
    PflegeDlg(QWidget *parent, const QString &guestId);

    PflegeVertrag *form() const { return m_form; }
    // The contract as printed.
    QString contractHtml() const;

public slots:
    void print();

private:
    QString animalsHtml() const;
    QString careHtml() const;

    PflegeVertrag *m_form;
    TextPrinter *m_printer = nullptr;
};
