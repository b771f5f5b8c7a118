#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class StoreCore;
struct TRANSLATION_;

// Breed, colour and marking terms in German, US English, English and the
// user's own wording (trans.dbf). Lists and lookups answer in the list language
// of the settings; a term whose flag begins with "1" is hidden from every list.
// Term IDs that differ only in letter case are different terms.
class TranslationRecords
{
public:
    explicit TranslationRecords(StoreCore &core) : m_core(core) {}

    void add(const TRANSLATION_ &term); // empty members keep what is stored
    // Code 9 German, 1 US English, 2 English, 3 own; another code writes nothing.
    void setText(const QString &id, const QString &text, int code);
    QStringList ofKat(const QString &kat);
    QStringList ofGer(const QString &ger);
    QStringList agoutiTerms();
    QString gen(const QString &name);    // null when no term has the name
    QString byO1(const QString &o1);     // "unknown" when absent
    QString byGer(const QString &ger);   // "unknown" when absent
    QString ger(const QString &name);    // "unknown" when absent

    // Whole terms, for the colour naming that picks the wording itself.
    int count();
    QList<TRANSLATION_> all();             // hidden ones included, in stored order
    TRANSLATION_ recordByO1(const QString &o1); // the first stored; a null ID when none

private:
    QStringList offered(const QString &tag, const QString &field, const QString &key);
    QString lastMatch(const QString &name, const QString &field);

    StoreCore &m_core;
};
