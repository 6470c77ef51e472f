/*
 * Adds up the NDS multiples of a session's agents and writes the fixed-width report along the way.
 * One pass decides who takes part, adds a report line for each agent and builds the sum; a second
 * pass hands the finished sum to those taking part. The per-agent lists run parallel to the input,
 * so the same index means the same agent.
 */
#include "factors/chemical/rules/combined_exposure.h"

#include "core/delphi.h"
#include "core/number_format.h"

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;
using core::DelphiFormat;

bool CzyRakotworczy(int TypCzyn) {
    return (TypCzyn & 3) != 0;
}

LaczneNarazenie ObliczLaczneNarazenie(const QList<CzynnikLaczny>& Czynniki, int Wersja) {
    const bool wersja1 = Wersja <= 1;
    LaczneNarazenie l;
    l.Raport = {u"Wyniki pomiarów łącznego narażenia"_s,
                u"=================================="_s,
                QString(),
                u" Ident.    Wskaźnik    Wartość              Sumowanie"_s,
                u"czynnika  ekspozycji dopuszczalna  Krotność   łączne"_s,
                u"           [mg/m^3]    [mg/m^3]"_s,
                u"========  ========== ============ =========  ========"_s};
    for (const CzynnikLaczny& c : Czynniki) {
        const bool sumowany = c.CzySum == u"T"_s && (wersja1 || !CzyRakotworczy(c.TypCzyn));
        l.Sumowany.append(sumowany);
        const QString tak = sumowany ? u"tak"_s : u"nie"_s;
        // An agent not measured adds nothing and shows dashes, yet if it takes part it still
        // receives the sum below.
        if (c.NDSZM >= 0) {
            l.Raport.append(DelphiFormat(u"%5d      %9.4f    %9.4f %9.4f     "_s + tak,
                                         {c.IdCzynn, c.NDSZM, c.NDSWZ, c.KRNDS}));
            // From version 2 on the multiple passes through its displayed text, so digits that
            // FormatujLiczbe drops do not enter the sum.
            if (sumowany) l.Suma += wersja1 ? c.KRNDS : core::StrToFloat(core::FormatujLiczbe(c.KRNDS));
        } else {
            l.Raport.append(DelphiFormat(u"%5d      %9s    %9.4f %9s     "_s + tak,
                                         {c.IdCzynn, u"    -    "_s, c.NDSWZ, u"    -    "_s}));
        }
    }
    l.Raport.append(u"                                  =========          "_s);
    l.Raport.append(DelphiFormat(u"Łączne narażenie                  %9.4f"_s, {l.Suma}));
    // Has to wait until the loop above has ended, as the sum is not complete before.
    for (bool s : l.Sumowany)
        l.NDSLaczKrot.append(s ? l.Suma : 0.0);
    return l;
}

} // namespace kelm::chemical
