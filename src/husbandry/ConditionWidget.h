#pragma once

#include <QWidget>

class AnimalInfoFrame;
class FehlerWidget;
class IllnessWidget;
class QLabel;
class QPushButton;
class WaageWidget;

// The main window's page "Kondition": the current stock animal's information
// strip, its body data and defects, its weight control and its illness
// records, each of the last three in a section that can be hidden.
class ConditionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ConditionWidget(QWidget *parent = nullptr);

    void loadAnimal(const QString &animal);
    void clearAnimal();
    void refreshInfo(const QString &animal);

    AnimalInfoFrame *infoFrame() const { return m_info; }
    FehlerWidget *bodyData() const { return m_fehler; }
    WaageWidget *weights() const { return m_waage; }
    IllnessWidget *illnesses() const { return m_krank; }
    QWidget *filler() const { return m_filler; }
    QLabel *title(int section) const { return m_sections[section].title; }
    QPushButton *toggle(int section) const { return m_sections[section].button; }

    enum Section { BodySection, WeightSection, IllnessSection, SectionCount };

public slots:
    void openCloseFehler();
    void openCloseWaage();
    void openCloseKrank();

private:
    struct SectionHeader
    {
        QPushButton *button = nullptr;
        QLabel *title = nullptr;
        QWidget *body = nullptr;
        QString shown;
        QString hidden;
    };
    QLayout *makeHeader(Section section, const QString &tip, const QString &shown, const QString &hidden);
    void toggleSection(Section section);
    void followStore();

    QString m_animal;

    AnimalInfoFrame *m_info = nullptr;
    FehlerWidget *m_fehler = nullptr;
    WaageWidget *m_waage = nullptr;
    IllnessWidget *m_krank = nullptr;
    QWidget *m_filler = nullptr;
    SectionHeader m_sections[SectionCount];
};
