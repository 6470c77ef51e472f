/*
 * Supplies the values and corrections used while sample rows are typed into the chemical and dust
 * cards. Button clicks step a row's purpose, method or fraction according to the agent's limits
 * and the card version, and posting a row then fixes its time, period and start date. Start times
 * travel as fractions of a day, and one pair of functions converts them to and from the edit text.
 * The functions hold no state and change only the row passed to them.
 */
#include "factors/chemical/rules/sample_entry.h"

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

CelIMetoda DomyslnyCelIMetoda(double NDS, double NDSCh, double NDSP, bool MetodaDozym) {
    CelIMetoda c;
    if (NDS > 0)
        c.Cel = kNDS;
    else if (NDSCh > 0)
        c.Cel = kNDSCh;
    else if (NDSP > 0)
        c.Cel = kNDSP;
    else
        return c;
    // Reached only when a purpose was found; the early return above leaves the method empty
    // together with the purpose.
    c.Wariant = MetodaDozym ? kDozym : kStacj;
    return c;
}

void PoprawProbkePrzedZapisem(Probka& P, int Wersja, core::TDateTime DataPom) {
    // The early return keeps the first version away from the period and start-time corrections
    // below.
    if (Wersja <= 1) {
        if (P.Wariant == kDozym && P.Cel == kNDSCh) P.Czas = 30;
        return;
    }
    if (P.Cel == kNDSCh) P.Czas = P.Wariant == kBezp ? 5 : 15;
    if (P.Wariant == kBezp) P.OkresPom = 1;
    // Only the time of day is kept and the day is replaced, so posting the row again after a
    // change of the measurement date moves the start time along. 0 means no start time and must
    // stay 0.
    if (P.GodzPNDSCh != 0) P.GodzPNDSCh = core::Int(DataPom) + core::Frac(P.GodzPNDSCh);
}

QString NastepnyCel(const QString& Cel, double NDS, double NDSCh, double NDSP) {
    // The other two purposes in the order they are tried.
    const auto pierwszy = [&Cel](const QString& a, double limitA, const QString& b, double limitB) {
        // The first candidate with a positive limit wins; when neither has one, the row keeps its
        // purpose.
        return limitA > 0 ? a : limitB > 0 ? b : Cel;
    };
    if (Cel == kNDS) return pierwszy(kNDSCh, NDSCh, kNDSP, NDSP);
    if (Cel == kNDSCh) return pierwszy(kNDS, NDS, kNDSP, NDSP);
    if (Cel == kNDSP) return pierwszy(kNDS, NDS, kNDSCh, NDSCh);
    return Cel;
}

QString NastepnaMetoda(const QString& Wariant, const QString& Cel, int Wersja) {
    // Tested before the method and version, because this purpose allows one method whatever the
    // row held.
    if (Cel == kNDSP) return kStacj;
    const bool ndsLubNdsch = Cel == kNDS || Cel == kNDSCh;
    if (Wariant == kStacj && ndsLubNdsch) return kDozym;
    if (Wariant == kDozym) {
        if (Wersja <= 1) return kStacj;
        // A version 2 dosimetry row with a purpose other than NDS or NDSCh passes this test and
        // keeps its method at the end.
        if (ndsLubNdsch) return kBezp;
    }
    if (Wariant == kBezp && Wersja > 1) return kStacj;
    return Wariant;
}

void PrzyciskProbkiChem(Probka& P, KolumnaProbki Kolumna, double NDS, double NDSCh, double NDSP, int Wersja) {
    if (Kolumna == KolumnaProbki::Cel) P.Cel = NastepnyCel(P.Cel, NDS, NDSCh, NDSP);
    if (Kolumna == KolumnaProbki::Wariant) P.Wariant = NastepnaMetoda(P.Wariant, P.Cel, Wersja);
    // Runs after the purpose step so that it sees the new purpose: a "Dozym" row stepped from NDS
    // to NDSP gets "Stacj" in the same click.
    if (P.Cel == kNDSP) P.Wariant = kStacj;
}

QString TekstGodziny(core::TDateTime Godzina) {
    if (Godzina == 0) return u"-"_s;
    // Rounding to whole milliseconds first keeps a time stored slightly below its minute from
    // being cut to the minute before. 0.3125 gives 27000000 ms, 450 minutes and "07:30". The
    // remainder by 1440 turns a value rounded up to 24:00 into 00:00.
    const qint64 minuty = (core::Round(core::Frac(Godzina) * 86400000.0) / 60000) % 1440;
    return QStringLiteral("%1:%2").arg(minuty / 60, 2, 10, QChar(u'0')).arg(minuty % 60, 2, 10, QChar(u'0'));
}

std::optional<core::TDateTime> GodzinaZTekstu(const QString& Tekst, const QString& Cel) {
    // The purpose is tested before the format, so text left in a row of another purpose gives 0
    // and no error.
    if (Tekst == u"  :  "_s || Cel != kNDSCh) return 0.0;
    if (Tekst.size() != 5 || Tekst[2] != u':') return std::nullopt;
    const auto liczba = [](QStringView t) -> std::optional<int> {
        // The mask leaves blanks for untyped digits, so " 8:30" is accepted, while a part of
        // blanks only is refused.
        t = t.trimmed();
        if (t.isEmpty()) return std::nullopt;
        int v = 0;
        for (QChar c : t) {
            if (c < u'0' || c > u'9') return std::nullopt;
            v = v * 10 + c.digitValue();
        }
        return v;
    };
    const std::optional<int> h = liczba(QStringView(Tekst).first(2));
    const std::optional<int> m = liczba(QStringView(Tekst).sliced(3, 2));
    if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
    // Minutes since midnight as a fraction of a day: 07:30 gives 450 / 1440 = 0.3125.
    return (*h * 60 + *m) / 1440.0;
}

QString KomunikatGodziny(const QString& Tekst) {
    return u"Niepoprawna godzina rozpoczęcia pobierania: "_s + Tekst;
}

QString FrakcjaNowejProbki(int WersjaKarty, const FrakcjePylu& Frakcje) {
    // The first version returns Frakcja1 even when it is empty; later ones fall back to Frakcja2.
    if (WersjaKarty <= 1 || !Frakcje.Frakcja1.isEmpty()) return Frakcje.Frakcja1;
    return Frakcje.Frakcja2;
}

QString NastepnaFrakcja(const QString& Cel, const FrakcjePylu& Frakcje) {
    // A fraction name that matches neither entry also goes to Frakcja1, so the button brings an
    // outdated row back to a current name.
    if (Cel != Frakcje.Frakcja1 || Frakcje.Frakcja2.isEmpty()) return Frakcje.Frakcja1;
    return Frakcje.Frakcja2;
}

QString NastepnaMetodaPylu(const QString& Wariant) {
    return Wariant == kDozym ? kStacj : kDozym;
}

} // namespace kelm::chemical
