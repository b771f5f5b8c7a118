/*
 * Shows a foreign-breeding litter's date and size, read from the breeding store by ID, in a framed
 * tooltip-style label that deletes itself once closed.
 */
#include "WurfDataField.h"

#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "TemplateText.h"
#include "VERPAARUNG_.h"

#include <QPalette>

WurfDataField::WurfDataField(QWidget *parent, const QString &litterId)
    : QLabel(parent, Qt::ToolTip)
{
    // Closing on a mouse press also deletes the popup, so the creator must not keep or delete the
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setMargin(1);
    setIndent(0);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const VERPAARUNG_ litter = ObjectDataStore::instance().breeding().getVerpaarung(litterId);
    // Both values are HTML-escaped before they go into the rich text.
    setText(fillTemplate(tr("<qt><h3><center>Wurf in Fremdzucht</center></h3><hr><table><tr><td><b>Wurfdatum:</b>"
                            "</td><td>%1</td></tr><tr><td><b>Wurfstärke:</b></td><td>%2</td></tr></table></qt>"),
                         {litter.dateText.toHtmlEscaped(), litter.count.toHtmlEscaped()}));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(252, 255, 217));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // Without auto-fill the pale window colour would not be painted behind the text.
    setAutoFillBackground(true);
}

void WurfDataField::mousePressEvent(QMouseEvent *) { close(); }

#include "moc_WurfDataField.cpp"
