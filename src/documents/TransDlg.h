#pragma once

#include <QDialog>
#include <QPersistentModelIndex>

class QLabel;
class QLineEdit;
class SpecialItemModel;
class SpecialTreeView;

// "Internationalization....": the user's own wording for the certificate
// captions 0 to 23, beside English, German and Norwegian examples. A caption
// taken over is in effect at once for the whole run; the file is written when
// the dialog closes through "&Schließen" or its title bar. Escape closes it
// without writing.
class TransDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TransDlg(QWidget *parent = nullptr);

    enum Column { English, German, Norwegian, Translation, LabelNumber, ColumnCount };

public slots:
    void aSingleClick(const QModelIndex &index);
    void saveCurrent();
    void ok_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillList();

    // The row chosen by the last click; it follows the row when the list is sorted.
    QPersistentModelIndex m_chosen;
    SpecialTreeView *m_list = nullptr;
    SpecialItemModel *m_model = nullptr;
    QLineEdit *m_translation = nullptr;
    QLabel *m_original = nullptr;
};
