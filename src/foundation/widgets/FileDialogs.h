#pragma once

#include <QString>

#include <functional>

class QWidget;

// What a file dialog asks; tests answer it instead of a window.
struct FileRequest
{
    enum Kind { Open, Save, Directory, SaveUnconfirmed };
    Kind kind = Open;
    QString caption;
    QString directory;
    QString filter;
};

// Every file dialog of the program goes through here; the result is the chosen
// path, or an empty text when the user cancelled.
class FileDialogs
{
public:
    using Hook = std::function<QString(const FileRequest &)>;

    static QString getOpenFileName(QWidget *parent, const QString &caption,
                                   const QString &directory = {}, const QString &filter = {});
    static QString getSaveFileName(QWidget *parent, const QString &caption,
                                   const QString &directory = {}, const QString &filter = {});
    // A save dialog that does not ask about an existing file: for a caller that
    // still changes the name (an extension added) and asks itself afterwards.
    static QString getSaveFileNameUnconfirmed(QWidget *parent, const QString &caption,
                                              const QString &directory = {}, const QString &filter = {});
    static QString getExistingDirectory(QWidget *parent, const QString &caption,
                                        const QString &directory = {});

    static void setHook(Hook hook); // test seam

    // The filter as the platform dialog reads it: patterns that a filter joins
    // with ";" inside its brackets are separated by blanks, so that the dialog
    // lists their files. Filters themselves stay separated by ";;".
    static QString platformFilter(const QString &filter);
};
