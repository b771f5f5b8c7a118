/*
 * Routes every file dialog through ask, which either hands the request to the installed hook or
 * opens the matching static QFileDialog. The hook lives in a function-local static, made on first
 * use; setting an empty hook brings the real dialogs back, since an empty std::function tests
 * false.
 */
#include "FileDialogs.h"

#include <QFileDialog>

namespace {
FileDialogs::Hook &dialogHook()
{
    static FileDialogs::Hook h;
    return h;
}

QString ask(QWidget *parent, FileRequest::Kind kind, const QString &caption, const QString &directory,
            const QString &requested)
{
    // The hook gets the filter as the caller wrote it, not the platform form.
    if (dialogHook())
        return dialogHook()(FileRequest{kind, caption, directory, requested});
    const QString filter = FileDialogs::platformFilter(requested);
    switch (kind) {
    case FileRequest::Open:
        return QFileDialog::getOpenFileName(parent, caption, directory, filter);
    case FileRequest::Save:
        return QFileDialog::getSaveFileName(parent, caption, directory, filter);
    case FileRequest::SaveUnconfirmed:
        return QFileDialog::getSaveFileName(parent, caption, directory, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    case FileRequest::Directory:
        return QFileDialog::getExistingDirectory(parent, caption, directory);
    }
    // Reached only for a kind outside the enum; it gives the empty text of a cancelled dialog.
    return {};
}
} // namespace

QString FileDialogs::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter)
{
    return ask(parent, FileRequest::Open, caption, directory, filter);
}

QString FileDialogs::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter)
{
    return ask(parent, FileRequest::Save, caption, directory, filter);
}

QString FileDialogs::getSaveFileNameUnconfirmed(QWidget *parent, const QString &caption, const QString &directory,
                                                const QString &filter)
{
    return ask(parent, FileRequest::SaveUnconfirmed, caption, directory, filter);
}

QString FileDialogs::getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory)
{
    return ask(parent, FileRequest::Directory, caption, directory, {});
}

void FileDialogs::setHook(Hook h)
{
    dialogHook() = std::move(h);
}

QString FileDialogs::platformFilter(const QString &filter)
{
    // A ";" is blanked only while depth > 0, inside brackets: "Bilder (*.png;*.jpg);;Alle (*)"
    // becomes "Bilder (*.png *.jpg);;Alle (*)". A stray ")" never takes depth below zero.
    QString result = filter;
    int depth = 0;
    for (QChar &c : result) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        else if (c == QLatin1Char(';') && depth > 0)
            c = QLatin1Char(' ');
    }
    return result;
}
