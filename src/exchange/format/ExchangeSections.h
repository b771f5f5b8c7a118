#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// The sections of an exchange file, in the order a stock animal's file holds
// them. What the program does with each (its import step, captions, page and
// writer) is a row of ExchangeSectionTable in the exchange library.
enum class ExchangeSection { Stamm, Litter, Baum, Krank, Weight, Prausz };

// The six sections of an exchange file, each the section's lines with "\n"
// after every line, its opening tag line included; empty when the file has none.
struct ExchangeSections
{
    QString stamm;
    QString baum;
    QString litter;
    QString krank;
    QString prausz;
    QString weight;

    QString &operator[](ExchangeSection section);
    const QString &operator[](ExchangeSection section) const;
    bool isEmpty() const;
    bool operator==(const ExchangeSections &) const = default;
};

// Each section's tag ("<name>" opens it, "</name>" closes it) and its text, in
// the order of ExchangeSection: the splitter tests a line for the tags in this
// order, and the writers write the sections in it.
struct ExchangeSectionTag
{
    QLatin1StringView name;
    QString ExchangeSections::*text;
};

inline constexpr std::array exchangeSectionTags{
    ExchangeSectionTag{QLatin1StringView("stamm"), &ExchangeSections::stamm},
    ExchangeSectionTag{QLatin1StringView("litter"), &ExchangeSections::litter},
    ExchangeSectionTag{QLatin1StringView("baum"), &ExchangeSections::baum},
    ExchangeSectionTag{QLatin1StringView("krank"), &ExchangeSections::krank},
    ExchangeSectionTag{QLatin1StringView("weight"), &ExchangeSections::weight},
    ExchangeSectionTag{QLatin1StringView("prausz"), &ExchangeSections::prausz},
};
static_assert(exchangeSectionTags.size() == static_cast<std::size_t>(ExchangeSection::Prausz) + 1,
              "one tag per section, in the order of ExchangeSection");

inline constexpr QLatin1StringView exchangeSectionTag(ExchangeSection section)
{
    return exchangeSectionTags[static_cast<std::size_t>(section)].name;
}

inline QString &ExchangeSections::operator[](ExchangeSection section)
{
    return this->*exchangeSectionTags[static_cast<std::size_t>(section)].text;
}

inline const QString &ExchangeSections::operator[](ExchangeSection section) const
{
    return this->*exchangeSectionTags[static_cast<std::size_t>(section)].text;
}

inline bool ExchangeSections::isEmpty() const
{
    for (const ExchangeSectionTag &tag : exchangeSectionTags) {
        if (!(this->*tag.text).isEmpty())
            return false;
    }
    return true;
}
