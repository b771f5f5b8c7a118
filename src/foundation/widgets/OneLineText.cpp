/*
 * A validator that puts a blank in place of each control character and then accepts the text, so
 * no input is ever refused.
 */
#include "OneLineText.h"

namespace {
bool isControl(QChar c)
{
    const char16_t code = c.unicode();
    // Tab, line feed and carriage return all lie below 0x20 and are caught by the first test.
    return code < 0x20 || code == 0x7F || code == QChar::LineSeparator || code == QChar::ParagraphSeparator;
}
} // namespace

OneLineText::OneLineText(QObject *parent) : QValidator(parent) {}

QValidator::State OneLineText::validate(QString &input, int &) const
{
    // The text is changed in place; the cursor position is left alone because each replacement
    // keeps the length.
    input = blanked(std::move(input));
    return Acceptable;
}

QString OneLineText::blanked(QString text)
{
    for (QChar &c : text) {
        if (isControl(c))
            c = QLatin1Char(' ');
    }
    return text;
}

#include "moc_OneLineText.cpp"
