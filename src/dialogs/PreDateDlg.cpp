/*
 * Lets the user edit the three prefix texts put before birth, death and sale dates, with a yellow
 * label beside each edit showing the prefix in front of a sample date. The constructor fills the
 * edits either from the caller's birth prefix or from the stored settings, builds a three-column
 * grid and wires each edit's textChanged to its preview slot. It then calls each slot once so the
 * labels start filled. ok_pressed writes back only when the dialog owns the store; otherwise the
 * opener reads birthPrefix(), deathPrefix() and salePrefix() after acceptance.
 */
#include "PreDateDlg.h"

#include "BaumDesign.h"
#include "DialogButtons.h"
#include "ProgramSettings.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Column caption: a bold, centred copy of the label's own font.
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Auto-fill is needed for the yellow Window colour of the palette to be painted as the label's
// background.
QLabel *previewLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(130);
    return label;
}

// Width is capped at 60 pixels so the prefix column stays narrow beside the preview column.
QLineEdit *prefixEdit(const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

PreDateDlg::PreDateDlg(QWidget *parent, bool ownStore, bool allRows, const QString &birthPrefix, bool treeDesign)
    : QDialog(parent)
    , m_treeDesign(treeDesign)
    , m_ownStore(ownStore)
{
    setWindowTitle(tr("Datumsergänzungen..."));
    const ProgramSettings &settings = ProgramSettings::instance();
    // With ownStore the passed birthPrefix is ignored: the birth prefix comes from the tree design
    // when treeDesign is set, else from the GebAbk setting. Death and sale always come from the
    // settings.
    QString birth = birthPrefix;
    if (ownStore) {
        birth = treeDesign ? BaumDesign::instance().stringValue(BaumDesign::BirthPrefixKey)
                           : settings.readString(SettingId::GebAbk);
    }
    m_birth = prefixEdit(birth, this);
    m_death = prefixEdit(settings.readString(SettingId::VerAbk), this);
    m_sale = prefixEdit(settings.readString(SettingId::AbAbk), this);
    m_birthPreview = previewLabel(this);
    m_deathPreview = previewLabel(this);
    m_salePreview = previewLabel(this);

    auto *grid = new QGridLayout(this);
    auto *explanation = new QLabel(
        tr("<html>Legen Sie hier fest, welcher ergänzende Text als Erklärung vor das entsprechende Datum "
           "gestellt werden soll. Ein leeres Eingabefeld führt dazu, daß auch im Stammbaum keine Erklärung "
           "erscheint.</html>"),
        this);
    explanation->setWordWrap(true);
    grid->addWidget(explanation, 0, 0, 1, 3);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 3);
    grid->addWidget(heading(tr("Datum"), this), 2, 0);
    grid->addWidget(heading(tr("Präfix"), this), 2, 1);
    grid->addWidget(heading(tr("Vorschau"), this), 2, 2);
    // Each row pairs a caption with its edit and preview. With allRows false only the first
    // (birth) row stays visible; the other two are built but hidden.
    const QList<std::pair<QString, std::pair<QLineEdit *, QLabel *>>> rows = {
        {tr("Geburt:"), {m_birth, m_birthPreview}},
        {tr("Tod:"), {m_death, m_deathPreview}},
        {tr("Abgabe:"), {m_sale, m_salePreview}},
    };
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows[i].first, this);
        grid->addWidget(label, 3 + i, 0);
        grid->addWidget(rows[i].second.first, 3 + i, 1);
        grid->addWidget(rows[i].second.second, 3 + i, 2);
        if (i > 0 && !allRows) {
            label->hide();
            rows[i].second.first->hide();
            rows[i].second.second->hide();
        }
    }
    // Cancel is the default button, so Enter discards the edits unless OK is clicked.
    auto *buttons = DialogButtons::okCancel(this);
    buttons->cancel()->setDefault(true);
    buttons->onOk(this, &PreDateDlg::ok_pressed);
    grid->addWidget(buttons, 6, 0, 1, 3);

    connect(m_birth, &QLineEdit::textChanged, this, &PreDateDlg::gebPreview);
    connect(m_death, &QLineEdit::textChanged, this, &PreDateDlg::verPreview);
    connect(m_sale, &QLineEdit::textChanged, this, &PreDateDlg::abPreview);
    // The edits got their text before the connections were made, so no textChanged reached the
    // slots; these calls fill the previews once.
    gebPreview(m_birth->text());
    verPreview(m_death->text());
    abPreview(m_sale->text());
}

QString PreDateDlg::birthPrefix() const
{
    return m_birth->text();
}

QString PreDateDlg::deathPrefix() const
{
    return m_death->text();
}

QString PreDateDlg::salePrefix() const
{
    return m_sale->text();
}

void PreDateDlg::gebPreview(const QString &text)
{
    m_birthPreview->setText(tr("%1 01.02.2001").arg(text));
}

void PreDateDlg::verPreview(const QString &text)
{
    m_deathPreview->setText(tr("%1 19.11.2003").arg(text));
}

void PreDateDlg::abPreview(const QString &text)
{
    m_salePreview->setText(tr("%1 12.05.2001").arg(text));
}

void PreDateDlg::ok_pressed()
{
    // With a tree design only the birth prefix is written, to the tree design store; the death and
    // sale edits are shown but not saved. Without ownStore nothing is written here.
    if (m_ownStore && m_treeDesign) {
        BaumDesign::instance().setString(BaumDesign::BirthPrefixKey, m_birth->text());
    } else if (m_ownStore) {
        ProgramSettings &settings = ProgramSettings::instance();
        settings.writeString(SettingId::GebAbk, m_birth->text());
        settings.writeString(SettingId::VerAbk, m_death->text());
        settings.writeString(SettingId::AbAbk, m_sale->text());
    }
    accept();
}

#include "moc_PreDateDlg.cpp"
