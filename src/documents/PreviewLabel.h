#pragma once

#include "BoxStyle.h"

#include <QLabel>
#include <QList>

#include <array>

// A sample ancestor box of a certificate design and generation, filled with a
// sample animal in the chosen data rows.
class PreviewLabel : public QLabel
{
    Q_OBJECT

public:
    PreviewLabel(QWidget *parent, int design);

    // Six row codes; -1 is a row that is not drawn.
    void setRows(const QList<int> &codes);
    // The generation's stored codes, mapped to drawn or hidden rows.
    void setGeneration(int generation, const QList<int> &codes);

    // A stored code as the box draws it: -1 for "<hide row>", for a code
    // outside the table and, in the third and fourth generation of design III,
    // for "<empty row>".
    static int drawnCode(int design, int generation, int code);

    int generation() const { return m_generation; }
    const QList<int> &rows() const { return m_rows; }
    int boxHeight() const { return m_height; }
    // Design III: the shown rows the box divides its height among.
    int shownCount() const { return m_count; }
    int boxWidth(int generation) const { return m_widths.at(generation); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void recompute();
    int rowsInUse() const;
    int shownAmong(int first) const;
    QString sample(int which, int row) const;
    void paintDesignOne(QPainter &painter) const;
    void paintDesignTwo(QPainter &painter) const;
    void paintDesignThree(QPainter &painter) const;
    void paintRows(QPainter &painter, const QRect &box, const BoxStyle &style, int bandTop, int step, int bandHeight,
                   int rowCount, int limit) const;
    void paintLabelBox(QPainter &painter, const QRect &box, const QString &text, int rightInset = 0) const;
    QString joinedRows(int which, int first, int last) const;

    int m_design;
    int m_generation = 0;
    QList<int> m_rows;
    int m_height = 0;
    int m_count = 0;
    std::array<int, 4> m_widths{};
    BoxStyle m_female;
    BoxStyle m_male;
};
