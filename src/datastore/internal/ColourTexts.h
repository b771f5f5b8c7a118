#pragma once

#include <QCoreApplication>
#include <QString>

struct COLOR_;

// The texts built from colour rows: breed, colour and marking names, and the
// gene codes, in full or reduced to the loci that differ from the wild type.
// Kinds: 0 colour code, 1 breed code, 2 hairless loci.
class ColourTexts
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    static QString species(const QString &species);
    static QString names(const QString &rasse, const QString &farbe, const QString &zeichnung);
    static QString codes(const QString &rcode, const QString &fcode, const QString &skin);
    static QString codesReduced(const QString &rcode, const QString &fcode, const QString &skin);
    // Full or reduced as the user's settings say.
    static QString codesAsSet(const QString &rcode, const QString &fcode, const QString &skin);
    static QString split(const QString &code, int kind);
    static QString sortTokens(const QString &tokens);
    static bool reducedBySetting();
    // The display, names and codes texts of the colour from its columns and hairless loci.
    static void fill(COLOR_ &colour, bool reduced);
};
