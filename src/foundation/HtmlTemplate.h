#pragma once

#include "HtmlFragment.h"
#include "TemplateText.h"

#include <QList>
#include <QString>

#include <initializer_list>

// An HTML template of the program (a literal, usually through tr()) filled in
// one pass by TextTemplate's rule, lowest marker first. Texts are escaped on
// their way in, so a record value holding "<b>" or "%1" prints as written;
// fragments, made by templates or named as HTML by contract, go in as they are.
class HtmlTemplate
{
public:
    // One value for a marker.
    class Value
    {
    public:
        Value(const QString &text) : m_html(text.toHtmlEscaped()) {}
        Value(const HtmlFragment &fragment) : m_html(fragment.html()) {}
        Value(int number) : m_html(QString::number(number)) {}

        const QString &html() const { return m_html; }

    private:
        QString m_html;
    };

    explicit HtmlTemplate(const QString &text) : m_template(text) {}

    HtmlFragment fill(std::initializer_list<Value> values = {}) const;
    HtmlFragment fill(const QList<Value> &values) const;
    // As fill, straight onto the end of out, each text escaped on its way in:
    // for lists of many thousand rows.
    void appendTo(QString &out, std::initializer_list<QStringView> texts) const;

private:
    TextTemplate m_template;
};
