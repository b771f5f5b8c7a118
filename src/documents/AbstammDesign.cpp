#include "AbstammDesign.h"

#include "BaumDesign.h"
#include "DatePicture.h"
#include "SingletonRegistry.h"

#include <QLocale>

namespace {
// Keys 0 to 57 are the tree's; the rest belong to the certificates. Quoted
// defaults are texts. Numbers missing here have no name and are never read.
QList<DesignKey> certificateKeys()
{
    // The shared tree keys come first; the certificate keys follow from 58 up, with gaps in the
    // numbering.
    return BaumDesign::sharedKeys() + QList<DesignKey>{
        {58, "DDMMCCYY", "dd.MM.CCYY"},
        {59, "PREDA", "0"},
        {60, "BALIG", "2"},
        {61, "BSPACE", "5"},
        {62, "CALIG", "2"},
        {63, "CSPACE", "5"},
        {64, "MALIG", "2"},
        {65, "MSPACE", "5"},
        {66, "UALIG", "2"},
        {67, "USPACE", "5"},
        {80, "ABSTA_CONTENT", "1$1$1$1$1$1$1$1"},
        {81, "AB_BASIS", "1$1$1$1$1$1$1$1$1$1$0$1$1"},
        {82, "GEB_ABK", "geb."},
        {83, "VER_ABK", "verst."},
        {84, "AB_ABK", "abg."},
        {88, "SECKSVISION", "0"},
        {89, "SECKSSTRING", "1"},
        {90, "SECKSPOS", "0"},
        {91, "AB_LOGO", "0"},
        {92, "LOGO", "2"},
        {98, "BPIC", 0},
        {99, "BGROUND", "#ffffff"},
        {100, "BMODE", 0},
        {101, "BPATH", ""},
        {102, "BPLUSIC", 0},
        {123, "X8002", "0"},
        {126, "BASESTAMM", "0"},
        {128, "SEXTRA", "1"},
        {145, "SYMCO", "#000000"},
        {146, "SYMST", "1"},
        {147, "SYMPO", "0"},
        {148, "SYMSI", "1"},
        {153, "DATA_FONT", "Arial#8#50#0"},
        {155, "VARIOUSW", "0$1$2$3$4$5"},
        {156, "STADA2", "0$1$2$3$4$8"},
        {157, "STADA3", "0$1$2$10$8$8"},
        {158, "STADA4", "0$1$2$3$8$8"},
        {159, "APHOTO", "0"},
        {162, "JUSTTHREE", "0"},
        {163, "LOGOA", ""},
        {164, "LOGOPOA", "0"},
        {165, "LOGOSHA", "0"},
        {166, "LOGOSHWA", "10"},
        {167, "OPA", ""},
        {168, "LOGOB", ""},
        {169, "LOGOPOSB", "0"},
        {170, "LOGOSHADB", "0"},
        {171, "LOGOSHWB", "10"},
        {172, "OPB", ""},
        {173, "VAR_WID", "0"},
        {174, "LOGOBAA", "0"},
        {175, "LOGOBAB", "0"},
    };
}
} // namespace

AbstammDesign::AbstammDesign(const QString &application)
    : DesignStore(application, certificateKeys())
{
}

AbstammDesign &AbstammDesign::design1()
{
    // Each accessor passes a lambda that builds the store under its own application name;
    // registeredInstance decides when the lambda runs.
    return registeredInstance<AbstammDesign>([] { return new AbstammDesign(QStringLiteral("rurozededo_vo1")); });
}

AbstammDesign &AbstammDesign::design2()
{
    return registeredInstance<AbstammDesign>([] { return new AbstammDesign(QStringLiteral("rurozededo_vo2")); });
}

AbstammDesign &AbstammDesign::design3()
{
    return registeredInstance<AbstammDesign>([] { return new AbstammDesign(QStringLiteral("rurozededo_vo3")); });
}

AbstammDesign &AbstammDesign::ofDesign(int design)
{
    // Only 0 and 1 are matched; 2 and every other number, negative ones included, give design III.
    switch (design) {
    case 0:
        return design1();
    case 1:
        return design2();
    default:
        return design3();
    }
}

AbstammDesign &AbstammDesign::deckblatt()
{
    return registeredInstance<AbstammDesign>([] { return new AbstammDesign(QStringLiteral("rurozededo_vod")); });
}

QString AbstammDesign::dateFormat() const
{
    // The stored text is converted by DatePicture::qtFormat, so the store keeps its own picture
    // form rather than Qt's.
    return DatePicture::qtFormat(stringValue(DateFormat));
}

QString AbstammDesign::formatDate(const QDate &date) const
{
    if (!date.isValid())
        return QString();
    // Month names, where the format asks for them, in German whatever the machine's locale.
    return QLocale(QLocale::German).toString(date, dateFormat());
}

AbstammDesign &AbstammDesign::ofDialogCode(int code)
{
    // 10 picks the cover sheet; 1 and 2 go through ofDesign to designs II and III; 0 and any other
    // number give design I.
    if (code == 10)
        return deckblatt();
    return code == 1 || code == 2 ? ofDesign(code) : design1();
}
