/*
 * Edits one breeder block's design. The box-style page and six line check boxes are built from the
 * variant for the code, and ok_pressed writes both back and syncs before accepting.
 */
#include "ZuchterConfDialog.h"

#include "AppFonts.h"
#include "ConfigBaumWidget.h"
#include "DialogButtons.h"
#include "TitleCodes.h"
#include "TitleDesign.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QStringList>
#include <QVBoxLayout>

namespace {
constexpr int ZuchterContentKey = 21;
// The address lines in the order of the stored flags, shown as they stand.
const char *const zuchterLineNames[] = {"Name", "Street", "ZIP/City", "E-mail", "Homepage", "Phone"};
} // namespace

ZuchterConfDialog::ZuchterConfDialog(QWidget *parent, int code)
    : QDialog(parent)
    , m_code(code)
    , m_design(TitleCodes::breederVariant(code))
{
    setWindowTitle(tr("Züchterdaten-Feld..."));
    setMinimumWidth(420);
    auto *layout = new QVBoxLayout(this);
    m_page = new ConfigBaumWidget(this, TitleCodes::breederStyleKind(code));
    layout->addWidget(m_page);
    auto *content = new QGroupBox(tr("Inhalt:"), this);
    content->setFont(boldFont());
    auto *grid = new QGridLayout(content);
    // Missing flags count as shown: a stored list of four entries gets two 1s appended, so the
    // last two lines start checked.
    QList<int> flags = m_design.intList(ZuchterContentKey);
    while (flags.size() < 6)
        flags.append(1);
    for (int line = 0; line < 6; ++line) {
        auto *box = new QCheckBox(QString::fromLatin1(zuchterLineNames[line]), content);
        box->setFont(appFont());
        box->setChecked(flags.at(line) != 0);
        // The boxes stand in two rows of three, so index 3 (E-mail) starts the second row.
        grid->addWidget(box, line / 3, line % 3);
        m_lines[line] = box;
    }
    layout->addWidget(content);
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &ZuchterConfDialog::ok_pressed);
    layout->addWidget(buttons);
}

void ZuchterConfDialog::ok_pressed()
{
    m_page->saveDesign();
    QStringList flags;
    for (const QCheckBox *box : m_lines)
        flags.append(box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // Stored as six 0/1 flags joined by '&', under the same key the constructor reads with
    // intList. With ZIP/City off, for example, the value is 1&1&0&1&1&1.
    m_design.setString(ZuchterContentKey, flags.join(QLatin1Char('&')));
    m_design.sync();
    accept();
}

#include "moc_ZuchterConfDialog.cpp"
