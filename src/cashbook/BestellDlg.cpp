#include "BestellDlg.h"

#include "BESTAND_.h"
#include "BoldLabel.h"
#include "DialogButtons.h"
#include "KassenAmount.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

BestellDlg::BestellDlg(QWidget *parent, const QString &id) : QDialog(parent)
{
    setWindowTitle(tr("Bestellung eingeben bzw. ändern..."));
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString article = id.simplified();
    const POSTEN_ posten = article.isEmpty() ? POSTEN_{} : store.getPosten(article);
    const BESTAND_ stock = article.isEmpty() ? BESTAND_{} : store.getBestand(article);

    auto *grid = new QGridLayout;
    grid->addWidget(BoldLabel::create(tr("Posten/Artikel:"), this), 0, 0);
    grid->addWidget(new QLabel(posten.bez, this), 0, 1, 1, 5);
    grid->addWidget(new QLabel(tr("Kategorie:"), this), 1, 0);
    grid->addWidget(new QLabel(posten.kat, this), 1, 1, 1, 3);
    m_korrektur = new QCheckBox(tr("Bestellung korrigieren..."), this);
    connect(m_korrektur, &QCheckBox::toggled, this, &BestellDlg::korrekturClicked);
    grid->addWidget(m_korrektur, 2, 0, 1, 6);
    m_menge = new QLineEdit(stock.menge, this);
    m_wert = new QLineEdit(stock.wert, this);
    grid->addWidget(new QLabel(tr("Menge/Wert:"), this), 3, 0);
    grid->addWidget(m_menge, 3, 1);
    grid->addWidget(new QLabel(posten.suffix, this), 3, 2);
    grid->addWidget(new QLabel(QStringLiteral(" / "), this), 3, 3);
    grid->addWidget(m_wert, 3, 4);
    grid->addWidget(new QLabel(ProgramSettings::instance().readString(SettingId::Curry), this), 3, 5);
    m_unterschritten = new QCheckBox(tr("Mindestmenge unterschritten"), this);
    m_unterschritten->setChecked(stock.nach.trimmed().toInt() != 0);
    grid->addWidget(m_unterschritten, 4, 1, 1, 2);
    m_comment = new QTextEdit(this);
    m_comment->setAcceptRichText(false);
    m_comment->setPlainText(stock.desc);
    grid->addWidget(new QLabel(tr("Kommentar:"), this), 6, 0, Qt::AlignTop);
    grid->addWidget(m_comment, 6, 1, 1, 5);
    grid->setColumnStretch(4, 20);

    m_korrektur->setObjectName(QStringLiteral("correct"));
    m_menge->setObjectName(QStringLiteral("quantity"));
    m_wert->setObjectName(QStringLiteral("value"));

    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &BestellDlg::ok_pressed);
    buttons->ok()->setFixedWidth(100);
    buttons->cancel()->setFixedWidth(100);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    korrekturClicked();
}

void BestellDlg::korrekturClicked()
{
    const bool open = m_korrektur->isChecked();
    m_menge->setEnabled(open);
    m_wert->setEnabled(open);
    m_unterschritten->setEnabled(open);
}

bool BestellDlg::filledOrAsked(QLineEdit *field, const QString &title, const QString &text, const QString &automatic)
{
    if (!field->text().isEmpty())
        return true;
    if (MessageBoxes::question(this, title, text, {tr("&Automatisch"), tr("&Nein, anderen Wert")}) != 0)
        return false;
    field->setText(automatic);
    return true;
}

void BestellDlg::ok_pressed()
{
    if (!filledOrAsked(m_menge, tr("Keine Bestellsangabe..."),
                       tr("Sie haben keine Bestellmenge angegeben!\n\nSoll die Bestellung automatisch auf \"0\" "
                          "gesetzt werden oder\nwollen Sie eine andere Bestellmenge eingeben?"),
                       QStringLiteral("0")))
        return;
    if (!filledOrAsked(m_wert, tr("Keine Bestellswertangabe..."),
                       tr("Sie haben keinen Bestellwert angegeben!\n\nSoll der Wert automatisch auf \"0.00\" gesetzt "
                          "werden oder\nwollen Sie einen anderen Wert einsetzen?"),
                       QStringLiteral("0.00")))
        return;
    // Only what the user corrected is checked: a stock shown as it stands may be below 0.
    const bool corrected = m_korrektur->isChecked();
    if (corrected && (!KassenAmount::typed(m_menge->text()) || !KassenAmount::typed(m_wert->text()))) {
        MessageBoxes::information(this, tr("Format..."),
                                  tr("<qt>Bitte verwenden Sie folgendes Währungsformat:<br><br><p>z.B. "
                                     "<b>112.99</b><br><br><p>Bitte verwenden Sie einen Punkt zum Kenntlichmachen "
                                     "der Dezimalstellen (Centanteil)!"));
        return;
    }
    accept();
}
