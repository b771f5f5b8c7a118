/*
 * Shapes each text once with a QTextLayout in the batch's font and keeps the shape in a hash keyed
 * by the text. add() appends the shape's glyphs, shifted to the text's corner, to the face each
 * run was shaped in. Faces live in a vector that only grows, and a shape names its faces by index.
 * clear() empties the faces' glyphs but keeps the faces, so every cached shape still points at the
 * right face. runs() then hands out one glyph run per face.
 */
#include "GlyphBatch.h"

#include <QTextLayout>

#include <algorithm>

const GlyphBatch::Shape &GlyphBatch::shaped(const QString &text)
{
    auto found = m_shaped.constFind(text);
    if (found != m_shaped.constEnd())
        return *found;
    // Once the cache reaches its limit it is dropped whole, not one text at a time, and the faces
    // stay.
    if (m_shaped.size() >= m_keptTexts)
        m_shaped.clear();
    QTextLayout layout(text, m_font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    Shape shape;
    shape.width = line.cursorToX(int(text.size())); // the advances, without the overhang of the last glyph
    QList<ShapedRun> &runs = shape.runs;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        ShapedRun shapedRun{faceOf(run.rawFont()), {}, {}};
        const quint32 space = m_faces[shapedRun.face].space;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // A space leaves no mark: its place is the gap to the next glyph.
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs.at(i) == space)
                continue;
            shapedRun.glyphs.append(glyphs.at(i));
            shapedRun.positions.append(positions.at(i));
        }
        runs.append(shapedRun);
    }
    // The reference points into the hash, so it holds only until the next shaped() call adds or
    // clears texts.
    return *m_shaped.insert(text, shape);
}

std::size_t GlyphBatch::faceOf(const QRawFont &font)
{
    auto face = std::find_if(m_faces.begin(), m_faces.end(), [&](const Face &known) { return known.font == font; });
    if (face == m_faces.end())
    {
        const QList<quint32> space = font.glyphIndexesForString(QStringLiteral(" "));
        const quint32 none = ~quint32(0); // a face without a space glyph
        face = m_faces.insert(m_faces.end(), Face{font, space.value(0) ? space.value(0) : none, {}, {}});
    }
    return std::size_t(face - m_faces.begin());
}

void GlyphBatch::add(const QString &text, const QPointF &topLeft)
{
    for (const ShapedRun &run : shaped(text).runs) {
        Face &face = m_faces[run.face];
        face.glyphs.append(run.glyphs);
        for (const QPointF &position : run.positions)
            face.positions.append(position + topLeft);
    }
}

// Every face seen so far gives a run, an empty one if nothing was drawn in it since clear().
QList<QGlyphRun> GlyphBatch::runs() const
{
    QList<QGlyphRun> runs;
    for (const Face &face : m_faces) {
        QGlyphRun run;
        run.setRawFont(face.font);
        run.setGlyphIndexes(face.glyphs);
        run.setPositions(face.positions);
        runs.append(run);
    }
    return runs;
}

void GlyphBatch::clear()
{
    for (Face &face : m_faces) {
        face.glyphs.clear();
        face.positions.clear();
    }
}
