/*
 * Checks the print preview widget and dialog against a three-page document on an A4 portrait
 * printer with a footer: zoom steps and their floor, dragging the view with the mouse, where pages
 * sit on the viewport, repagination after a page-setup change, and what each dialog button leaves
 * behind. Each test builds its own widget or dialog from the fixture's printer and document. Mouse
 * input goes straight to the viewport through sendMouse, so no real pointer is needed. Scroll
 * positions are read back as one point so a drag can be checked in a single comparison.
 */
#include "PreviewDialog.h"
#include "PreviewWidget.h"
#include "TextPrinter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {
class PreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_printer.setPageSize(QPageSize::A4);
        m_printer.setOrientation(QPageLayout::Portrait);
        m_printer.setFooterSize(10);
        // Each page-break-before starts a new page, so the default document has exactly three
        // pages; several tests rely on that count.
        m_document.setHtml(QStringLiteral("<p>Seite Eins</p>"
                                          "<p style=\"page-break-before: always\">Seite Zwei</p>"
                                          "<p style=\"page-break-before: always\">Seite Drei</p>"));
    }

    TextPrinter m_printer;
    QTextDocument m_document;
};

void sendMouse(QWidget *viewport, QEvent::Type type, QPoint position)
{
    // A move carries no button of its own, but the left button counts as held until the release,
    // so press–move reads as a drag.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(position), viewport->mapToGlobal(QPointF(position)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &event);
}

QPoint scrollValues(const PreviewWidget &preview)
{
    return {preview.horizontalScrollBar()->value(), preview.verticalScrollBar()->value()};
}
} // namespace

TEST_F(PreviewTest, ZoomGrowsWithoutLimitAndShrinksTo0Point2)
{
    PreviewWidget growing(m_document, &m_printer);
    EXPECT_DOUBLE_EQ(growing.zoom(), 1.0);
    // Zoom steps by 0.2 from 1.0: three steps give 1.2, 1.4 and 1.6, and seventeen more reach 1.0
    // + 20 × 0.2 = 5.0 with no cap.
    for (double expected : {1.2, 1.4, 1.6}) {
        growing.zoomIn();
        EXPECT_NEAR(growing.zoom(), expected, 1e-9);
    }
    for (int i = 0; i < 17; ++i)
        growing.zoomIn();
    EXPECT_NEAR(growing.zoom(), 5.0, 1e-9);

    PreviewWidget shrinking(m_document, &m_printer);
    // Shrinking stops at 0.2: the fifth and sixth steps stay there, and one step back in from 0.2
    // gives 0.4.
    for (double expected : {0.8, 0.6, 0.4, 0.2, 0.2, 0.2}) {
        shrinking.zoomOut();
        EXPECT_NEAR(shrinking.zoom(), expected, 1e-9);
    }
    shrinking.zoomIn();
    EXPECT_NEAR(shrinking.zoom(), 0.4, 1e-9);
}

TEST_F(PreviewTest, DraggingScrollsByTheMouseTravel)
{
    PreviewWidget preview(m_document, &m_printer);
    preview.resize(400, 300);
    preview.show();
    QWidget *viewport = preview.viewport();

    sendMouse(viewport, QEvent::MouseButtonPress, {100, 100});
    sendMouse(viewport, QEvent::MouseMove, {60, 70});
    // The view scrolls against the mouse travel: moving from (100,100) to (60,70) travels
    // (−40,−30) and scrolls from (0,0) to (40,30).
    EXPECT_EQ(scrollValues(preview), QPoint(40, 30));

    sendMouse(viewport, QEvent::MouseButtonRelease, {60, 70});
    // After the release a move carries no held button, so the scroll position from the drag stays
    // put.
    sendMouse(viewport, QEvent::MouseMove, {0, 0});
    EXPECT_EQ(scrollValues(preview), QPoint(40, 30));
}

TEST_F(PreviewTest, PressAtTopLeftPixelStartsNoDrag)
{
    PreviewWidget preview(m_document, &m_printer);
    preview.resize(400, 300);
    preview.show();
    // Scrolling first makes any drag visible: a drag from (0,0) would change these values.
    preview.horizontalScrollBar()->setValue(100);
    preview.verticalScrollBar()->setValue(100);
    QWidget *viewport = preview.viewport();

    sendMouse(viewport, QEvent::MouseButtonPress, {0, 0});
    sendMouse(viewport, QEvent::MouseMove, {50, 50});

    EXPECT_EQ(scrollValues(preview), QPoint(100, 100));
}

class PreviewPages : public PreviewTest, public ::testing::WithParamInterface<double>
{
};

