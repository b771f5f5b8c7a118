/*
 * Shows a parsed stock section of an exchange file as a tree and imports it on request. parseStamm
 * parses the section within the store's column limits, then fills the breeder, animal and colour
 * records and the preview. importStamm settles a free name and the breeder through dialogs before
 * BaseImportSave writes everything. parseStamm has to run first, because importStamm works on the
 * records it fills. An empty answer from importStamm means a dialog was cancelled or the write
 * failed.
 */
#include "BaseImportWidget.h"

#include "AppFonts.h"
#include "BaseImportSave.h"
#include "BreederSelectDlg.h"
#include "DateArithmetic.h"
#include "ExchangeColour.h"
#include "MessageBoxes.h"
#include "NameDialog.h"
#include "ObjectDataStore.h"
#include "OriginColumns.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StammSectionParser.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "WaitCursor.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// The columns the base data go to, so that nothing is cut unseen by the store.
StammImportLimits baseImportLimits()
{
    using T = store::TableId;
    const auto width = [](T table, const char *field) {
        return ObjectDataStore::columnWidth(table, QString::fromLatin1(field));
    };
    StammImportLimits limits;
    // The breeder fields take the origin columns' widths through the OriginLimits base part of the
    // limits.
    static_cast<OriginLimits &>(limits) = OriginColumns::limits();
    limits.name = width(T::Basis, "NAME");
    limits.sex = width(T::Basis, "SEX");
    limits.code = width(T::Basis, "CODE");
    limits.colourPart = width(T::Colbas, "FARBE");
    limits.remark = 32000; // a memo; far beyond any remark typed by hand
    limits.litterSize = width(T::Props, "PROP");
    limits.shownOnly = 100;
    return limits;
}

void appendPreviewRow(QStandardItem *parent, const PreviewRow &row)
{
    // Children are appended to the label before it is placed, so each preview row keeps its
    // nesting; the value sits in the second column.
    auto *label = new SpecialItem(row.label);
    if (row.bold)
        label->setFont(boldFont());
    for (const PreviewRow &child : row.children)
        appendPreviewRow(label, child);
    parent->appendRow({label, new SpecialItem(row.value)});
}

} // namespace

BaseImportWidget::BaseImportWidget(QWidget *parent) : QWidget(parent)
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Kategorie"), tr("Wert")});
    m_view = new SpecialTreeView(this);
    m_view->setSortingEnabled(false); // the rows stand in the order of the file
    m_view->setModel(m_model);
    m_view->setAlternatingRowColors(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

void BaseImportWidget::parseStamm(const QString &section)
{
    // The user's date picture from the settings is handed to the parser together with the section.
    const QString picture = ProgramSettings::instance().readString(SettingId::Ddmmccyy);
    m_import = StammSectionParser::parse(section, picture, baseImportLimits());
    m_breeder = IMPORTZUECHTER_{m_import.designation, m_import.salutation, m_import.clan, m_import.breederName,
                                m_import.street, m_import.place, QString()};
    // Reset first, so that nothing of an earlier section survives in fields the import does not
    // set.
    m_animal = STAMMTIER_();
    m_animal.name = m_import.name;
    m_animal.sex = m_import.sex;
    m_animal.birth = m_import.birth;
    m_animal.birthText = userDateText(m_import.birth);
    m_animal.code = m_import.code;
    m_colour = exchangeColour(m_import.colour);
    showPreview();
}

void BaseImportWidget::showPreview()
{
    m_model->removeRows(0, m_model->rowCount());
    for (const PreviewRow &row : m_import.preview)
        appendPreviewRow(m_model->invisibleRootItem(), row);
    m_view->expandAll();
}

QString BaseImportWidget::importStamm()
{
    bool newOrigin = false;
    QString origin;
    // Cancelling either dialog ends the import before anything is written.
    if (!settleName() || !settleBreeder(newOrigin, origin))
        return QString();
    return save(newOrigin, origin);
}

// A name that a stock animal bears already, or none at all, is replaced
// through the name dialog; a stock animal always has a name of its own.
bool BaseImportWidget::settleName()
{
    // simplified() trims the name and collapses inner runs of blanks, so "Rex  II" is checked as
    // "Rex II".
    QString name = m_import.name.simplified();
    if (!name.isEmpty() && !ObjectDataStore::instance().stockNames().hasStammName(name)) {
        m_animal.name = name;
        return true;
    }
    if (!name.isEmpty()) {
        const QString shown = name.toHtmlEscaped();
        // Both placeholders get the same escaped name, so the hint shows the name followed by a
        // numeral.
        MessageBoxes::information(
            this, tr("Oupss"),
            fillTemplate(tr("<qt>Es ist nicht möglich zwei Tiere mit gleichem Namen anzulegen!? Versuchen Sie es doch "
                            "mit einem Zahlanhang<br><br>statt <b>%1</b> z.B. \"<b>%2 IV</b>\".<br><br>Ändern Sie "
                            "bitte den Namen!</qt>"),
                         {shown, shown}));
    }
    // An empty name skips the message and goes straight to the dialog. A name already in use is
    // shown in the dialog after the message.
    NameDialog ask(this, name);
    if (ask.exec() != QDialog::Accepted)
        return false;
    m_animal.name = ask.name();
    return true;
}

bool BaseImportWidget::settleBreeder(bool &newOrigin, QString &origin)
{
    BreederSelectDlg select(this, m_breeder, tr("Züchter des neuen Tiers"));
    if (select.exec() != QDialog::Accepted)
        return false;
    // The NewOrigin marker becomes newOrigin with an empty ID; any other answer is the chosen
    // origin's ID, which may be empty.
    newOrigin = select.herkunftId() == BreederSelectDlg::NewOrigin;
    origin = newOrigin ? QString() : select.herkunftId();
    const bool named = !m_breeder.designation.isEmpty() || !m_breeder.name.isEmpty();
    // Only a breeder the file names, left without any origin, asks for confirmation; an unnamed
    // breeder continues without asking.
    if (newOrigin || !origin.isEmpty() || !named)
        return true;
    // Button 0 is "&Ja", so only that choice continues.
    return MessageBoxes::information(this, tr("Züchter"),
                                     tr("Sie haben keinen Züchter festgelegt.\n\nImport trotzdem fortsetzen?"),
                                     {tr("&Ja"), tr("&Nein")}) == 0;
}

BaseImportSave::Request BaseImportWidget::request(bool newOrigin, const QString &origin) const
{
    return {m_breeder, newOrigin, origin, m_animal, m_colour, m_import.remark, m_import.litterSize};
}

QString BaseImportWidget::save(bool newOrigin, const QString &origin)
{
    BaseImportSave baseSave(ObjectDataStore::instance());
    // Starts as an error so that it holds a value before the write.
    Result<BaseImportSave::Imported> imported = Error{};
    {
        // The wait cursor lasts only for the write, so it is gone before any message box appears.
        const WaitCursor busy;
        imported = baseSave.run(request(newOrigin, origin));
    }
    if (imported)
        return imported->animalId;
    // A failed write has been told by the store, naming its file; the page keeps what it shows.
    if (baseSave.failure() == BaseImportSave::Failure::NoFreeDesignation)
        MessageBoxes::information(this, tr("Züchter"),
                                  tr("Für den neuen Züchter ist keine freie Bezeichnung zu finden. Bitte wählen Sie "
                                     "einen bekannten Züchter oder benennen Sie einen um."));
    return QString();
}

#include "moc_BaseImportWidget.cpp"
