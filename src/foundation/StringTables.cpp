/*
 * Defines the fixed text tables the header declares, and statusName, which turns a status code and
 * a sub-status into a name. Every table is a plain array read by index. statusName reads only
 * StatusNames and SubStatusNames, and falls back to StatusNames[0] or to an empty text when an
 * index lies outside them.
 */
#include "StringTables.h"

// The index is the status code. For status 0, statusName shows the sub-status name instead of
// "Standard" whenever that sub-status is known.
const std::array<QString, 6> StatusNames = {
    QStringLiteral("Standard"), QStringLiteral("Breeding"),      QStringLiteral("Sold"),
    QStringLiteral("Deceased"), QStringLiteral("Sold/Deceased"), QStringLiteral("For sale"),
};

// Same index order as SubStatusNamesGerman, so one sub-status number picks the matching name in
// both tables.
const std::array<QString, 9> SubStatusNames = {
    QStringLiteral("Pup"),
    QStringLiteral("Pensioner"),
    QStringLiteral("Unfit for Breeding"),
    QStringLiteral("Same Sex Keeping"),
    QStringLiteral("Castrated"),
    QStringLiteral("Mixed Keeping"),
    QStringLiteral("Abandoned Cavy"),
    QStringLiteral("Guest"),
    QStringLiteral("Prepare for show"),
};

const std::array<QString, 9> SubStatusNamesGerman = {
    QStringLiteral("Nachwuchs"),
    QStringLiteral("Rentner/in"),
    QStringLiteral("Ungeeignet zur Zucht"),
    QStringLiteral("Gleichgeschlechtliche Haltung"),
    QStringLiteral("Kastrat"),
    QStringLiteral("Gemischte Haltung"),
    QStringLiteral("Notfalltier"),
    QStringLiteral("Gast-/Urlaubstier"),
    QStringLiteral("Ausstellungstier"),
};

// Eleven classes: under 30, then nine ten-gram bands from 30-40 to 110-120, then over 120.
const std::array<QString, 11> WeightClasses = {
    QStringLiteral("<30"),   QStringLiteral("30-40"),   QStringLiteral("40-50"),   QStringLiteral("50-60"),
    QStringLiteral("60-70"), QStringLiteral("70-80"),   QStringLiteral("80-90"),   QStringLiteral("90-100"),
    QStringLiteral("100-110"), QStringLiteral("110-120"), QStringLiteral(">120"),
};

const QString MyBreeding = QStringLiteral("my breeding");
// A full-width table with one row, whose single cell centres the italic text.
const QString HtmlFooter = QStringLiteral(
    "<table width=\"100%\">  <tr>    <td align=\"center\"><i>Quiekbuch II</i></td>  </tr></table>");

// Each title keeps its leading space, and the asterisks are part of the text as it is shown.
const std::array<QString, 10> ColumnTitles = {
    QStringLiteral(" Name"),
    QStringLiteral(" Breeding name"),
    QStringLiteral(" Date of birth"),
    QStringLiteral(" Sex"),
    QStringLiteral(" Breed/Color"),
    QStringLiteral(" Weight at separation *"),
    QStringLiteral(" Date of sale"),
    QStringLiteral(" Weight at birth"),
    QStringLiteral(" Size of litter *"),
    QStringLiteral(" Breeding number"),
};

// Nine rows against the ten of ColumnTitles. There is no date-of-sale row, and the weight row is
// the weight at sale rather than at separation.
const std::array<QString, 9> FieldLabels = {
    QStringLiteral("Name:"),
    QStringLiteral("Breeding name:"),
    QStringLiteral("Date of birth:"),
    QStringLiteral("Sex:"),
    QStringLiteral("Breed/Color:"),
    QStringLiteral("Weight at sale:"),
    QStringLiteral("Weight at birth:"),
    QStringLiteral("Litter/Size:"),
    QStringLiteral("Breeding No.:"),
};

