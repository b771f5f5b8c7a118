#pragma once

#include <QDockWidget>
#include <QList>

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;

// The view switcher: one button per page of the main window's page stack.
class MasterTool : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int ViewCount = 7;

    explicit MasterTool(QWidget *parent);

    // Marks the button of the view and asks for that view.
    void selectView(int view);
    void setSwitcherEnabled(bool enabled) { setEnabled(enabled); }
    // A view whose page is not built has its button disabled.
    void setViewAvailable(int view, bool available);

    QPushButton *button(int view) const { return m_buttons.value(view); }
    int checkedView() const;

signals:
    void sendNewView(int view);

public slots:
    void theButtonClicked(int id);

private:
    void addViewButton(int id, const QString &caption, const QString &toolTip, const QString &iconName);

    QWidget *m_content;
    QButtonGroup *m_group;
    QList<QPushButton *> m_buttons;
    QList<QFrame *> m_lines;
};
