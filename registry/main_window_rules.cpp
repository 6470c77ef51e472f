/*
 * Stateless rules for the structure tree and the rights of the main window. Only
 * ObliczPoziomRyzyka reads the database, inside the caller's transaction, and the risk code it
 * returns is the kind of value IndeksObrazka turns into an image. The other functions decide from
 * their arguments alone, so they need no window and no order of calls.
 */
#include "registry/main_window_rules.h"

#include "core/access_rights.h"
#include "core/delphi.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::registry {

int IndeksObrazka(bool MaDzieci, bool Rozwiniety, int TypStrukt, int PoziomRyzyka) {
    if (MaDzieci) return Rozwiniety ? obRozwiniety : obZwiniety;
    if (TypStrukt == 0) return obRozwiniety;
    // Codes step by ten: 30 gives 2 + 3 = 5, while 50 gives 7, which equals obLiczba and so yields
    // -1 instead of an index past the list.
    const int Indeks = obStanowisko0 + static_cast<int>(core::Round(PoziomRyzyka / 10.0));
    return Indeks >= 0 && Indeks < obLiczba ? Indeks : -1;
}

int IndeksObrazkaWyboru(bool MaDzieci, bool Rozwiniety, int TypStrukt) {
    if (MaDzieci) return Rozwiniety ? obRozwiniety : obZwiniety;
    return TypStrukt != 0 ? obStanowisko0 : obRozwiniety;
}

QStringList PrzyciskiWylaczonePrzezPrawa(const core::TPrawaDostepu& P) {
    // True only when every listed right is 0; a single nonzero right keeps the button out of the
    // result.
    auto zadne = [](std::initializer_list<int> prawa) {
        return std::all_of(prawa.begin(), prawa.end(), [](int p) { return p == 0; });
    };
    QStringList l;
    if (P.ACZYNSTAN == 0) l << u"bCzynniki"_s;
    if (P.WKARTABEZP == 0) l << u"bKartBezp"_s;
    if (P.ASWIAD == 0) l << u"bSwiadczenia"_s;
    // The dose registry follows the right on the ionizing radiation's factors.
    if (P.PPROMIEN == 0) l << u"bbOsPromJon"_s;
    if (P.PSESJA == 0) l << u"bNowaSesja"_s << u"bUsunSesje"_s << u"bAktualSesje"_s;
    // Renaming stores the session: a read-only right has no way to it.
    if (!core::PelnePrawo(P.PSESJA)) l << u"miZmienSes"_s;
    if (zadne({P.PCHEM, P.PPYLY, P.PBIOL, P.PHALAS, P.POSWIETL, P.PDRGAN, P.PPROMIEN, P.PELEKTROM, P.PMIKROKL,
               P.PMECH, P.PWYBPOZ, P.POBCSTAT, P.PMONOTYP, P.PWYSFIZ, P.POBCPSYCH, P.RWlasneCzynn, P.POper}))
        l << u"bDanePomiarowe"_s;
    if (zadne({P.PPROFMED, P.PPROFTECH, P.PPROFORG})) l << u"bOgraniczanieRyzyka"_s;
    if (zadne({P.WKARTABEZP, P.WZ10, P.WINNE, P.WZESTZBPOM})) l << u"bWydruki"_s;
    if (zadne({P.AZAKL, P.ACZYN, P.ACZYNSTAN, P.ASWIAD, P.AOCHRONY, P.APRAWDOPOD, P.AOSOB, P.AZAWODY, P.ACZYNNOSCI,
               P.AARCHIWUM, P.RDodLab, P.RWlasneKRT, P.RDODCZYNCHEM}))
        l << u"bDodOper"_s;
    return l;
}

int ObliczPoziomRyzyka(db::Transaction& Tr, int IdStan, const QDate& Data, bool OcenaRyzKol) {
    db::Query s(Tr, u" SELECT ID, Data FROM OSesPom "
                    u" WHERE IDStan = :IdStan"
                    u" AND Data <= :pData "
                    u" ORDER BY Data DESC, OSesPom.Id DESC "_s);
    s.bind(u"IdStan"_s, IdStan).bind(u"pData"_s, Data).exec();
    // Only the first row counts: an older session with a higher assessment does not raise the
    // code.
    if (!s.next()) return 0;
    const int IdSesji = s.value(0).toInt();
    db::Query p(Tr, (OcenaRyzKol ? u" SELECT Id, OcenaKomp FROM PCzynSes "_s : u" SELECT Id, OcenaKonc FROM PCzynSes "_s) +
                        u" WHERE  IDSesjaPom = :IdSesji"_s);
    p.bind(u"IdSesji"_s, IdSesji).exec();
    // Starting from 0 covers a session without factor rows; rows of 10, 30 and 20 give 30.
    int Poziom = 0;
    while (p.next()) Poziom = std::max(Poziom, p.value(1).toInt());
    return Poziom;
}

bool JestPromJon(const QList<int>& IdCzynnikow) {
    return IdCzynnikow.contains(kIdPromJon);
}

} // namespace kelm::registry
