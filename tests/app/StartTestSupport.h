#pragma once

#include "AppFixture.h"
#include "SMessageBox.h"
#include "StartUp.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <memory>

// Clicks the button with the given text in the first visible dialog of type T
// that shows up while the test waits in a modal loop.
template <class T>
class ClickWhenShown
{
public:
    explicit ClickWhenShown(const QString &buttonText)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, buttonText] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<T *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                for (QPushButton *b : dialog->template findChildren<QPushButton *>()) {
                    if (b->text() == buttonText) {
                        m_seen = true;
                        m_timer.stop();
                        b->click();
                        return;
                    }
                }
            }
        });
        m_timer.start(10);
    }
    bool seen() const { return m_seen; }

private:
    QTimer m_timer;
    bool m_seen = false;
};

// Runs the program's start in this process, with the built translation file.
class StartTest : public AppTest
{
protected:
    std::unique_ptr<MausMain> start(StartUpSteps steps = StartUpSteps::standard())
    {
        m_startUp = std::make_unique<StartUp>(std::move(steps));
        return m_startUp->start(*qApp, QStringLiteral(QUIEK_BINARY_DIR "/bin"));
    }

    // The standard steps with the crash dialog answered.
    static StartUpSteps answering(int crashChoice)
    {
        StartUpSteps steps = StartUpSteps::standard();
        steps.askCrashChoice = [crashChoice] { return crashChoice; };
        return steps;
    }

    // The standard steps with the crash dialog answered "go on", each time counted.
    static StartUpSteps countingCrashQuestions(int &asked)
    {
        StartUpSteps steps = StartUpSteps::standard();
        steps.askCrashChoice = [&asked] {
            ++asked;
            return int(SMessageBox::GoOn);
        };
        return steps;
    }

    // Ends one start of a table of cases: a window ends cleanly; after a stopped
    // start the flag stays 0, so that the next start shows the crash dialog.
    void finishRun(std::unique_ptr<MausMain> &window)
    {
        if (window) {
            EXPECT_TRUE(window->exitus());
        } else {
            EXPECT_EQ(pfclose(), 0) << "the next start shows the crash dialog";
        }
        window.reset();
        m_startUp.reset();
    }

    static int pfclose() { return settings().readSystemInt(SettingId::Pfclose); }
    static QString dataFolder() { return settings().installPath() + QLatin1Char('/'); }

    std::unique_ptr<StartUp> m_startUp;
};
