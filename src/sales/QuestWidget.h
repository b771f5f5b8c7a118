#pragma once

#include <QWidget>

class QTextEdit;

// "Info", the last tab of the order book: a fixed help page on the tabs and
// the list symbols. Its pictures are read from the icons folder by file name;
// one missing there is shown from the program's own copy.
class QuestWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QuestWidget(QWidget *parent = nullptr);

    QTextEdit *page() const { return m_page; }
    // The help page with its pictures in the folder (ending in a separator).
    static QString helpText(const QString &iconsFolder);

private:
    void supplyMissingPictures(const QString &iconsFolder);

    QTextEdit *m_page = nullptr;
};
