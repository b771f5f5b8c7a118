#pragma once

#include "HTMLBaumDocument.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTextBrowser;
class QTextDocument;

// "HTML-Stammbaum": an animal's ancestry of 2 to 12 generations as one HTML
// table, the father's side in the upper rows and the mother's in the lower,
// or as an overview of IDs with a card per ancestor; it can be saved, printed
// and written as PDF. The browser shows a document put together from the same
// cells (see HTMLBaumDocument); the kept HTML is what is saved.
class HTMLBaumWidget : public QDialog
{
    Q_OBJECT
public:
    HTMLBaumWidget(QWidget *parent, const QString &animalId);
    ~HTMLBaumWidget() override;

    QTextBrowser *browser() const { return m_browser; }
    QPushButton *overviewButton() const { return m_overviewButton; }
    QSpinBox *generationBox() const { return m_generationBox; }
    QComboBox *widthBox() const { return m_widthBox; }
    const QString &normalHtml() const { return m_normalHtml; }
    const QString &overviewHtml() const { return m_overviewHtml; }
    int columns() const { return m_columns; }
    int upperRows() const { return m_upperRows; }
    int lowerRows() const { return m_lowerRows; }
    // The colour a cell is shown in: its animal's, its filler's, or "white".
    QString cellColourAt(int column, int row) const;
    QString cellIdAt(int column, int row) const { return m_cellId.value(key(column, row)); }
    // The card HTML of an occupied cell, empty for any other.
    QString cellContentAt(int column, int row) const { return m_cellContent.value(key(column, row)); }

    // The ancestry's depth counted from the animal itself, 2 to 12.
    static int generationDepth(const QString &id);

public slots:
    void setValue(int generations);
    void setWidth(int index);
    void overview();
    void loadData(const QString &id);
    void print();
    // False when cancelled or when the file could not be written.
    bool pdf();
    bool saveAs();
    void exitus();

private:
    static QString key(int column, int row) { return QString::number(column) + QLatin1Char(',') + QString::number(row); }
    static QStringList parentsOfAll(const QStringList &ids);
    void buildNormal(const QString &id);
    void buildOverview();
    void place();
    void placeVaterRoot(const QString &father);
    void placeVaterSide(const QString &id, int column, int row, const QColor &colour, bool mother);
    void placeMutterRoot(const QString &mother);
    void placeMutterSide(const QString &id, int column, int row, const QColor &colour, bool mother);
    void put(int column, int row, const QString &id, const QColor &colour, QString *mother, QString *father);
    void fill(int column, int fromRow, int toRow, const QColor &colour);
    QString cellRecord(const QString &id, int column, QString *mother, QString *father, HTMLBaumDocument::Card *fields);
    QString rowsHtml(bool ids) const;
    HTMLBaumDocument::Cell cellAt(int column, int row, bool ids) const;
    void showDocument(QTextDocument **kept, std::unique_ptr<QTextDocument> document);

    QString m_animalId;
    int m_generations = 3;
    QString m_width;
    QString m_normalHtml;
    QString m_overviewHtml;
    bool m_normalValid = false;
    bool m_overviewValid = false;
    QHash<QString, QString> m_cellContent;
    QHash<QString, QString> m_cellId;
    QHash<QString, QString> m_cellColour;
    QHash<QString, QString> m_fillColour;
    QStringList m_collectionIds;
    QSet<QString> m_collected; // m_collectionIds as a set: twelve generations meet thousands of IDs
    QHash<QString, QString> m_collectionCards;
    QHash<QString, HTMLBaumDocument::Card> m_cellCard;
    QHash<QString, HTMLBaumDocument::Card> m_collectionFields;
    // The browser's documents of the two views, children of the browser.
    QTextDocument *m_normalDocument = nullptr;
    QTextDocument *m_overviewDocument = nullptr;
    int m_columns = 0;
    int m_upperRows = 0;
    int m_lowerRows = 0;
    std::unique_ptr<QPrinter> m_printer;
    QPushButton *m_overviewButton = nullptr;
    QSpinBox *m_generationBox = nullptr;
    QComboBox *m_widthBox = nullptr;
    QTextBrowser *m_browser = nullptr;
};
