#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

// The breeding record of two animals side by side: each one's litters with any
// partner, their young, and the partners with links to them.
class WurfDaten : public QWidget
{
    Q_OBJECT

public:
    explicit WurfDaten(QWidget *parent = nullptr);

    bool loadParents(const QString &mother, const QString &father); // always true
    void clearText();
    QTextBrowser *browser() const { return m_browser; }

    // The statistics of one animal; a young animal's key gives a block without data.
    static QString animalHtml(const QString &key, bool asFather);

public slots:
    void openLink(const QUrl &url);

signals:
    void openMaeuser(const QUrl &url);

private:
    QTextBrowser *m_browser = nullptr;
};
