/*
 * A dialog that edits the style of one title design: it holds the TitleDesign for the code and a
 * ConfigBaumWidget for the code's style kind.
 */
#include "TitleBackConfDialog.h"

#include "ConfigBaumWidget.h"
#include "DialogButtons.h"
#include "TitleCodes.h"
#include "TitleDesign.h"

#include <QVBoxLayout>

TitleBackConfDialog::TitleBackConfDialog(QWidget *parent, int code)
    : QDialog(parent)
    , m_design(TitleCodes::titleVariant(code))
{
    setWindowTitle(tr("Titel-Design..."));
    setMinimumWidth(350);
    auto *layout = new QVBoxLayout(this);
    m_page = new ConfigBaumWidget(this, TitleCodes::titleStyleKind(code));
    layout->addWidget(m_page);
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &TitleBackConfDialog::ok_pressed);
    layout->addWidget(buttons);
}

void TitleBackConfDialog::ok_pressed()
{
    // The page's values are saved and then synced before the dialog closes; Cancel skips both
    // steps.
    m_page->saveDesign();
    m_design.sync();
    accept();
}

#include "moc_TitleBackConfDialog.cpp"
