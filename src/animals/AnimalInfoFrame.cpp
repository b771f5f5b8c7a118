/*
 * Shows the data store's current stock animal in three read-only fields: name, sex and
 * breed/colour. The constructor creates the horizontal layout before any field, because addField
 * adds each label and field to layout(). refresh() copies the store's values in, clear() empties
 * the fields, and the accessors return what is shown.
 */
#include "AnimalInfoFrame.h"

#include "AppFonts.h"
#include "ObjectDataStore.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

AnimalInfoFrame::AnimalInfoFrame(QWidget *parent) : QFrame(parent)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(175, 210, 180));
    setPalette(colours);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Raised);

    // The layout takes this frame as parent and becomes its layout. addField casts layout() back
    // to QHBoxLayout, so it must exist first.
    new QHBoxLayout(this);
    m_name = addField(QT_TRANSLATE_NOOP("QFrame", "Name:"), 10);
    m_sex = addField(QT_TRANSLATE_NOOP("QFrame", "Sex:"), 0);
    m_colour = addField(QT_TRANSLATE_NOOP("QFrame", "Breed/Color:"), 15);
    // The sex field gets stretch 0 and is capped at the width of a padded "männlich" in the
    // application font.
    m_sex->setMaximumWidth(QFontMetrics(appFont()).horizontalAdvance(QStringLiteral("XXmännlichXX")));
}

QLineEdit *AnimalInfoFrame::addField(const char *label, int stretch)
{
    // QT_TRANSLATE_NOOP only marks the labels for translation. The lookup happens here, in the
    // same "QFrame" context.
    auto *caption = new QLabel(QCoreApplication::translate("QFrame", label), this);
    caption->setFont(boldFont());
    auto *field = new QLineEdit(this);
    field->setReadOnly(true);
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->addWidget(caption);
    row->addWidget(field, stretch);
    return field;
}

void AnimalInfoFrame::refresh()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Reads the store's current stock animal at call time, so the strip shows stale values until
    // refresh() is called again after that animal changes.
    m_name->setText(store.stock().getCurrentStammtier().name);
    m_sex->setText(store.stock().getCurrentStammtier().sex);
    m_colour->setText(store.stock().getCurrentStammColor().namesText);
    // Long texts show their beginning.
    m_colour->setCursorPosition(0);
    m_name->setCursorPosition(0);
}

void AnimalInfoFrame::clear()
{
    m_name->clear();
    m_sex->clear();
    m_colour->clear();
}

QString AnimalInfoFrame::nameText() const { return m_name->text(); }
QString AnimalInfoFrame::sexText() const { return m_sex->text(); }
QString AnimalInfoFrame::colourText() const { return m_colour->text(); }
