/*
 * Builds one young animal's panel: an HTML caption from the young record, a remark field and a
 * clickable photo label, loading the stored remark and picture when the young has an ID. Edits
 * stay in the frame; the field's and label's signals lead to inputChanged, modPhoto and
 * openFullPixer. The owner reads number, remark and photoPath and asks edited() whether anything
 * needs writing.
 */
#include "BemseFrame.h"

#include "BemseWidget.h"
#include "FullPix.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "PhoMoDialog.h"
#include "PixLabel.h"
#include "StoreLitters.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WURFTEXT_.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>

BemseFrame::BemseFrame(QWidget *parent, const QString &youngId, const QString &number)
    : QFrame(parent)
    , m_number(number.simplified())
    , m_youngId(youngId.simplified())
{
    setFixedSize(350, 150);
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    ObjectDataStore &store = ObjectDataStore::instance();
    // A young with no ID gets a default record, so its caption shows only empty fields.
    const JUNGTIER_ young = m_youngId.isEmpty() ? JUNGTIER_() : store.litters().getJungtier(m_youngId);
    m_caption = new QLabel(this);
    // Each stored value is HTML-escaped before it goes into the rich-text caption; the name is
    // first wrapped in the ", %1" template.
    m_caption->setText(fillTemplate(tr("<qt>ID: <b>%1</b>%2:<br>%3<br>%4"),
                                    {m_number.toHtmlEscaped(), fillTemplate(tr(", %1"), {young.name}).toHtmlEscaped(),
                                     young.sex.toHtmlEscaped(), young.colorNames.toHtmlEscaped()}));
    auto *button = new QToolButton(this);
    button->setFixedSize(25, 25);
    button->setIcon(themeIcon("document-edit", QStyle::SP_FileDialogContentsView));
    m_photo = new PixLabel(this, 0);
    m_photo->setMinimumWidth(140);
    m_photo->setToolTip(tr("Klick mich an um ein Vollbild anzuzeigen!"));
    m_remark = new QTextEdit(this);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(m_caption, 0, 0);
    grid->addWidget(button, 0, 1);
    // The photo spans both rows and the last two columns; column 3 and row 1 take the spare space,
    // so the remark field grows downward.
    grid->addWidget(m_photo, 0, 2, 2, 2);
    grid->addWidget(m_remark, 1, 0, 1, 2);
    grid->setColumnStretch(3, 20);
    grid->setRowStretch(1, 20);

    if (!m_youngId.isEmpty()) {
        const WURFTEXT_ text = store.litters().getWurfTextRaw(m_youngId);
        m_photoPath = text.picture;
        m_remark->setPlainText(text.remark);
        // Only for a stored young: KeptValue holds the stored text together with the text the
        // field shows for it, so remark() can return the stored text while nothing was typed.
        m_storedRemark = KeptValue(text.remark, m_remark->toPlainText());
    }
    // Taken after loading, so edited() compares against the loaded picture; it stays empty for a
    // young with no ID.
    m_storedPhoto = m_photoPath;
    if (m_photoPath.isEmpty())
        m_photo->setPixmap(BemseWidget::noPicture());
    else
        m_photo->setPixPath(m_photoPath);

    connect(m_remark, &QTextEdit::textChanged, this, &BemseFrame::changed);
    connect(button, &QToolButton::clicked, this, &BemseFrame::modPhoto);
    connect(m_photo, &PixLabel::showFull, this, &BemseFrame::openFullPixer);
    connect(m_photo, &PixLabel::workOn, this, &BemseFrame::modPhoto);
}

QString BemseFrame::remark() const
{
    return m_storedRemark.written(m_remark->toPlainText());
}

bool BemseFrame::edited() const
{
    // A young with no ID counts as edited whatever its fields hold, so its remark and photo are
    // always collected.
    return m_youngId.isEmpty() || m_storedRemark.changed(m_remark->toPlainText()) || m_photoPath != m_storedPhoto;
}

void BemseFrame::setCaption(const QString &number, const QString &caption)
{
    // The caption is set exactly as given, without the escaping the constructor applies.
    m_caption->setText(caption);
    m_number = number.simplified();
}

void BemseFrame::changed()
{
    emit inputChanged();
}

void BemseFrame::openFullPixer(const QString &path)
{
    FullPix::view(this, path);
}

void BemseFrame::modPhoto()
{
    PhoMoDialog dialog(this, m_photoPath, 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog may return an empty path, which shows the placeholder again; inputChanged
    // is emitted even when the path did not change.
    m_photoPath = dialog.pixPath();
    if (m_photoPath.isEmpty())
        m_photo->setPixmap(BemseWidget::noPicture());
    else
        m_photo->setPixPath(m_photoPath);
    emit inputChanged();
}

#include "moc_BemseFrame.cpp"
