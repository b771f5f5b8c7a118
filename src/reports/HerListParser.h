#pragma once

#include "ReportSheet.h"
#include "SheetChoice.h"

#include <QString>

struct HERKUNFT_;

// The origins the animals came from: every origin's address, or one origin's
// address with the stock animals received from it and the foreign-bred
// animals it bred or owns.
class HerListParser : public ReportSheet
{
    Q_OBJECT

public:
    HerListParser(int width, const SheetChoice &selection);

    static QString forChoice(const SheetChoice &choice);
    // The designations the manager narrows by: sorted, without the own breeding.
    static QList<SheetChoice> choices();

protected:
    HtmlFragment head() override;
    int sectionCount() const override { return 3; }
    HtmlFragment section(int index) override;
    HtmlFragment closing() override;

private:
    HtmlFragment addresses();
    HtmlFragment addressBlock(const HERKUNFT_ &origin);
    HtmlFragment receivedAnimals();
    HtmlFragment foreignBredAnimals();

    SheetChoice m_selection;
    QString m_originId; // trimmed; empty for all origins and for a designation no origin has
};
