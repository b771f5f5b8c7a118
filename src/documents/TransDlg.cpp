/*
 * Lets the user give their own wording to the first 24 certificate captions. fillList builds one
 * row per caption, holding the English, German and Norwegian examples, the current caption and a
 * hidden label number. A click copies the row's English text and caption into the edit line and
 * remembers the row. The take-over button writes the edited text into that row and straight into
 * the NachweisLabels singleton, then forgets the row. ok_pressed is reached through the close
 * button and through closing the window; it saves the labels and accepts.
 */
#include "TransDlg.h"

#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "NachweisLabels.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StorableText.h"
#include "StringTables.h"
#include "ThemeIcon.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Marks the editable caption column in every row.
const QColor TranslationBackground(255, 255, 176);
constexpr int OfferedLabels = 24; // the remark label is not offered

// Each cell carries its text as sort key, so sorting orders by text. fillList overrides the number
// cell's key with the integer, so that 10 sorts after 9 rather than before it.
SpecialItem *cell(const QString &text)
{
    auto *item = new SpecialItem(text);
    item->setData(text, SpecialItem::SortKeyRole);
    return item;
}

QIcon windowPicture()
{
    return themeIcon("preferences-desktop-locale", QStyle::SP_FileDialogInfoView);
}
} // namespace

TransDlg::TransDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowIcon(windowPicture());
    setWindowTitle(QStringLiteral("Internationalization...."));
    auto *layout = new QVBoxLayout(this);

    auto *hint = new QLabel(tr("<qt>Select your preferred Translation for all <b>certificates</b> and <b>pedigrees</b>. "
                               "There are examples in English, German and Norwegian.<ol><li>Click on an item</li>"
                               "<li>Per default the English translation is shown as original</li><li>Enter your "
                               "translation in the textline and press the SAVE-Button to accept your input</li>"
                               "</ol></qt>"),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("English"), tr("German"), tr("Norwegian"), tr("Your Translation"), QString()});
    m_list = new SpecialTreeView(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setModel(m_model);
    m_list->setRootIsDecorated(false);
    // The indicator only: the rows are added after it and stand in label order.
    m_list->header()->setSortIndicator(English, Qt::DescendingOrder);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The hidden column keeps each row's label number, which saveCurrent reads back after sorting
    // has moved the rows.
    m_list->setColumnHidden(LabelNumber, true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setIconSize(QSize(20, 12));
    connect(m_list, &QAbstractItemView::clicked, this, &TransDlg::aSingleClick);
    layout->addWidget(m_list);

    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(tr("Original:"), frame), 0);
    m_original = new QLabel(frame);
    m_original->setObjectName(QStringLiteral("original"));
    m_original->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_original->setMinimumWidth(50);
    row->addWidget(m_original, 10);
    auto *picture = new QLabel(frame);
    picture->setPixmap(windowPicture().pixmap(32, 32));
    row->addWidget(picture, 0);
    row->addWidget(new QLabel(tr("Your Translation:"), frame), 0);
    m_translation = new QLineEdit(frame);
    m_translation->setObjectName(QStringLiteral("translation"));
    ColumnLimit::noColumn(m_translation); // the captions' file, no table
    row->addWidget(m_translation, 10);
    auto *takeOver = IconButton::push(frame, themeIcon("dialog-ok-apply", QStyle::SP_DialogApplyButton), 14,
                                      tr("Übernimmt die Übersetzung"));
    takeOver->setObjectName(QStringLiteral("takeOver"));
    connect(takeOver, &QPushButton::clicked, this, &TransDlg::saveCurrent);
    row->addWidget(takeOver, 0);
    layout->addWidget(frame);

    auto *buttons = DialogButtons::closeOnly(this);
    // The single close button is tied to ok_pressed, so it saves before accepting.
    buttons->onCancel(this, &TransDlg::ok_pressed);
    buttons->cancel()->setDefault(true);
    layout->addWidget(buttons);

    fillList();
}

void TransDlg::fillList()
{
    // Clearing first keeps the list at 24 rows should it be filled again.
    m_model->removeRows(0, m_model->rowCount());
    const NachweisLabels &labels = NachweisLabels::instance();
    for (int k = 0; k < OfferedLabels; ++k) {
        SpecialItem *caption = cell(labels.label(k));
        caption->setBackground(TranslationBackground);
        SpecialItem *number = cell(QString::number(k));
        number->setData(k, SpecialItem::SortKeyRole);
        // CertLabelsEn, CertLabelsDe and CertLabelsNo must each hold at least 24 entries, since
        // at() is indexed up to 23.
        m_model->appendRow({cell(CertLabelsEn.at(k)), cell(CertLabelsDe.at(k)), cell(CertLabelsNo.at(k)), caption,
                            number});
    }
}

void TransDlg::aSingleClick(const QModelIndex &index)
{
    // A click on any column chooses the row; which column was clicked does not matter.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    m_chosen = index;
    m_original->setText(m_model->item(index.row(), English)->text());
    m_translation->setText(m_model->item(index.row(), Translation)->text());
}

void TransDlg::saveCurrent()
{
    // Without a clicked row the text cannot be tied to a label, so nothing changes.
    if (!m_chosen.isValid()) {
        MessageBoxes::warning(this, tr("Fehler..."),
                              tr("Die Übersetzung konnte keinem Eintrag zugeordnet werden!\n"
                                 "KEINE SICHERUNG MÖGLICH..."));
        return;
    }
    // When StorableText::check answers false the take-over stops here, and the row stays chosen.
    if (!StorableText::check(this))
        return;
    const QString text = m_translation->text();
    // The warning does not stop the take-over: the empty text is still written to the row and to
    // the label.
    if (text.isEmpty())
        MessageBoxes::warning(this, tr("Keine Übersetzung?"),
                              tr("Ihr Eingabefeld ist leer!\nBitte geben Sie einen gültigen Text ein"));
    const int row = m_chosen.row();
    m_model->item(row, Translation)->setText(text);
    m_model->item(row, Translation)->setData(text, SpecialItem::SortKeyRole);
    // The label number comes from the hidden column, not from the row index, so it stays right
    // after sorting. The label changes only in memory and reaches the file in ok_pressed.
    NachweisLabels::instance().setLabel(m_model->item(row, LabelNumber)->text().toInt(), text);
    // With the row forgotten, a further take-over needs a new click first.
    m_chosen = QPersistentModelIndex();
    m_translation->clear();
    m_original->clear();
}

void TransDlg::ok_pressed()
{
    // Writes every caption taken over so far at once, then accepts.
    NachweisLabels::instance().save();
    accept();
}

void TransDlg::closeEvent(QCloseEvent *event)
{
    // Closing through the title bar takes the same path as the close button, so the labels are
    // saved either way.
    ok_pressed();
    event->accept();
}

#include "moc_TransDlg.cpp"
