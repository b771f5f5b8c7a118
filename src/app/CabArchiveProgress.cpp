/*
 * Owns a window-modal progress dialog that is shown at once, with no cancel button, and hands out
 * a CabArchive progress callback that sets the bar's range and value and then runs pending events.
 */
#include "CabArchiveProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

CabArchiveProgress::CabArchiveProgress(QWidget *parent, const QString &caption)
    : m_dialog(std::make_unique<QProgressDialog>(caption, QString(), 0, 0, parent))
{
    m_dialog->setWindowTitle(caption);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->show();
    QCoreApplication::processEvents();
}

CabArchiveProgress::~CabArchiveProgress() = default;

CabArchive::Progress CabArchiveProgress::callback()
{
    // The lambda keeps a raw pointer to the dialog, so it must not be called once this object is
    // destroyed.
    return [dialog = m_dialog.get()](int done, int total) {
        dialog->setMaximum(total);
        dialog->setValue(done);
        QCoreApplication::processEvents();
    };
}
