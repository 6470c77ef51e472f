/*
 * Rates the fire and explosion hazard of chemical agents from three scales and turns the ratings
 * into risk codes, report texts and printout sizes. For a checklist card, the agent's
 * "#"-separated numbers are looked up in the "|"-terminated rule lists, first to drop questions
 * that do not fit and then to classify the answers left to the rules. The row classifications are
 * finally counted into one OHR, which can go into the product OHR x EL x LC. The functions keep no
 * state, so callers pass the rule rows, numbers and answers each time.
 */
#include "factors/chemical/rules/hcas_rules.h"

#include "core/utils.h"

#include <array>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

const QString kCRLFHCAs = u"\r\n"_s;
// The position in each array is the combo box entry, so reordering or inserting a value shifts
// what a stored selection index means.
constexpr std::array<int, 4> kSkalaOHR{1, 2, 6, 10};
constexpr std::array<int, 4> kSkalaLC{10, 25, 60, 100};

int indeksWSkali(const std::array<int, 4>& Skala, int Wartosc) {
    for (int i = 0; i < int(Skala.size()); ++i)
        if (Skala[i] == Wartosc) return i;
    return -1;
}

// The index is checked at both ends because -1, the answer of indeksWSkali for an unknown value,
// comes back here as "no entry" and must give 0.
int wartoscSkali(const std::array<int, 4>& Skala, int Indeks) {
    return Indeks >= 0 && Indeks < int(Skala.size()) ? Skala[Indeks] : 0;
}

// DajOpisEL leaves its argument alone for a value off the scale, so the fresh string here makes
// such a value show as empty text.
QString opisEL(int EL) {
    QString t;
    DajOpisEL(EL, t);
    return t;
}

QString opisLC(int LC) {
    QString t;
    DajOpisLC(LC, t);
    return t;
}

} // namespace

QString DajOpisOHR(int OHR) {
    switch (OHR) {
    case 2:
        return u"Może być poprawiona"_s;
    case 6:
        return u"Wadliwa"_s;
    case 10:
        return u"Bardzo wadliwa"_s;
    default:
        return u"Akceptowalna"_s;
    }
}

void DajOpisEL(int EL, QString& Tekst) {
    switch (EL) {
    case 1:
        Tekst = u"Okazjonalnie"_s;
        break;
    case 2:
        Tekst = u"Czasami przez krótki okres."_s;
        break;
    case 3:
        Tekst = u"Kilka razy przez krótki okres."_s;
        break;
    case 4:
        Tekst = u"Ciągle, kilka razy przez długi okres."_s;
        break;
    default:
        break;
    }
}

void DajOpisLC(int LC, QString& Tekst) {
    switch (LC) {
    case 10:
        Tekst = u"Mniejsze obrażenia."_s;
        break;
    case 25:
        Tekst = u"Obrażenia odwracalne."_s;
        break;
    case 60:
        Tekst = u"Poważne, nieodwracalne obrażenia."_s;
        break;
    case 100:
        Tekst = u"Ofiary śmiertelne."_s;
        break;
    default:
        break;
    }
}

// Not a full inverse of DajOpisOHR: "Akceptowalna" falls to 0 like an unknown text, although OHR 1
// is what produces it.
int DajOHRZOpisu(const QString& Tekst) {
    if (Tekst == u"Bardzo wadliwa"_s) return 10;
    if (Tekst == u"Wadliwa"_s) return 6;
    if (Tekst == u"Może być poprawiona"_s) return 2;
    return 0;
}

int IndeksOHR(int OHR) {
    return indeksWSkali(kSkalaOHR, OHR);
}
int OHRZIndeksu(int Indeks) {
    return wartoscSkali(kSkalaOHR, Indeks);
}
int IndeksLC(int LC) {
    return indeksWSkali(kSkalaLC, LC);
}
int LCZIndeksu(int Indeks) {
    return wartoscSkali(kSkalaLC, Indeks);
}
int IndeksEL(int EL) {
    return EL >= 1 && EL <= 4 ? EL - 1 : -1;
}

// With values from the scales no product lies between 500 and 600, so the gap between the two
// tests is not reached; an off-scale product there would get 10. Example: OHR 6, EL 2, LC 25 gives
// 300 and level 20, while 10 x 4 x 100 gives the top value 4000 and level 30.
int RyzykoHCAs(int OHR, int EL, int LC) {
    const int R = OHR * EL * LC;
    if (R >= 600 && R <= 4000) return 30;
    if (R >= 150 && R <= 500) return 20;
    return 10;
}

int KodOcenyHCAs(int OHR, int EL, int LC) {
    // The level moves two decimal places to the left to make room for the 99: 20 * 100 + 99 =
    // 2099.
    return RyzykoHCAs(OHR, EL, LC) * 100 + 99;
}

QString NumeryDoWyswietlenia(const QString& NumZwrotR) {
    // QString::replace works in place, so a copy is changed and the caller's list keeps its "#"
    // separators for NumeryAgenta.
    QString t = NumZwrotR;
    return t.replace(u'#', u';');
}

QString NazwaParamHCAs() {
    return u"a) Obiektywna ocena niebezpieczeństwa (OHR)\r\nb) Poziom ekspozycji (EL)\r\nc) Poziom konsekwencji (LC)"_s;
}

QString WynikTytulHCAs() {
    return u" Obiektywna ocena niebezpieczeństwa (OHR) - Poziom ekspozycji (EL) - Poziom konsekwencji (LC)"_s;
}

