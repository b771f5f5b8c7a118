#pragma once

class DateEdit;
class QLineEdit;
class QWidget;

// The checks of the take-back dialogs before they accept: a readable return
// date and an amount the return price column holds. Each refusal is told in a
// message box; false then.
bool takeBackEntryAccepted(QWidget *parent, DateEdit *date, QLineEdit *price);
// The frame of the return data in the colour of the take-back dialogs.
void paintTakeBackFrame(QWidget *frame);
