#pragma once

#include "HtmlFragment.h"

#include <QObject>
#include <QString>

#include <memory>

class StepProgress;

// The base of every data sheet and list: the constructor of a sheet reads the
// store and builds one whole HTML document, htmlText() hands it out.
//
// How a sheet plugs in:
// - Derive with Q_OBJECT (the class name is the translation context of the
//   sheet's texts); the constructor takes the arguments its callers pass, hands
//   the width on, keeps what it needs and ends with build().
// - head(): the head literal (doctype, title, outer table of widthText(), the
//   title band) filled through HtmlTemplate, usually with its rule row and the
//   table's header block.
// - section(i), for i below sectionCount(): the rows, read through store
//   functions that return row snapshots (no lookup per row in the sheet), in a
//   fixed order; record values go into templates as texts and are escaped there
//   (a list of columns through ListDocument: its opening() ends the head, each
//   section adds rows and returns takeBody(), its closing() closes; other
//   two-coloured rows through AlternatingRows).
// - closing(): the closing tags; build() writes them in any case, so a sheet
//   the user cancelled is shorter but well-formed, with a row before them
//   saying that it is incomplete.
// - progress(): the steps and minimum duration of the progress dialog, for
//   the long sheets; the step after the head is 1, after section i it is i + 2.
// - In the data-sheet manager and the main window's data-sheet menu, the entry
//   of the sheet is disabled until its runner is set in SheetCatalogue.cpp: a
//   function that takes the user's SheetChoice and returns the document.
class ReportSheet : public QObject
{
    Q_OBJECT

public:
    ~ReportSheet() override;

    const QString &htmlText() const { return m_html; }
    // True while the user has not cancelled the progress dialog.
    bool isNotCanceled() const { return !m_canceled; }

    // The outer table's width: "100%" for a negative width, else its decimal number.
    static QString widthText(int width);

protected:
    struct Progress
    {
        int steps = 0; // 0: no progress dialog
        int minimumDuration = 1000;
        QString cancel; // empty: "&Abbrechen"
        bool stopsOnCancel = true; // false: the button is shown, the sheet is built to the end
    };

    explicit ReportSheet(int width);

    virtual HtmlFragment head() = 0;
    virtual int sectionCount() const { return 1; }
    virtual HtmlFragment section(int index) = 0;
    virtual HtmlFragment closing() = 0;
    virtual Progress progress() const { return {}; }

    // Head, the sections while the user goes on, closing; the last statement
    // of a sheet's constructor.
    void build();
    int width() const { return m_width; }
    // A row is built: the window of the user's action may show and take a cancel.
    void rowBuilt();

private:
    void advance(StepProgress *progress, int step);

    StepProgress *m_progress = nullptr; // while the sheet is built
    QString m_html;
    int m_width;
    bool m_canceled = false;
};
