#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;
class TextPrinter;

// A read-only HTML pane with a bar to print it through the preview, save it as PDF
// and close the window that holds it.
class OPWidget : public QWidget
{
    Q_OBJECT

public:
    OPWidget(QWidget *parent, bool portrait);

    void setText(const QString &html);
    QTextEdit *textPane() const { return m_text; }
    TextPrinter *pagePrinter() const { return m_printer; }

signals:
    void sendClose();

public slots:
    void print();
    void exportPDF();
    void closeWidget();

private:
    QPushButton *m_closeButton;
    QTextEdit *m_text;
    TextPrinter *m_printer;
};
