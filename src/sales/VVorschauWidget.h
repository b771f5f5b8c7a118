#pragma once

#include "ZAHLMODAL_.h"

#include <QWidget>

class QTextEdit;

// The live draft of the sale contract: rebuilt whole on every change of the
// buyer, the animal, the payment terms or the layout.
class VVorschauWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VVorschauWidget(QWidget *parent = nullptr);

    QTextEdit *textView() const { return m_view; }
    int referenceWidth() const { return m_referenceWidth; }
    const ZAHLMODAL_ &zahlModal() const { return m_terms; }

    // The nine values of the animal block.
    static QStringList animalLines(const QString &key);

    // Asks for a file name and writes the draft as a PDF page of A4.
    void savePdf();
    // The draft in the print preview.
    void printPreview();

public slots:
    void setTier(const QString &key);
    void setAbnehmer(const QString &designation);
    void updateTextView();
    void setZahlModal(const ZAHLMODAL_ &terms);

private:
    QTextEdit *m_view;
    QString m_buyer;
    QString m_animal;
    ZAHLMODAL_ m_terms;
    int m_referenceWidth = 1;
};
