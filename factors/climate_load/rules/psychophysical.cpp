// Psychophysical load: points rating, multiple, texts and the questionnaire card.

#include "factors/climate_load/rules/psychophysical.h"

#include "core/delphi.h"
#include "core/utils.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// The bounds of the points: small up to 3, large from 12 (the multiple's divisor).
constexpr int kMaleDo = 3;
constexpr int kDuzeOd = 12;

} // namespace

int OcenaPunktowPsych(int Punkty) {
    // The lower bound is tested first, so 0 and negative points rate small as well.
    if (Punkty <= kMaleDo) return core::prMale;
    return Punkty < kDuzeOd ? core::prSrednie : core::prDuze;
}

std::optional<OcenyGrup> OcenyPsych(const QString& Tekst) {
    if (Tekst.isEmpty()) return std::nullopt;
    // An unparsable text gives no rating at all, which the caller can tell apart from the small
    // rating that a typed 0 gets.
    const std::optional<int> punkty = core::TryStrToInt(Tekst);
    if (!punkty) return std::nullopt;
    return core::OcenaDlaWszystkich(OcenaPunktowPsych(*punkty));
}

float KrotnoscPsych(int Punkty) {
    // The cast comes before the division because an integer division would give 0 for anything
    // below 12. With the shared bound the multiple reaches 1 exactly where the rating turns large:
    // 6 points give 0.5, 12 give 1. It is not capped, so 20 points give about 1.67.
    return float(Punkty) / kDuzeOd;
}

KrotnosciPomiaru KrotnosciPsych(int Punkty) {
    const float k = KrotnoscPsych(Punkty);
    const core::KrotnosciGrup g{k, k, k, k};
    return {g, g};
}

QString NazwaParamPsych() {
    return u"Liczba punktów []"_s;
}

QString WynikPomPsych(int Punkty) {
    return QString::number(Punkty);
}

QString WynikPomRapPsych(int Punkty) {
    return u"ZM. "_s + QString::number(Punkty);
}

// The position of a text ties it to its answer: entry i belongs to column OBC(i+1) and to element
// i of OdpowiedziPsych. Inserting or moving an entry would attach stored answers to other criteria
// and shift the indexes used by KryteriaPsychWydruk.
QStringList KryteriaPsych() {
    return {
        u"Praca o krótkich cyklach (poniżej 90s)"_s,
        u"Monotonne i trudne zadania"_s,
        u"Zadania wymagające bardzo dużej koncentracji"_s,
        u"Praca podzielona na małe części"_s,
        u"Praca stawiająca duże wymagania emocjonalne"_s,
        u"Praca pod presją czasu i terminów"_s,
        u"Na wydziale są pojedyncze stanowiska"_s,
        u"Często się zdarza, że organizacja pracy jest niewłaściwa"_s,
        u"Często się zdarza, że inne wydziały nie są właściwie przygotowane"_s,
        u"Niedostateczne wsparcie innych wydziałów"_s,
        u"Częste problemy ze sprzętem, maszynami, przyrządami itp."_s,
        u"Brak regularnych konsultacji w pracy"_s,
        u"Niemożliwa lub utrudniona regulacja tempa pracy"_s,
        u"Utrudniona możliwość określania własnych metod pracy"_s,
        u"Utrudniona możliwość wzajemnej pomocy pracowników"_s,
        u"Niedostateczna informacja na temat wyników pracy"_s,
        u"Brak czasu na krótkie pogawędki z kolegami"_s,
        u"Utrudniony kontakt z przełożonym w razie problemów"_s,
        u"Brak możliwości kontaktów w celu przedyskutowania problemów"_s,
        u"Dużo konfliktów w pracy"_s,
    };
}

QStringList KryteriaPsychWydruk() {
    QStringList k = KryteriaPsych();
    // Indexes count from 0, so 10 and 17 are criteria 11 and 18. The first differs from the
    // editor's text only by a second space, the other by the plural "przełożonymi". The list is a
    // local copy, so the editor's wording stays as it is.
    k[10] = u"Częste  problemy ze sprzętem, maszynami, przyrządami itp."_s;
    k[17] = u"Utrudniony kontakt z przełożonymi w razie problemów"_s;
    return k;
}

QStringList KolumnyOdpowiedziPsych() {
    QStringList k;
    // Column numbers start at 1 while the answer array starts at 0; the order of both is the same.
    for (int i = 1; i <= kKryteriowPsych; ++i)
        k << u"OBC"_s + QString::number(i);
    return k;
}

OdpowiedziPsych OdpowiedziZKolumn(const QStringList& OBC) {
    OdpowiedziPsych o{};
    for (int i = 0; i < kKryteriowPsych; ++i)
        o[size_t(i)] = OBC.value(i) == u"T"_s;
    return o;
}

KartaPsych ObliczKartePsych(const OdpowiedziPsych& Odpowiedzi) {
    KartaPsych k;
    // The answers are appended in array order, which keeps OBC aligned with
    // KolumnyOdpowiedziPsych. One point per ticked box keeps the total between 0 and 20.
    for (bool t : Odpowiedzi) {
        k.OBC << core::ZamienLogicznaNaTN(t);
        if (t) ++k.LICZBAPKT;
    }
    return k;
}

} // namespace kelm::climate_load
