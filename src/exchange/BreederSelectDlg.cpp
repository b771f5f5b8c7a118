/*
 * Asks how an imported breeder maps to the store. The dialog shows the imported fields, a combo
 * box of known origin names, and three choices. "Neu anlegen" sets herkunftId to NewOrigin. "Aus
 * der Liste" sets it to the store id of the chosen name. "Abbrechen" rejects. The caller reads
 * herkunftId after exec returns Accepted.
 */
#include "BreederSelectDlg.h"

#include "AppFonts.h"
#include "BoldLabel.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "SunkenLine.h"
#include "HtmlTemplate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BreederSelectDlg::BreederSelectDlg(QWidget *parent, const IMPORTZUECHTER_ &breeder, const QString &title)
    : QDialog(parent), m_breeder(breeder)
{
    setWindowTitle(tr("Zuordnung Züchter/Datenbank"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildTitle(title));
    layout->addWidget(buildBreederTable());
    auto *known = new QHBoxLayout;
    known->addWidget(new QLabel(tr("Liste bekannter Züchter..."), this));
    m_known = new QComboBox(this);
    m_known->setObjectName(QStringLiteral("knownBreeders"));
    m_known->setEditable(false);
    // The empty first entry stands for no choice, which dbClicked detects.
    m_known->addItem(QString());
    m_known->addItems(ObjectDataStore::instance().addresses().getHerkunftNames());
    m_known->setCurrentIndex(0);
    known->addWidget(m_known);
    known->addStretch(10);
    layout->addLayout(known);
    layout->addSpacing(15);
    layout->addLayout(buildChoice());
}

// The title text may carry an imported name: it is shown as plain text.
QWidget *BreederSelectDlg::buildTitle(const QString &title)
{
    QLabel *label = BoldLabel::create(tr("Vorgabewerte.....") + title, this);
    label->setTextFormat(Qt::PlainText);
    label->setMinimumHeight(35);
    label->setAlignment(Qt::AlignCenter);
    // The white background needs autoFillBackground, or the palette's window colour would not be
    // painted.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

QWidget *BreederSelectDlg::buildBreederTable()
{
    const HtmlTemplate table(tr("<qt><table bgcolor=#FFFFFF border=0><tr><td><b>Bezeichnung:</b></td><td>%1</td></tr>"
                                "<tr><td><b>Zuchtname:</b></td><td>%2</td></tr><tr><td><b>Anrede:</b></td><td>%3</td>"
                                "</tr><tr><td><b>Name:</b></td><td>%4</td></tr><tr><td><b>Anschrift:</b></td><td>%5</td>"
                                "</tr></table></qt>"));
    // Five placeholders in order: designation, clan, salutation, name, and street and place joined
    // by ", ". With both address parts empty, the cell shows only ", ".
    auto *label = new QLabel(table.fill({m_breeder.designation, m_breeder.clan, m_breeder.salutation, m_breeder.name,
                                         QString(m_breeder.street + QStringLiteral(", ") + m_breeder.place)})
                                 .html(),
                             this);
    label->setObjectName(QStringLiteral("breeder"));
    label->setTextFormat(Qt::RichText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QLayout *BreederSelectDlg::buildChoice()
{
    auto *grid = new QGridLayout;
    grid->addWidget(BoldLabel::create(tr("Wie soll es weitergehen?"), this), 0, 0, 1, 2);
    QFrame *line = SunkenLine::create(this);
    line->setLineWidth(1);
    grid->addWidget(line, 1, 0, 1, 2);
    auto addRow = [this, grid](int row, const QString &label, const QString &text, const QString &tip) {
        grid->addWidget(new QLabel(label, this), row, 0);
        auto *button = new QPushButton(text, this);
        button->setToolTip(tip);
        grid->addWidget(button, row, 1);
        return button;
    };
    QPushButton *create = addRow(2, tr("<b>a)</b> Züchter einfach..."), tr("...&neu anlegen"), tr("Neu anlegen"));
    QPushButton *known = addRow(3, tr("<b>b)</b> Bekannten Eintrag..."), tr("...aus der &Liste wählen"),
                                tr("Aus Gesamtliste ausgewählten Züchter übernehmen"));
    QPushButton *nothing = addRow(4, tr("<b>c)</b> Gar nichts tun..."), tr("...&abbrechen"), tr("Vorgang abbrechen"));
    // Creating is the default and has the focus, so pressing Enter picks choice a.
    create->setDefault(true);
    create->setFocus();
    connect(create, &QPushButton::clicked, this, &BreederSelectDlg::newClicked);
    connect(known, &QPushButton::clicked, this, &BreederSelectDlg::dbClicked);
    connect(nothing, &QPushButton::clicked, this, &QDialog::reject);
    return grid;
}

void BreederSelectDlg::newClicked()
{
    // A marker instead of a store id; BaumPreviewDlg puts it in the Hid cell as it stands.
    m_herkunftId = NewOrigin;
    accept();
}

void BreederSelectDlg::dbClicked()
{
    // An empty text means the blank first entry is still selected.
    const QString chosen = m_known->currentText();
    if (chosen.isEmpty()) {
        const int answer = MessageBoxes::information(
            this, tr("Keine Auswahl"),
            tr("Sie haben keinen bekannten Züchter ausgewählt!\nWollen Sie die Auswahl wiederholen oder abbrechen?"),
            {tr("&Nochmal"), tr("&Abbrechen")});
        // "&Abbrechen" (button 1) accepts without setting herkunftId, and BaumPreviewDlg ignores
        // an empty id. "&Nochmal" returns and keeps the dialog open for another pick.
        if (answer == 1)
            accept();
        return;
    }
    // Trimmed, like the other keys BaumPreviewDlg writes into its Hid cells.
    m_herkunftId = ObjectDataStore::instance().addresses().getHerkunftIdByName(chosen).trimmed();
    accept();
}

#include "moc_BreederSelectDlg.cpp"
