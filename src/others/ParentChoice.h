#pragma once

#include <QList>
#include <QWidget>

class QComboBox;
class QToolButton;

// A parent box of the entry dialogs with its list-kind button: the button steps
// through the kinds of animals the box lists (foreign-bred "F", guest and
// emergency "N", stock "S"). Every entry keeps its animal's key as item data,
// so a parent is never looked up again by its name.
class ParentChoice : public QWidget
{
    Q_OBJECT
public:
    enum Kind { Foreign, Guest, Stock };

    // The kinds in the order the button steps through them; the first is shown.
    ParentChoice(QWidget *parent, bool female, const QList<Kind> &cycle);

    Kind kind() const { return m_cycle.at(m_index); }
    // Refills the box for the kind: an empty entry, then that kind's animals.
    void setKind(Kind kind);
    // Shows the parent: its own kind of list with its entry selected; "n" or an
    // empty key selects the empty entry.
    void setKey(const QString &key);
    // The chosen parent's key; "n" for the empty entry.
    QString key() const;
    // When set, switching to foreign-bred animals selects the first animal.
    void setFirstForeignSelected(bool selected) { m_firstForeign = selected; }

    QComboBox *box() const { return m_box; }
    QToolButton *button() const { return m_button; }

    static Kind kindOfKey(const QString &key);
    // The entry text of an animal of that kind.
    static QString entryText(const QString &key);

public slots:
    void nextKind();

private:
    void fill(Kind kind);

    bool m_female;
    QList<Kind> m_cycle;
    int m_index = 0;
    bool m_firstForeign = false;
    QComboBox *m_box = nullptr;
    QToolButton *m_button = nullptr;
};
