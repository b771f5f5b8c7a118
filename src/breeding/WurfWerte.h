#pragma once

#include <QWidget>

class QTextBrowser;

// The joint litter statistics of one mother and one father as HTML.
class WurfWerte : public QWidget
{
    Q_OBJECT

public:
    explicit WurfWerte(QWidget *parent = nullptr);

    bool loadPair(const QString &mother, const QString &father); // always true
    void clearText();
    QTextBrowser *browser() const { return m_browser; }

    // The HTML the browser shows for the pair.
    static QString pairHtml(const QString &mother, const QString &father);

private:
    QTextBrowser *m_browser = nullptr;
};
