#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTextEdit;

// The body data of the condition page: defects, body size and the strength of
// the litter the animal came from.
class FehlerWidget : public QWidget
{
    Q_OBJECT

public:
    static inline const QString NoStrength = QStringLiteral("0 (0,0)");

    explicit FehlerWidget(QWidget *parent = nullptr);

    void loadBodyData(const QString &animal);
    void clearBodyData();

    QTextEdit *defectView() const { return m_defects; }
    QLineEdit *sizeField() const { return m_size; }
    QLineEdit *strengthField() const { return m_strength; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *editButton() const { return m_edit; }

public slots:
    void modEntry();
    void saveSize();
    void sizeChanged(const QString &text);
    void staerkeChanged(const QString &text);

private:
    void showStrength(const QString &text);

    QString m_animal;
    QString m_ownLitter;
    bool m_loading = false;
    bool m_strengthStored = false; // the animal has a litter strength of its own in the table
    bool m_strengthEdited = false;
    QTextEdit *m_defects = nullptr;
    QLineEdit *m_size = nullptr;
    QLineEdit *m_strength = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_edit = nullptr;
};
