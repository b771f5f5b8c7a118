#pragma once

#include <QFrame>
#include <QString>

class QGridLayout;
class QLineEdit;
class QTableWidget;
class QVBoxLayout;

// The chart data as an editable table with the title, subtitle, footer and
// axis texts; written back as a chart text.
class DataTable : public QFrame
{
    Q_OBJECT

public:
    explicit DataTable(QWidget *parent = nullptr, const QString &source = {});

    // Fills fields and table from a chart file or chart text and keeps it as the source.
    void load(const QString &source, bool isFile);
    // A failed load keeps what it filled; fields it does not reach keep their text.
    bool loadText(const QString &text);
    bool loadFile(const QString &path);

    QString composeText() const;
    bool write(const QString &path) const;
    bool writeTemp() const;

    QLineEdit *titleField() const { return m_title; }
    QLineEdit *subTitleField() const { return m_subTitle; }
    QLineEdit *footerField() const { return m_footer; }
    QLineEdit *xAxisField() const { return m_xAxis; }
    QLineEdit *yAxisField() const { return m_yAxis; }
    QTableWidget *table() const { return m_table; }
    bool isModified() const { return m_modified; }
    const QString &source() const { return m_source; }

signals:
    void refresh();
    void original(bool changed);
    void enableRefresh(bool enable);
    void reload(const QString &source, bool fromTable);

public slots:
    void refreshDias();
    void saveDataAs();
    void setPrevious();
    void tableChanged(int row, int column);
    void tChanged(const QString &text);
    void remCol();
    void remRow();
    void sortCol(int column);

private:
    QLineEdit *addField(QGridLayout *grid, int row, int column, const QString &label, int span);
    void newTable();
    void setCell(int row, int column, const QString &text);
    QString cellText(int row, int column) const;
    void applyHeader(const QStringList &fields);

    QLineEdit *m_title;
    QLineEdit *m_subTitle;
    QLineEdit *m_footer;
    QLineEdit *m_xAxis;
    QLineEdit *m_yAxis;
    QTableWidget *m_table = nullptr;
    QVBoxLayout *m_layout;
    QString m_source;
    bool m_modified = false;
};
