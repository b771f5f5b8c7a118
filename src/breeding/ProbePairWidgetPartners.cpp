// Choosing the partners of a trial pairing and showing them in their panels.
#include "ProbePairWidget.h"

#include "JUNGTIER_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PartnerPanel.h"
#include "SexWords.h"
#include "StoreLitters.h"
#include "StoreStockNames.h"
#include "TemplateText.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>

// The two templates differ in their colours and in the breeder link: "HKM" on the female side and
// "HKP" on the male side, which tells the link handler which partner's origin to use. Both fill
// markers %1 to %10 in the order PartnerPanel expects.
QString ProbePairWidget::panelTemplate(bool female) const
{
    if (female)
        return tr("<html><table cellspacing=4 width=100% bgcolor=#FFE8DD><tr><td colspan=2 align=\"center\" "
                  "bgcolor=#FFC1A4><h3><a href=\"A:%1\">%2</a></h3></td></tr><tr><td colspan=2><hr></td></tr><tr><td "
                  "width=30%>Zuchtname:</td><td width=70%><nobr><b>%3</b></nobr></td><tr><td>Geschlecht:</td><td><nobr>"
                  "<b>%10</b></nobr></td><tr><td>Alter:</td><td><nobr><b>%4, <b>geb.</b> %5</b></nobr></td></tr><tr><td>"
                  "Rasse/Farbe:</td><td><nobr><b>%6</b></nobr></td></tr><tr><td>Gencode:</td><td><nobr><b>%7</b></nobr>"
                  "</td></tr><tr><td>Züchter:</td><td width=20%><nobr><b><a href=\"HKM:%8\">%9</a></b></nobr></td></tr>"
                  "</table>");
    return tr("<html><table cellspacing=4 width=100% bgcolor=#E6F7FF><tr><td colspan=2 align=\"center\" "
              "bgcolor=#B7DBFF><h3><a href=\"A:%1\">%2</a></h3></td></tr><tr><td colspan=2><hr></td></tr><tr><td "
              "width=30%>Zuchtname:</td><td width=70%><nobr><b>%3</b></nobr></td><tr><td>Geschlecht:</td><td><nobr>"
              "<b>%10</b></nobr></td><tr><td>Alter:</td><td><nobr><b>%4, <b>geb.</b> %5</b></nobr></td></tr><tr><td>"
              "Rasse/Farbe:</td><td><nobr><b>%6</b></nobr></td></tr><tr><td>Gencode:</td><td><nobr><b>%7</b></nobr>"
              "</td></tr><tr><td>Züchter:</td><td width=20%><nobr><b><a href=\"HKP:%8\">%9</a></b></nobr></td></tr>"
              "</table><html>");
}

// Choosing from a list also updates the view list; the loadNew slots only load the partner.
void ProbePairWidget::loadFrau(const QString &text) { choose(m_femaleSide, text); }

void ProbePairWidget::loadMann(const QString &text) { choose(m_maleSide, text); }

void ProbePairWidget::loadNewFrau(const QString &text, bool) { loadPartner(m_femaleSide, text); }

void ProbePairWidget::loadNewMann(const QString &text, bool) { loadPartner(m_maleSide, text); }

void ProbePairWidget::setStammOldie_Weiblich() { toggleList(m_femaleSide); }

void ProbePairWidget::setStammOldie_Maennlich() { toggleList(m_maleSide); }

void ProbePairWidget::choose(Side &side, const QString &text)
{
    // Loading may fail, or may leave the other side empty, so the pair is checked afterwards.
    loadPartner(side, text);
    // The views of a new pair compute when shown: the one on show at once.
    if (!pairComplete()) {
        m_viewList->setEnabled(false);
        return;
    }
    m_viewList->setEnabled(true);
    // The view already on show is raised again, so it computes for the new pair at once.
    raiseTheWidget(m_currentView);
}

