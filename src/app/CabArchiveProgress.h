#pragma once

#include "CabArchive.h"

#include <memory>

class QProgressDialog;
class QWidget;

// A progress dialog for packing or unpacking; its callback updates the bar and
// lets the event loop run, so the windows stay alive while a large archive is written.
class CabArchiveProgress
{
public:
    CabArchiveProgress(QWidget *parent, const QString &caption);
    ~CabArchiveProgress();
    CabArchiveProgress(const CabArchiveProgress &) = delete;
    CabArchiveProgress &operator=(const CabArchiveProgress &) = delete;

    CabArchive::Progress callback();

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};
