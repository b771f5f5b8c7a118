#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The rows of the rule editor, one per token kind, top to bottom.
inline constexpr std::array<const char *, 7> zbTokenLabels{
    "increasing number:", "increasing letter:", "current year:", "current month:",
    "current day:",       "date of birth:",     "sex:"};
inline constexpr std::array<const char *, 7> zbTokenButtons{"<123>", "<ABC>", "<y>", "<m>", "<d>", "<geb>", "<sex>"};
inline constexpr std::array<const char *, 7> zbTokenFormats{"1", "A", "yyyy", "MM", "dd", "dd.MM.yyyy", "0,1"};

// Builds the studbook-number rule from insert buttons and as free text, with a
// preview of the number the rule gives now and of the one after it. Stores
// nothing: after an accepted run the opener takes syntax() as the new rule.
class ZBGeneratorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ZBGeneratorDlg(QWidget *parent);

    QString syntax() const;

public slots:
    void ok_pressed();
    void doFormat(int row);   // 1 to 6: the rows below the running number
    void doEinf(int row);     // 0 to 6
    void synChanged(const QString &rule);
    void clearSynLine();
    void doHelp();

private:
    void buildTokenGrid(QGridLayout *grid);
    QFrame *buildSyntaxPanel();
    void chooseBirthFormat();

    std::array<QPushButton *, 7> m_insert{};
    std::array<QLabel *, 7> m_format{};
    std::array<QLineEdit *, 2> m_start{};
    std::array<QComboBox *, 2> m_mode{};
    QLineEdit *m_syntax = nullptr;
    QLineEdit *m_firstPreview = nullptr;
    QLineEdit *m_nextPreview = nullptr;
};
