#pragma once

#include "PaintedSheet.h"

class QTextDocument;

// The HTML stable cards on paper: the sheet's document laid out at the width
// of the cards' table and put on one A4 landscape page inside the print
// margin, scaled down when it is larger than that. On screen the HTML view
// shows the cards; this sheet only serves output.
class StableCardSheet : public PaintedSheet
{
    Q_OBJECT

public:
    StableCardSheet(const QTextDocument &document, int textWidth, QWidget *parent);

protected:
    void paintSheet(QPainter &painter, const Target &target) override;

private:
    const QTextDocument &m_document;
    const int m_textWidth;
};
