#include "AnzeigeDataField.h"

#include "AnzeigeCard.h"

AnzeigeDataField::AnzeigeDataField(QWidget *parent, const QString &key, int kind) : QLabel(parent), m_kind(kind)
{
    // Each "Anzeigen" makes a new card; a closed one would stay behind until its list goes.
    setAttribute(Qt::WA_DeleteOnClose);
    setMargin(1);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setTextFormat(Qt::RichText);
    setText(AnzeigeCard::html(key, kind));
    adjustSize();
}

void AnzeigeDataField::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    close();
}

#include "moc_AnzeigeDataField.cpp"
