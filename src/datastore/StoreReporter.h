#pragma once

#include <QString>

// How the data store tells the user about failures and about the progress of a
// long run, and asks for a file to write. The store never opens a window; the
// application connects this to message boxes, a progress dialog and a file dialog.
class StoreReporter
{
public:
    virtual ~StoreReporter() = default;

    virtual void warning(const QString &title, const QString &text) = 0;
    virtual void information(const QString &title, const QString &text) = 0;

    virtual void progressStart(const QString &title, const QString &label, const QString &cancelText, int maximum,
                               int minimumDurationMs) = 0;
    virtual void progressValue(int value) = 0; // lets the event loop run
    virtual void progressEnd() = 0;

    // Asks where to save a file; an empty text when the user cancelled.
    virtual QString saveFileName(const QString &caption, const QString &directory, const QString &filter)
    {
        Q_UNUSED(caption);
        Q_UNUSED(directory);
        Q_UNUSED(filter);
        return QString();
    }
};
