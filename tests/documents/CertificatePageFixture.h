#pragma once

#include "DataFolderBuilder.h"
#include "DesignPage.h"
#include "MessageBoxes.h"
#include "NachweisLabels.h"
#include "RecordingDevice.h"
#include "TestEnvironment.h"

#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// What the tests of the certificate pages share: a folder of animals, the
// titles of the message boxes shown, and the page painted on a recording
// device whose shapes the tests measure.
class CertificatePageFixture : public ::testing::Test
{
protected:
    using Shape = RecordingDevice::Shape;

    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            messages.append(request.title);
            return 0;
        });
    }
    void TearDown() override { herd.close(); }

    // The page laid out on paper and painted on a device of the given size (the paper's by default).
    static std::unique_ptr<RecordingDevice> paintedOn(DesignPage &page, const QRect &paper, bool output,
                                                      QSize device = {})
    {
        page.setPageRects(paper, paper);
        auto recording = std::make_unique<RecordingDevice>(device.isValid() ? device : paper.size());
        QPainter painter(recording.get());
        page.render(painter, output);
        return recording;
    }

    static QList<QRect> rectsOf(const RecordingDevice &device, Shape::Kind kind)
    {
        QList<QRect> all;
        for (const Shape &shape : device.ofKind(kind))
            all.append(shape.rect.toRect());
        return all;
    }
    static QRect corners(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }
    static QString label(int k) { return NachweisLabels::instance().label(k); }

    QString path(const QString &name) const { return testenv::home() + QLatin1Char('/') + name; }

    DataFolderBuilder herd;
    QStringList messages;
};
