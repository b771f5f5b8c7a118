/*
 * Implements the store's reporter with the program's message boxes, one QProgressDialog and its
 * save-file dialog, using the given widget as parent. progressStart ends any earlier dialog first,
 * so at most one is open, and the destructor ends one left open.
 */
#include "StoreMessages.h"

#include "FileDialogs.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QProgressDialog>

StoreMessages::~StoreMessages()
{
    progressEnd();
}

void StoreMessages::warning(const QString &title, const QString &text)
{
    MessageBoxes::warning(m_parent, title, text);
}

void StoreMessages::information(const QString &title, const QString &text)
{
    MessageBoxes::information(m_parent, title, text);
}

void StoreMessages::progressStart(const QString &title, const QString &label, const QString &cancelText, int maximum,
                                  int minimumDurationMs)
{
    progressEnd();
    // Created without a parent; because m_progress is a QPointer it reads null once the dialog is
    // deleted, and progressValue then only processes events.
    m_progress = new QProgressDialog(label, cancelText, 0, maximum);
    m_progress->setWindowTitle(title);
    m_progress->setMinimumDuration(minimumDurationMs);
    m_progress->setAutoClose(true);
    m_progress->setAutoReset(false);
}

void StoreMessages::progressValue(int value)
{
    if (m_progress)
        m_progress->setValue(value);
    // Events are processed on every call, so the dialog repaints and its cancel button can be
    // pressed while the caller loops; this also happens when no dialog is open.
    QCoreApplication::processEvents();
}

void StoreMessages::progressEnd()
{
    // Deleting through a null QPointer deletes nothing, so calling this twice or with no dialog
    // has no effect.
    delete m_progress;
}

QString StoreMessages::saveFileName(const QString &caption, const QString &directory, const QString &filter)
{
    return FileDialogs::getSaveFileName(m_parent, caption, directory, filter);
}
