// The setup steps of the low-voltage variants 9..34. A step tests one criterion and writes its
// slots and parameters; the formulas of a step are evaluated only when its criterion is
// fulfilled, so no rate of 0 is ever divided by. The check interval runs first in every variant,
// so each later Tau and Qsr over Tk1 uses the entered value or 25.

#include "factors/electrical/rules/low_voltage_variants.h"

namespace kelm::electrical::detail {

namespace {

double tablica(const SilnikPradNis& r, Tablica Tab) {
    switch (Tab) {
    case Tablica::LamA:
        return LamA(r.WR);
    case Tablica::LamB:
        return LamB(r.WR);
    case Tablica::LamC:
        return LamC(r.WR);
    case Tablica::Stala:
        return 0.0001;
    }
    return 0;
}

// A fault of rate LamA present until a check every Tk1 reveals it: rate, Tau and the 0/1 slot
// that is 1 when the check is not made.
void uszkodzenie(SilnikPradNis& r, bool Tak, int SlotL, int SlotT, int SlotF, double Lam, double T) {
    if (Tak) {
        r.W[SlotL] = Lam;
        r.W[SlotT] = Tau(Lam, T);
        r.W[SlotF] = 0;
    } else {
        r.W[SlotL] = 0;
        r.W[SlotT] = 25;
        r.W[SlotF] = 1;
    }
}

// A protective device of rate Lam inspected every T: rate and unavailability, 0 and 1 without.
void niedostepnoscUrzadzenia(SilnikPradNis& r, bool Tak, int SlotL, int SlotQ, double Lam, double T) {
    if (Tak) {
        r.W[SlotL] = Lam;
        r.W[SlotQ] = Qsr(Lam, T);
    } else {
        r.W[SlotL] = 0;
        r.W[SlotQ] = 1;
    }
}

} // namespace

void UstawKontroleIzolacji(SilnikPradNis& r, bool TakA, bool TakB) {
    if (TakA || TakB) {
        r.W[88] = Qsr(LamB(r.WR), r.Tk3);
    } else {
        r.Tk3 = 25;
        r.W[88] = 1;
        r.Rp = 1;
    }
    if (TakA) {
        r.W[86] = 0;
        r.W[87] = 1;
    } else {
        r.W[86] = 1;
        r.Tuksiw = 10;
        r.W[87] = 1;
    }
    if (TakB) {
        r.W[87] = 0;
        r.W[86] = 1;
        r.Tuksiw = 10;
    } else {
        r.W[87] = 1;
    }
}

void WykonajKrok(SilnikPradNis& r, Odpowiedzi Odp, const Krok& k) {
    const bool tak = Spelnione(Odp, k.Kryterium);
    switch (k.Rodzaj) {
    case RodzajKroku::OkresKontroli:
        if (!tak) r.Tk1 = 25;
        break;
    case RodzajKroku::UrzadzenieTk4:
        if (!tak) r.Tk4 = 25;
        uszkodzenie(r, tak, 40, 42, 41, tak ? LamC(r.WR) : 0, r.Tk4);
        break;
    case RodzajKroku::UrzadzenieTk1:
        uszkodzenie(r, tak, 40, 42, 41, tak ? LamC(r.WR) : 0, r.Tk1);
        break;
    case RodzajKroku::UszkodzenieW43:
        uszkodzenie(r, tak, 43, 45, 44, tak ? LamA(r.WR) : 0, r.Tk1);
        break;
    case RodzajKroku::UszkodzeniaW5W8:
        uszkodzenie(r, tak, 5, 6, 7, tak ? LamA(r.WR) : 0, r.Tk1);
        uszkodzenie(r, tak, 8, 9, 10, tak ? LamA(r.WR) : 0, r.Tk1);
        break;
    case RodzajKroku::UszkodzenieW5:
        uszkodzenie(r, tak, 5, 6, 7, tak ? LamA(r.WR) : 0, r.Tk1);
        break;
    case RodzajKroku::Roznicowopradowy:
        if (!tak) {
            r.Idn = 1;
            r.Twr = 10;
            r.Tk2 = 25;
        }
        niedostepnoscUrzadzenia(r, tak, 24, 25, tak ? LamB(r.WR) : 0, r.Tk2);
        break;
    case RodzajKroku::Przetezeniowy:
        niedostepnoscUrzadzenia(r, tak, 21, 22, tak ? LamB(r.WR) : 0, r.Tk1);
        if (!tak) r.Tup = 10;
        break;
    case RodzajKroku::WylacznikNapieciowy:
        niedostepnoscUrzadzenia(r, tak, 46, 47, tak ? LamB(r.WR) : 0, r.Tk1);
        if (!tak) r.Twon = 10;
        break;
    case RodzajKroku::Niedostepnosc:
        niedostepnoscUrzadzenia(r, tak, k.SlotL, k.SlotQ, tak ? tablica(r, k.Tab) : 0, r.Tk1);
        if (k.SlotCz) r.W[k.SlotCz] = tak ? k.Cz : 1;
        break;
    case RodzajKroku::Czynnik:
        r.W[k.SlotCz] = tak ? k.Cz : 1;
        if (k.SlotCz2) r.W[k.SlotCz2] = tak ? k.Cz2 : 1;
        break;
    case RodzajKroku::Para:
        niedostepnoscUrzadzenia(r, tak, k.SlotL, k.SlotQ, tak ? LamA(r.WR) : 0, r.Tk1);
        niedostepnoscUrzadzenia(r, tak, k.SlotL2, k.SlotQ2, tak ? LamA(r.WR) : 0, r.Tk1);
        break;
    case RodzajKroku::Rezystancja:
        niedostepnoscUrzadzenia(r, tak, 58, 59, tak ? LamA(r.WR) : 0, r.Tk1);
        if (!tak) r.Rst = 0;
        break;
    case RodzajKroku::KontrolaIzolacji: {
        const bool tak2 = Spelnione(Odp, k.Kryterium2);
        r.W[89] = tak || tak2 ? LamB(r.WR) : 0;
        UstawKontroleIzolacji(r, tak, tak2);
        break;
    }
    case RodzajKroku::ZawszeTau: {
        const double lam = tablica(r, k.Tab);
        r.W[k.SlotL] = lam;
        r.W[k.SlotQ] = Tau(lam, r.Tk1);
        break;
    }
    case RodzajKroku::ZawszeQsr: {
        const double lam = tablica(r, k.Tab);
        r.W[k.SlotL] = lam;
        r.W[k.SlotQ] = Qsr(lam, r.Tk1);
        break;
    }
    }
}

void WykonajKroki(SilnikPradNis& r, Odpowiedzi Odp, std::span<const Krok> Kroki) {
    for (const Krok& k : Kroki)
        WykonajKrok(r, Odp, k);
}

} // namespace kelm::electrical::detail
