#pragma once

#include <QStringList>
#include <QTextBrowser>

class StableCardMenu;
class StableCardSheet;

// The stable cards of one A4 landscape sheet as HTML: nine cards without or
// six cards with the animal's main picture.
class StallKartenWidget : public QTextBrowser
{
    Q_OBJECT

public:
    explicit StallKartenWidget(QWidget *parent = nullptr);

    // The keys of the animals to print, in order.
    void setAnimals(const QStringList &keys);
    void setBlankCards(int count);

    // Builds the sheet and shows it; without cards the view keeps what it shows.
    void reload() override;
    QString sheetHtml() const;
    QString cardHtml(const QString &key, int position) const;

    // Without a default printer the print dialog chooses one.
    bool printCards();
    bool pdfCards();
    bool writePdf(const QString &fileName);

    void showSettingsMenu(const QPoint &point);
    StableCardMenu *settingsMenu() const { return m_menu; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    QStringList m_keys;
    StableCardMenu *m_menu;
    StableCardSheet *m_sheet = nullptr;
};