void ProbePairWidget::loadPartner(Side &side, const QString &text)
{
    // Views are forgotten before the lookup, so an empty or unknown entry also leaves no stale
    // results on show.
    clearViews();
    if (text.isEmpty())
        return;
    const QString key = keyOfEntry(side, text);
    // An entry that yields no key is reported, and the side keeps its previous key and panel.
    if (key.isEmpty()) {
        MessageBoxes::information(
            this, tr("Ohhh..."),
            fillTemplate(tr("<qt>Die Zuchtpaardaten konnten nicht wiedergegeben werden.<p>Ist <b>%1</b> gelöscht "
                            "worden?</qt>"),
                         {text.toHtmlEscaped()}));
        return;
    }
    // Choosing the same animal again leaves its panel alone.
    if (key == side.key)
        return;
    side.key = key;
    side.panel->setHtml(PartnerPanel::html(panelTemplate(side.female), key, side.colour));
    // This second clear runs with the new key stored, so the next computation uses the new pair.
    clearViews();
}

QString ProbePairWidget::keyOfEntry(const Side &side, const QString &text) const
{
    // A stock entry is the animal's name, looked up in the stock names.
    if (side.stock)
        return ObjectDataStore::instance().stockNames().getStammIdByName(text).trimmed();
    // A foreign-bred animal's entry ends in " - " and its key.
    const qsizetype dash = text.lastIndexOf(QLatin1String("- "));
    // Example: "Luna - u12" has its last "- " at index 5, so the key is mid(7), "u12"; an entry
    // with no dash gives an empty key.
    return dash < 0 ? QString() : text.mid(dash + 2).trimmed();
}

void ProbePairWidget::toggleList(Side &side)
{
    // Switching the list kind refills the list with its empty entry first, then clears the views
    // through an empty load.
    side.stock = !side.stock;
    fillList(side);
    loadPartner(side, QString());
}

void ProbePairWidget::loadJunges()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const JUNGTIER_ young = store.litters().getJungtier(m_youngKey);
    // The young's sex decides which side it takes; that side's key is set directly, without its
    // list.
    m_youngIsFemale = SexWords::isFemale(young.sex);
    Side &own = m_youngIsFemale ? m_femaleSide : m_maleSide;
    own.key = m_youngKey;
    // The yellow young template, with the "HKP" breeder link, is used only for a male young; a
    // female young gets the female template and its "HKM" link.
    const QString youngTemplate =
        tr("<html><table cellspacing=4 width=100% bgcolor=#FFFFDF><tr><td colspan=2 align=\"center\" "
           "bgcolor=#FBFB00><h3><a href=\"A:%1\">%2</a></h3></td></tr><tr><td colspan=2><hr></td></tr><tr><td "
           "width=30%>Zuchtname:</td><td width=70%><nobr><b>%3</b></nobr></td><tr><td>Geschlecht:</td><td><nobr>"
           "<b>%10</b></nobr></td><tr><td>Alter:</td><td><nobr><b>%4, <b>geb.</b> %5</b></nobr></td></tr><tr><td>"
           "Rasse/Farbe:</td><td><nobr><b>%6</b></nobr></td></tr><tr><td>Gencode:</td><td><nobr><b>%7</b></nobr>"
           "</td></tr><tr><td>Züchter:</td><td width=20%><nobr><b><a href=\"HKP:%8\">%9</a></b></nobr></td></tr>"
           "</table>");
    own.panel->setHtml(
        PartnerPanel::youngHtml(m_youngIsFemale ? panelTemplate(true) : youngTemplate, m_youngKey, own.colour));

    // A young without a name shows "unbenannt" in quotes.
    m_youngName->setText(young.name.isEmpty() ? QStringLiteral("\"") + tr("unbenannt") + QStringLiteral("\"")
                                              : young.name);
    // The young's row stands where its own sex's row stood.
    m_upper->addWidget(m_youngRow, m_youngIsFemale ? FemaleRow : MaleRow, 0);
    own.row->hide();
    m_youngRow->show();
    // Views are cleared so that nothing computed before the young was set stays marked as done.
    clearViews();
}
