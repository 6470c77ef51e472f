/*
 * Decides the carcinogen marks, wording, colours and multiples that the factor lists print. The
 * functions hold no state between calls: a caller first turns type bits and measured values into a
 * category, then turns the category and the reference date into text. The date test is shared by
 * the mark, the legends and the title, so these always change wording together.
 */
#include "reports/factor_list_rules.h"

#include "core/number_format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::reports {

const QList<GrupaWykazu>& GrupyWykazu() {
    static const QList<GrupaWykazu> l{
        {u"FIZYCZNE"_s, u"fiz%"_s},   {u"CHEMICZNE"_s, u"chemiczne"_s}, {u"PYŁY"_s, u"pyły"_s},
        {u"UCIĄŻLIWE"_s, u"uc%"_s},   {u"BIOLOGICZNE"_s, u"biol%"_s},
    };
    return l;
}

KategoriaRak ZnakChemiczny(int Typ) {
    // Bit 1 is tested first, so a type with both bits set, such as 3, gives Kat1.
    if (Typ & 1) return KategoriaRak::Kat1;
    if (Typ & 2) return KategoriaRak::Kat2;
    return KategoriaRak::Brak;
}

namespace {
double iloraz(std::optional<double> Licznik, std::optional<double> Mianownik) {
    if (!Licznik || !Mianownik || *Mianownik == 0) return 0;
    return *Licznik / *Mianownik;
}
} // namespace

KategoriaRak ZnakPylu(int Typ, std::optional<double> PomCalk, std::optional<double> NDSCalk,
                      std::optional<double> PomResp, std::optional<double> NDSResp) {
    if (Typ & 1) return KategoriaRak::Kat1;
    if (!(Typ & 2)) return KategoriaRak::Brak;
    // A category 2 dust without bit 32 is marked at once. With it, a quotient must be strictly
    // above 1: type 34 with 3.0 measured against a limit of 2.0 gives 1.5 and Kat2, while 2.0
    // against 2.0 gives 1 and Brak.
    if (!(Typ & 32) || iloraz(PomCalk, NDSCalk) > 1 || iloraz(PomResp, NDSResp) > 1) return KategoriaRak::Kat2;
    return KategoriaRak::Brak;
}

bool NowaKlasyfikacja(const QDate& DataStanu) {
    return DataStanu >= QDate(2005, 3, 30);
}

QString TekstZnaku(KategoriaRak K, const QDate& DataStanu) {
    const bool Nowa = NowaKlasyfikacja(DataStanu);
    switch (K) {
    case KategoriaRak::Kat1: return Nowa ? u"(R45-1)"_s : u"(R)"_s;
    case KategoriaRak::Kat2: return Nowa ? u"(R45-2)"_s : u"(PR)"_s;
    case KategoriaRak::Brak: break;
    }
    return {};
}

QString LegendaRak1(const QDate& DataStanu) {
    return NowaKlasyfikacja(DataStanu) ? u"(R45-1) : substancje rakotwórcze kategorii 1 (1A)"_s
                                       : u"(R)  : substancje rakotwórcze"_s;
}

QString LegendaRak2(const QDate& DataStanu) {
    return NowaKlasyfikacja(DataStanu) ? u"(R45-2) : substancje rakotwórcze kategorii 2 (1B)"_s
                                       : u"(PR) : substancje prawdopodobnie rakotwórcze"_s;
}

QString TytulWykazuRak(const QDate& DataStanu) {
    return NowaKlasyfikacja(DataStanu) ? u" Wykaz czynników rakotwórczych kategorii 1 i 2 (1A i 1B)"_s
                                       : u" Wykaz czynników rakotwórczych (R) i prawdopodobnie rakotwórczych (PR) "_s;
}

QColor KolorPoziomuRyzyka(int Poziom) {
    switch (Poziom) {
    case 1: return QColor(0, 128, 0);
    case 2: return QColor(128, 128, 0);
    case 3:
    case 4: return QColor(255, 0, 0);
    default: return QColor(Qt::black);
    }
}

KrotnoscWykazu ObliczKrotnoscWykazu(const DaneKrotnosci& D) {
    if (!D.Zmierzony) return {u"niemierzony"_s, QColor(Qt::black)};
    const bool Min = D.MaxMinKrotn != 0;
    // The start value fills the places of groups not chosen and can't win: -1 for a maximum, 10000
    // for a minimum. With GrZatr 5, MaxMinKrotn 0, Maks_M 0.8 and Maks_Kc 1.2 the array is 0.8,
    // -1, 1.2, -1 and the result is 1.2.
    const float Start = Min ? 10000.0f : -1.0f;
    const float Grupy[4] = {D.GrZatr & 1 ? D.Maks_M : Start, D.GrZatr & 2 ? D.Maks_K : Start,
                            D.GrZatr & 4 ? D.Maks_Kc : Start, D.GrZatr & 8 ? D.Maks_Ml : Start};
    const float Wynik = Min ? *std::min_element(Grupy, Grupy + 4) : *std::max_element(Grupy, Grupy + 4);
    if (Wynik == -1.0f || Wynik == 10000.0f) return {u"-"_s, QColor(Qt::black)};
    return {core::FormatujLiczbe(Wynik), KolorPoziomuRyzyka(D.OcenaKomp / 10)};
}

QString LinieElementu(const QString& P, const QString& SciezkaWezla, bool ZOstatnimCr) {
    // Only the length of SciezkaWezla is used, so it must be a true prefix of P. "A\rB\rC\r" with
    // the node path "A\r" leaves "B\rC\r", which becomes "B\r" and then "C\r" after four blanks. A
    // path no longer than the prefix gives an empty text.
    const QString Reszta = P.mid(SciezkaWezla.size());
    QString Tekst;
    qsizetype od = 0;
    for (int i = 0; od < Reszta.size(); ++i) {
        const qsizetype cr = Reszta.indexOf(u'\r', od);
        const qsizetype koniec = cr < 0 ? Reszta.size() : cr + 1;
        Tekst += QString(i * 4, u' ') + Reszta.mid(od, koniec - od);
        od = koniec;
    }
    if (!ZOstatnimCr && Tekst.endsWith(u'\r')) Tekst.chop(1);
    return Tekst;
}

} // namespace kelm::reports
