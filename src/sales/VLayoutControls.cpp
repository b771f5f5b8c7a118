/*
 * Builds the font, size and text controls of the layout dialogs and turns their contents back into
 * the strings the contract design stores.
 */
#include "VLayoutControls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>

namespace {
const QString DefaultFont = QStringLiteral("1");
}

QComboBox *VLayoutControls::fontBox(QWidget *parent, const QString &stored)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("font"));
    box->addItems(QFontDatabase::families());
    // For "1" the application font's family is selected, inserted at the top when the system list
    // lacks it. It is given "1" as item data, so storedFont returns "1" while that entry stays
    // chosen.
    if (stored == DefaultFont) {
        int shown = box->findText(QGuiApplication::font().family(), Qt::MatchFixedString);
        if (shown < 0) {
            box->insertItem(0, QGuiApplication::font().family());
            shown = 0;
        }
        box->setItemData(shown, stored);
        box->setCurrentIndex(shown);
        return box;
    }
    int index = box->findText(stored, Qt::MatchFixedString);
    // An empty stored family matches nothing and leaves index -1, so no entry is selected and
    // storedFont returns an empty text.
    if (index < 0 && !stored.isEmpty()) {
        box->insertItem(0, stored);
        index = 0;
    }
    box->setCurrentIndex(index);
    return box;
}

QString VLayoutControls::storedFont(const QComboBox *box)
{
    const QVariant stands = box->currentData();
    // Only the default-font entry carries item data; every other entry yields its family name.
    return stands.isValid() ? stands.toString() : box->currentText();
}

QSpinBox *VLayoutControls::sizeBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("size"));
    box->setRange(1, 7);
    box->setSingleStep(1);
    // QSpinBox clamps the value, so a stored 9 shows as 7.
    box->setValue(value);
    return box;
}

QString VLayoutControls::storedLines(const QTextEdit *edit)
{
    // The text "a\n\nb" becomes "a#%##%#b".
    return edit->toPlainText().split(QLatin1Char('\n')).join(QStringLiteral("#%#"));
}

void VLayoutControls::addFontRows(QBoxLayout *layout, QWidget *parent, QComboBox *font, QSpinBox *size)
{
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(tr("Schriftart:"), parent));
    fontRow->addWidget(font);
    fontRow->addStretch();
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Schriftgröße:"), parent));
    sizeRow->addWidget(size);
    sizeRow->addStretch();
    layout->addLayout(fontRow);
    layout->addLayout(sizeRow);
}