// The three certificate label tables share one order, so a label number from 0 (the name) to 23
// picks the same row in each table.
const std::array<QString, 24> CertLabelsEn = {
    QStringLiteral("Name"),
    QStringLiteral("Breeding name"),
    QStringLiteral("Date of birth"),
    QStringLiteral("Sex"),
    QStringLiteral("Breed/Color"),
    QStringLiteral("Weight at separation"),
    QStringLiteral("Date of sale"),
    QStringLiteral("Weight at birth"),
    QStringLiteral("Size of litter"),
    QStringLiteral("Breeding number"),
    QStringLiteral("Breed"),
    QStringLiteral("Color"),
    QStringLiteral("Certificate"),
    QStringLiteral("Dam"),
    QStringLiteral("Sire"),
    QStringLiteral("Grandmother"),
    QStringLiteral("Grandfather"),
    QStringLiteral("Great-grandmother"),
    QStringLiteral("Great-grandfather"),
    QStringLiteral("Great-great-grandparents"),
    QStringLiteral("Unknown"),
    QStringLiteral("Signature"),
    QStringLiteral("female"),
    QStringLiteral("male"),
};

const std::array<QString, 24> CertLabelsDe = {
    QStringLiteral("Name"),
    QStringLiteral("Zuchtname"),
    QStringLiteral("Geburtsdatum"),
    QStringLiteral("Geschlecht"),
    QStringLiteral("Rasse/Farbschlag"),
    QStringLiteral("Abgabegewicht"),
    QStringLiteral("Abgabedatum"),
    QStringLiteral("Geburtsgewicht"),
    QStringLiteral("Wurfstärke"),
    QStringLiteral("Zuchtbuchnummer"),
    QStringLiteral("Rasse"),
    QStringLiteral("Farbe"),
    QStringLiteral("Abstammungsnachweis"),
    QStringLiteral("Mutter"),
    QStringLiteral("Vater"),
    QStringLiteral("Großmutter"),
    QStringLiteral("Großvater"),
    QStringLiteral("Urgroßmutter"),
    QStringLiteral("Urgroßvater"),
    QStringLiteral("UrUrgroßeltern"),
    QStringLiteral("Unbekannt"),
    QStringLiteral("Unterschrift d. Züchters"),
    QStringLiteral("weiblich"),
    QStringLiteral("männlich"),
};

const std::array<QString, 24> CertLabelsNo = {
    QStringLiteral("Navn"),
    QStringLiteral("Oppdrettsnavn"),
    QStringLiteral("Fødselsdato"),
    QStringLiteral("Kjønn"),
    QStringLiteral("Oppdrett/Farge"),
    QStringLiteral("Vekt ved fraskillelse fra mor"),
    QStringLiteral("Salgsdato"),
    QStringLiteral("Fødselsvekt"),
    QStringLiteral("Kullstørrelse"),
    QStringLiteral("Oppdretternummer"),
    QStringLiteral("Oppdrett"),
    QStringLiteral("Farge"),
    QStringLiteral("Sertifikat"),
    QStringLiteral("Mor"),
    QStringLiteral("Far"),
    QStringLiteral("Mormor"),
    QStringLiteral("Morfar"),
    QStringLiteral("Oldmor"),
    QStringLiteral("Oldefar"),
    QStringLiteral("Tippoldemor"),
    QStringLiteral("?"),
    QStringLiteral("Signature"),
    QStringLiteral("hanner"),
    QStringLiteral("hunner"),
};

// Holds exactly the texts "0" to "12", so any index above 12 is out of range.
const std::array<QString, 13> NumberTexts = {
    QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),  QStringLiteral("3"),  QStringLiteral("4"),
    QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),  QStringLiteral("8"),  QStringLiteral("9"),
    QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
};

QString statusName(int status, int subStatus)
{
    // Status 1 to 5 returns its own name; for example, status 3 gives "Deceased".
    if (status >= 1 && status < int(StatusNames.size()))
        return StatusNames[status];
    // Any other non-zero status, such as 6 or -1, gives an empty text and never reaches the
    // sub-status table.
    if (status != 0)
        return {};
    // Status 0 with sub-status 2 gives "Unfit for Breeding".
    if (subStatus >= 0 && subStatus < int(SubStatusNames.size()))
        return SubStatusNames[subStatus];
    // Status 0 with a sub-status outside 0 to 8, such as 9 or -1, shows as "Standard".
    return StatusNames[0];
}
