#pragma once

#include <QDialog>

class AGenLineEdit;
class QComboBox;

// A multi-coloured animal chosen by up to three colour names ("Schwarz-Rot-Weiß");
// the colour gene code follows from the names.
class MultiColorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MultiColorDlg(QWidget *parent);

    QString colorName() const;
    QString geneCode() const;

public slots:
    void oneClicked(const QString &name);
    void twoClicked(const QString &name);
    void threeClicked(const QString &name);
    void ok_pressed();

private:
    void updateCode();
    // A colour part in the list language and back; a part without a term row
    // stands for itself.
    static QString shown(const QString &german);
    static QString german(const QString &shownName);

    QComboBox *m_first = nullptr;
    QComboBox *m_second = nullptr;
    QComboBox *m_third = nullptr;
    AGenLineEdit *m_code = nullptr;
};
