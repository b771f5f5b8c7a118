#pragma once

#include "CellStyle.h"

#include <QDialog>
#include <QList>

#include <optional>

class ContentDelegate;
class QButtonGroup;
class QComboBox;
class SpecialItemModel;
class SpecialTreeView;

// Edits the eight cell styles of the animal list on a sample list. The edits
// stay in the dialog's own delegates until "&Übernehmen" stores them; the
// dialog is accepted exactly when styles were stored.
class ConOptionsDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ConOptionsDlg(QWidget *parent);

    SpecialItemModel *sampleModel() const { return m_model; }
    SpecialTreeView *sampleView() const { return m_view; }
    ContentDelegate *delegate(int column) const { return m_delegates.value(column - 1); }
    int currentColumn() const { return m_column; }
    QButtonGroup *alignmentButtons() const { return m_alignments; }
    QComboBox *columnChooser() const { return m_columns; }

public slots:
    void colSelect(int i);
    void setLVFont();
    void setBgColor();
    void setTxtColor();
    void alignmentClicked(int id);
    void resetAllEntries();
    void ok_pressed();

protected:
    // The font and colour dialogs; nothing when the user cancels.
    virtual std::optional<QFont> chooseFont(const QFont &current);
    virtual QColor chooseColour(const QColor &current);

private:
    QWidget *buildPanel();
    void buildSampleList();
    void showAlignment(int flags);
    void fillSamples();
    void fillMadeUpSamples();
    ContentDelegate &current() const;
    void changeColour(QColor CellStyle::*member);

    QComboBox *m_columns = nullptr;
    QButtonGroup *m_alignments = nullptr;
    SpecialItemModel *m_model = nullptr;
    SpecialTreeView *m_view = nullptr;
    QList<ContentDelegate *> m_delegates;
    int m_column = 1;
    bool m_changed = false;
};
