#pragma once

#include <QCoreApplication>

class MausMain;
struct BaseDataChecks;

// The end of the program: the layout kept, the base-data page and every other
// page that holds input asked about it, the store closed; a store that cannot be written back keeps the program open.
class ExitCommands
{
    Q_DECLARE_TR_FUNCTIONS(ExitCommands)

public:
    ExitCommands(MausMain &window, const BaseDataChecks &baseData) : m_window(window), m_baseData(baseData) {}

    // The orderly end; false when the program stays open.
    bool exitus();
    // The end asked for from outside (a signal): the same steps without any question.
    void endWithoutQuestions();
    // The end asked for by the session manager; false when the user keeps the program open.
    bool endForSession(bool mayAsk);

private:
    void storeLayout();
    bool askToQuitAfterFailedClose();
    void finish(bool closed);

    MausMain &m_window;
    const BaseDataChecks &m_baseData;
    int m_failedCloses = 0;
    bool m_ended = false;
};
