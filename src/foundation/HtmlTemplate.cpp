#include "HtmlTemplate.h"

#include <QStringList>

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
