#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct ADRESSE_;

// The breeder and buyer texts of an exchange file: designation, salutation,
// name and address joined by "##", each part filled only when its address
// level (designation, salutation, name, address) is 1.
class ExchangeAddressText
{
public:
    explicit ExchangeAddressText(const QList<int> &levels);

    // keepEmptyAddress: an origin without street, postcode and place still gets
    // the address part ",  " (a young's export does, a stock animal's not).
    QString breederText(const QString &originId, bool keepEmptyAddress);
    QString buyerText(const ADRESSE_ &buyer) const;

private:
    bool level(int index) const { return m_levels.value(index) == 1; }
    template <typename Address> QString text(const Address &address, bool keepEmptyAddress) const;

    QList<int> m_levels;
    QHash<QString, QString> m_breeders[2]; // an origin's text, read once per export
};