// The pages and the 30-pixel gaps around them: the gaps do not grow with the zoom.
TEST_P(PreviewPages, ThreePagesOneUnderTheOther)
{
    PreviewWidget preview(m_document, &m_printer);
    // Zooms out until the zoom reaches the parameter, e.g. two steps for 0.6.
    while (preview.zoom() > GetParam() + 1e-9)
        preview.zoomOut();
    preview.resize(900, 3600);
    preview.show();
    ASSERT_EQ(preview.pageCount(), 3);
    const QImage image = preview.viewport()->grab().toImage();
    // Only the page scales with the zoom; the 30-pixel gaps stay fixed, so page n starts at 30 + n
    // × (pageHeight + 30).
    const double pageHeight = m_printer.paperRect(preview.viewport()).height() * GetParam();
    const QRgb white = qRgb(255, 255, 255);
    const int x = 34; // inside the page's left margin

    // The corner lies in the gap, which must not be painted white like a page.
    EXPECT_NE(image.pixel(15, 15), white);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const int top = int(30 + page * (pageHeight + 30));
        EXPECT_NE(image.pixel(x, top - 15), white); // gap above the page
        EXPECT_EQ(image.pixel(x, top + 4), white);
        EXPECT_EQ(image.pixel(x, int(top + pageHeight - 4)), white);
    }
    // Ten pixels above the end of the gap below the third page, still gap colour.
    EXPECT_NE(image.pixel(x, int(30 + 3 * (pageHeight + 30) - 10)), white);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PreviewPages, ::testing::Values(1.0, 0.6));

TEST_F(PreviewTest, LandscapeSetupRepaginatesAndWidensTheView)
{
    QString many;
    for (int i = 0; i < 80; ++i)
        many += QStringLiteral("<p>Zeile %1</p>").arg(i);
    m_document.setHtml(many);
    PreviewWidget preview(m_document, &m_printer);
    preview.resize(600, 400);
    preview.show();
    const int portraitPages = preview.pageCount();
    const int portraitWidth = preview.horizontalScrollBar()->maximum();

    // A landscape A4 page is wider and lower, so the same 80 lines need more pages and the view
    // can scroll further sideways; updateView must follow to take the new setup.
    m_printer.setOrientation(QPageLayout::Landscape);
    preview.updateView();

    EXPECT_GT(preview.pageCount(), portraitPages);
    EXPECT_GT(preview.horizontalScrollBar()->maximum(), portraitWidth);
}

TEST_F(PreviewTest, PreviewLeavesTheCallersDocumentAlone)
{
    // The widget paginates for the printer without leaving its page size on the caller's document.
    const QSizeF before = m_document.pageSize();
    PreviewWidget preview(m_document, &m_printer);
    EXPECT_EQ(m_document.pageSize(), before);
    EXPECT_EQ(preview.pageCount(), 3);
}

struct ChoiceCase
{
    const char *name;
    const char *button;
    int result;
    bool print;
};

class PreviewChoice : public PreviewTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(PreviewChoice, ButtonsDecideWhatFollows)
{
    PreviewDialog dialog(m_document, &m_printer);
    QPushButton *chosen = nullptr;
    for (auto *button : dialog.findChildren<QPushButton *>())
        if (button->text() == QString::fromUtf8(GetParam().button))
            chosen = button;
    // The button is found by its shown text, so the German labels in the cases must match exactly.
    ASSERT_NE(chosen, nullptr);
    chosen->click();
    EXPECT_EQ(dialog.result(), GetParam().result);
    EXPECT_EQ(dialog.printChosen(), GetParam().print);
}

// Printing and PDF both accept the dialog; only printChosen tells them apart, while closing
// rejects it.
INSTANTIATE_TEST_SUITE_P(Buttons, PreviewChoice,
                         ::testing::Values(ChoiceCase{"Print", "Drucken", QDialog::Accepted, true},
                                           ChoiceCase{"Pdf", "PDF-Datei erstellen", QDialog::Accepted, false},
                                           ChoiceCase{"Close", "Schließen", QDialog::Rejected, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PreviewTest, ZoomButtonsReachTheView)
{
    PreviewDialog dialog(m_document, &m_printer);
    const auto buttons = dialog.findChildren<QPushButton *>();
    QStringList texts;
    for (auto *button : buttons)
        texts << button->text();
    EXPECT_EQ(texts, (QStringList{"Zoom in", "Zoom out", "Seiten-Einstellung", "Drucken", "PDF-Datei erstellen",
                                  QStringLiteral("Schließen")}));
    // Relies on the buttons' order above: two zoom-ins and one zoom-out give 1.0 + 0.2 + 0.2 − 0.2
    // = 1.2.
    buttons.at(0)->click();
    buttons.at(0)->click();
    buttons.at(1)->click();
    EXPECT_NEAR(dialog.previewWidget()->zoom(), 1.2, 1e-9);
    EXPECT_EQ(dialog.size(), QSize(1000, 700));
}
