#pragma once

#include <QDialog>

class PreviewWidget;
struct PrintText;
class TextPrinter;

// The print preview: the pages, zoom and page setup, and the choice to print or
// to create a PDF file, which the page printer reads after the dialog closed.
class PreviewDialog : public QDialog
{
    Q_OBJECT

public:
    PreviewDialog(const PrintText &text, TextPrinter *printer, QWidget *parent = nullptr);

    bool printChosen() const { return m_printChosen; }
    PreviewWidget *previewWidget() const { return m_preview; }

public slots:
    void print();
    void pdf();

private:
    bool m_printChosen = false;
    PreviewWidget *m_preview;
};
