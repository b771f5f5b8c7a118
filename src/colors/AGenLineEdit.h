#pragma once

#include <QLineEdit>

class QAction;
class QMenu;

// The single-line edit for a gene code. Colour and breed codes are put into
// canonical order when set; a double click on a token offers every genotype of
// its locus. The edit has no context menu.
class AGenLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    // mode: BreedCode, ColourCode or HairlessCode (GenCodeMode.h); any other
    // value makes a plain edit.
    AGenLineEdit(QWidget *parent, int mode);

    int mode() const { return m_mode; }

public slots:
    // Colour and breed codes are shown in canonical form, other texts unchanged.
    void setText(const QString &text);
    // Fills the genotype menu for a token; false when no menu is to be shown.
    bool doThePop(const QString &token);
    // Puts the chosen genotype in place of the selected token.
    void setAGenFragment(QAction *action);

signals:
    void texterRasse();
    void texterFarbe();
    void texterSkinny();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString selectToken();
    QMenu *menu();

    const int m_mode;
    QMenu *m_menu = nullptr;
};