QString WynikPomHCAs(int OHR, int EL, int LC) {
    return u"a) "_s + DajOpisOHR(OHR) + kCRLFHCAs + u"b) "_s + opisEL(EL) + kCRLFHCAs + u"c) "_s + opisLC(LC);
}

QString ZbWynikPomRapHCAs(int OHR, int EL, int LC) {
    // Unlike WynikPomHCAs, each block here, the last one too, is closed by a line break and "$".
    return core::UlozBlokiWKolumny(u"a) "_s + DajOpisOHR(OHR) + kCRLFHCAs + u"$b) "_s + opisEL(EL) +
                                   kCRLFHCAs + u"$c) "_s + opisLC(LC) + kCRLFHCAs + u"$"_s);
}

QString TabelaRegulOHR(const QDate& Data) {
    return Data >= QDate(2018, 1, 1) ? u"OHCAsPytH"_s : u"OHCAsPytR"_s;
}

QStringList NumeryAgenta(const QString& NumZwrotR) {
    QStringList Kawalki = NumZwrotR.split(u'#');
    // Splitting an empty string still gives one empty piece, so there is something to remove and
    // the result is an empty list. "A#B#" gives A and B; "A#B" gives only A.
    Kawalki.removeLast(); // the piece after the last "#" (empty for a well-formed list)
    return Kawalki;
}

QSet<int> DajListeWykluczonych(const QString& NumZwrotR, const ListaRegulOHR& Reguly) {
    QSet<int> Wynik;
    for (const QString& Numer : NumeryAgenta(NumZwrotR)) {
        // The bar closes the number, so that "12" is not found inside "123|".
        const QString Szukany = Numer + u'|';
        // Every rule row is tested for every number, so one number missing from a row is enough to
        // exclude its question. An agent without numbers excludes nothing.
        for (const TPytOHR& r : Reguly)
            if (!r.OHR10.contains(Szukany) && !r.OHR6.contains(Szukany) && !r.OHR2.contains(Szukany))
                Wynik.insert(r.IdPyt);
    }
    return Wynik;
}

int DajOHRZOdpowiedzi(int IdPyt, const QString& NumZwrotR, const ListaRegulOHR& Reguly) {
    // The agent's list order outranks severity across numbers: if the first number stands in OHR2
    // and the second in OHR10, the result is 2. Severity decides only within one row, where OHR10
    // is tested first.
    for (const QString& Numer : NumeryAgenta(NumZwrotR)) {
        const QString Szukany = Numer + u'|';
        for (const TPytOHR& r : Reguly) {
            if (r.IdPyt != IdPyt) continue;
            if (r.OHR10.contains(Szukany)) return 10;
            if (r.OHR6.contains(Szukany)) return 6;
            if (r.OHR2.contains(Szukany)) return 2;
        }
    }
    return 1;
}

int KlasyfikacjaOdpowiedzi(int Odp, int IdPyt, int Tak, int Nie, int Obecna, const QString& NumZwrotR,
                           const ListaRegulOHR& Reguly) {
    // A row without a valid answer also keeps its current classification, so clearing an answer
    // does not reset it.
    if (IdPyt == 0 || (Odp != 1 && Odp != 2)) return Obecna;
    const int Klasa = Odp == 1 ? Tak : Nie;
    return Klasa >= 0 ? Klasa : DajOHRZOdpowiedzi(IdPyt, NumZwrotR, Reguly);
}

int OdpowiedzNowegoPytania(int Tak) {
    // A negative classification, which leaves the answer to the rules, also counts as not 0 and
    // starts the question with "NIE".
    return Tak != 0 ? 2 : 1;
}

QString TekstOdpowiedzi(int Odp) {
    if (Odp == 1) return u"TAK"_s;
    if (Odp == 2) return u"NIE"_s;
    return {};
}

int OdpowiedzZTekstu(const QString& Tekst) {
    if (Tekst == u"TAK"_s) return 1;
    if (Tekst == u"NIE"_s) return 2;
    return 0;
}

// Doubling the count avoids the rounding of an integer N / 2. With five rows, three sixes give 6 >
// 5 and the card gets 10; with four rows, two sixes give 4 > 4, which fails, and the card gets 6.
// An empty list passes through all tests to 1.
int OHRKarty(const QList<int>& Klasyfikacje) {
    const int N = int(Klasyfikacje.size());
    const int K10 = int(Klasyfikacje.count(10));
    const int K6 = int(Klasyfikacje.count(6));
    const int K2 = int(Klasyfikacje.count(2));
    // "More than half": K > N / 2 with the real quotient.
    if (K10 > 0 || 2 * K6 > N) return 10;
    if (K6 > 0 || 2 * K2 > N) return 6;
    if (K2 > 0) return 2;
    return 1;
}

int WysokoscRamkiPytania(int DlugoscPytania) {
    // Integer division adds a step at each full 130 characters: length 129 gives 19, 130 gives 35
    // and 260 gives 51.
    return 16 * (DlugoscPytania / 130) + 19;
}

int PozycjaLiniiPytania(int DlugoscPytania) {
    // Uses the same steps as the frame height but grows by 13 rather than 16, so length 130 gives
    // 31 inside a frame of 35.
    return 13 * (DlugoscPytania / 130) + 18;
}

} // namespace kelm::chemical
