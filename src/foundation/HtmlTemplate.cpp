/*
 * Fills an HTML template into a new fragment from values that are already escaped or taken as
 * HTML, or straight onto an output string, escaping each text on its way in without building an
 * escaped copy.
 */
#include "HtmlTemplate.h"

#include <QStringList>

namespace {

// As QString::toHtmlEscaped, straight into the output.
void htmlTemplateAppendEscaped(QString &out, QStringView text)
{
    // plain marks the first character not yet copied, so runs without special characters go out in
    // one append: "a<b" gives "a", then "&lt;", then "b" after the loop.
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char *entity = c == u'<'   ? "&lt;"
                             : c == u'>' ? "&gt;"
                             : c == u'&' ? "&amp;"
                             : c == u'"' ? "&quot;"
                                         : nullptr;
        if (!entity)
            continue;
        out += text.mid(plain, i - plain);
        out += QLatin1String(entity);
        plain = i + 1;
    }
    out += text.mid(plain);
}

} // namespace

HtmlFragment HtmlTemplate::fill(std::initializer_list<Value> values) const
{
    return fill(QList<Value>(values));
}

HtmlFragment HtmlTemplate::fill(const QList<Value> &values) const
{
    QStringList texts;
    texts.reserve(values.size());
    for (const Value &value : values)
        texts.append(value.html());
    return HtmlFragment(m_template.fill(texts));
}

void HtmlTemplate::appendTo(QString &out, std::initializer_list<QStringView> texts) const
{
    m_template.appendEach(out, [&texts](QString &text, int index) {
        // Markers past the given texts receive nothing from this lambda.
        if (index < int(texts.size()))
            htmlTemplateAppendEscaped(text, texts.begin()[index]);
    });
}
