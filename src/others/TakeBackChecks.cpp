/*
 * Checks the entries of a take-back dialog in order: storable text, then return date, then return
 * price. It stops at the first refusal, and also tints a frame pink.
 */
#include "TakeBackChecks.h"

#include "AmountValidator.h"
#include "DateCheck.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "StorableText.h"

#include <QCoreApplication>
#include <QLineEdit>

bool takeBackEntryAccepted(QWidget *parent, DateEdit *date, QLineEdit *price)
{
    // A false result here ends the checks before the date and price are looked at.
    if (!StorableText::check(parent))
        return false;
    const QString day = date->dateText();
    // An empty date passes; only a filled date must be valid, and a refusal puts the focus back on
    // the date field.
    if (!day.isEmpty() && !DateCheck(day).valid) {
        MessageBoxes::warning(parent, QStringLiteral("Ouupss..."),
                              QCoreApplication::translate(
                                  "BackTierDlg",
                                  "Das Rückkaufdatum ist inkorrekt?!\nDas kann für das Datum selbst oder dessen Format "
                                  "gelten.\nEs wird folgendes Format erwartet:\n\nTT.MM.JJJJ\n\nBitte verbessern Sie Ihre "
                                  "Eingabe!"));
        date->setFocus();
        return false;
    }
    if (!AmountValidator::stored(*price)) {
        AmountValidator::refuse(price, QCoreApplication::translate("BackTierDlg", "Betrag..."),
                                QCoreApplication::translate("BackTierDlg", "Der Rückkauf-Betrag ist inkorrekt!"));
        return false;
    }
    return true;
}

void paintTakeBackFrame(QWidget *frame)
{
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, QColor(255, 196, 202));
    frame->setPalette(colours);
    // Without auto-fill, the Window colour set in the palette would not be painted behind the
    // frame.
    frame->setAutoFillBackground(true);
}
