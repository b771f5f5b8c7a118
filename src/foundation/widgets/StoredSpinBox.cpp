#include "StoredSpinBox.h"

#include <QRegularExpression>

#include <algorithm>

namespace {
// The whole number at the start of the text ("1234.5" gives 1234); 0 when none.
int leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d{1,9}"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().toInt() : 0;
}
} // namespace

void StoredSpinBox::setStored(const QString &stored)
{
    const QString text = stored.trimmed();
    bool whole = false;
    const int value = text.toInt(&whole);
    m_storedText = !text.isEmpty() && (!whole || QString::number(value) != text);
    m_storedNumber = whole ? value : leadingNumber(text);
    if (m_storedText) {
        // The text stands for itself at a value of its own below the range.
        setMinimum(minimum() - 1);
        setSpecialValueText(text);
        setValue(minimum());
    } else {
        setSpecialValueText(QString());
        if (whole)
            setRange(std::min(minimum(), value), std::max(maximum(), value));
        setValue(whole ? value : minimum());
    }
    m_kept = KeptValue(stored, QString::number(this->value()));
    // Never cut: a box kept narrow grows to what it shows.
    setMaximumWidth(std::max(maximumWidth(), sizeHint().width()));
}

bool StoredSpinBox::showsStoredText() const { return m_storedText && value() == minimum(); }

QString StoredSpinBox::written() const { return m_kept.written(QString::number(value())); }

bool StoredSpinBox::isChanged() const { return m_kept.changed(QString::number(value())); }

int StoredSpinBox::number() const { return showsStoredText() ? m_storedNumber : value(); }

#include "moc_StoredSpinBox.cpp"
