/*
 * Turns two parents' seven fields into the predictor's tagged text and reads such text back.
 * compose fills one template per parent with the values flattened to one line. read walks the
 * lines, tracks which parent block is current, and hands each line to applyLine, which stores the
 * text after the first matching tag in that parent's field.
 */
#include "PredictorInputFile.h"

#include "TemplateText.h"

namespace {

// A value stays on its line.
QString oneLine(QString value)
{
    // CRLF is replaced first, so a Windows line break becomes one blank and not two.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return value;
}

} // namespace

QString PredictorInputFile::compose(const Parents &parents)
{
    const QString templates[2] = {
        tr("<e1>\n<farbe1>%1\n<ff1>%2\n<gf1>%3\n<rasse>%4\n<farbe>%5\n<zeich>%6\n<nf1>%7\n</e1>\n"),
        tr("<e2>\n<farbe2>%1\n<ff2>%2\n<gf2>%3\n<rasse>%4\n<farbe>%5\n<zeich>%6\n<nf2>%7\n</e2>"),
    };
    QString text;
    for (int block = 0; block < 2; ++block) {
        const PredictorParent &p = parents[size_t(block)];
        QStringList values;
        // The order of the values matches %1 to %7 of both templates.
        for (const QString *value : {&p.text, &p.breedCode, &p.colourCode, &p.rasse, &p.farbe, &p.zeichnung, &p.hairless})
            values.append(oneLine(*value));
        text += fillTemplate(templates[block], values);
    }
    return text;
}

void PredictorInputFile::read(const QString &content, Parents &parents)
{
    // Starting at -1 means lines before the first block tag are skipped.
    int block = -1;
    for (QString line : content.split(QLatin1Char('\n'))) {
        // A file that passed through a Windows editor keeps its values whole.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // The block tag line itself also goes to applyLine, where it matches no rule and changes
        // nothing.
        if (line.contains(QLatin1String("<e1>")))
            block = 0;
        else if (line.contains(QLatin1String("<e2>")))
            block = 1;
        if (block >= 0)
            applyLine(line, block, parents[size_t(block)]);
    }
}

bool PredictorInputFile::applyLine(const QString &line, int block, PredictorParent &parent)
{
    const bool first = block == 0;
    // The rules are tried in order and the first tag found wins, so a line holding two tags sets
    // only one field; "<farbe>" never matches inside "<farbe1>".
    const std::pair<QLatin1String, QString PredictorParent::*> rules[] = {
        {QLatin1String(first ? "<farbe1>" : "<farbe2>"), &PredictorParent::text},
        {QLatin1String(first ? "<ff1>" : "<ff2>"), &PredictorParent::breedCode},
        {QLatin1String(first ? "<gf1>" : "<gf2>"), &PredictorParent::colourCode},
        {QLatin1String(first ? "<nf1>" : "<nf2>"), &PredictorParent::hairless},
        {QLatin1String("<rasse>"), &PredictorParent::rasse},
        {QLatin1String("<farbe>"), &PredictorParent::farbe},
        {QLatin1String("<zeich>"), &PredictorParent::zeichnung},
    };
    for (const auto &[tag, field] : rules) {
        const qsizetype at = line.indexOf(tag);
        if (at < 0)
            continue;
        // The value is what follows the tag.
        parent.*field = line.mid(at + tag.size());
        return true;
    }
    return false;
}
