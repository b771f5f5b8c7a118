#pragma once

#include "ADRESSE_.h"
#include "ReportSheet.h"
#include "SheetChoice.h"

#include <QList>
#include <QString>

// The buyers: every buyer's address, or one buyer's address with the young
// and stock animals handed over to them.
class AbListParser : public ReportSheet
{
    Q_OBJECT

public:
    AbListParser(int width, const SheetChoice &selection);

    static QString forChoice(const SheetChoice &choice);
    static QList<SheetChoice> choices(); // the designations in designation order

protected:
    HtmlFragment head() override;
    int sectionCount() const override;
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;
    Progress progress() const override;

private:
    bool isOne() const { return m_selection.scope == SheetChoice::Scope::One; }
    HtmlFragment addressBlock(const ADRESSE_ &buyer);
    HtmlFragment youngAnimals();
    HtmlFragment stockAnimals();

    SheetChoice m_selection;
    QList<ADRESSE_> m_buyers; // all buyers with a designation, for the list of all
    QString m_buyerId;        // trimmed; empty for all buyers and for a designation no buyer has
};
