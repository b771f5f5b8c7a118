#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <vector>

// Texts in one font gathered into one glyph run per font face, for a page of
// many short texts: a painter (above all a PDF file's) takes one run far
// faster than hundreds of texts. Texts are shaped once and kept for the next
// page while there are not too many of them; a text measured through the
// batch is painted from the same shape.
class GlyphBatch
{
public:
    static constexpr int KeptTexts = 20000;

    // Keeps the shapes of up to that many texts.
    explicit GlyphBatch(const QFont &font, qsizetype keptTexts = KeptTexts) : m_font(font), m_keptTexts(keptTexts) {}

    // The text on one line with its top-left corner at the point.
    void add(const QString &text, const QPointF &topLeft);
    // The width of the text on one line, from the shape that add() then paints.
    double width(const QString &text) { return shaped(text).width; }
    // The runs gathered since the last clear().
    QList<QGlyphRun> runs() const;
    void clear();

private:
    struct Face
    {
        QRawFont font;
        quint32 space = 0; // the glyph of a space
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    // A shaped text's glyphs in one face, placed from the text's top-left corner.
    struct ShapedRun
    {
        std::size_t face = 0;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    struct Shape
    {
        QList<ShapedRun> runs;
        double width = 0;
    };

    const Shape &shaped(const QString &text);
    std::size_t faceOf(const QRawFont &font);

    QFont m_font;
    qsizetype m_keptTexts;
    QHash<QString, Shape> m_shaped;
    std::vector<Face> m_faces;
};
