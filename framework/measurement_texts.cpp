// The virtual texts and grades of a measurement: the general texts the base knows, fixed
// placeholders for what only a factor family can say, the grades of the worker groups and the
// combined grade.

#include "framework/measurement.h"
#include "framework/measurement_values.h"

#include "core/number_format.h"
#include "core/options.h"
#include "core/utils.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

const QString kCrLf = u"\r\n"_s;

// The level text of a grade: 0 "Nieokreślone", 10..40 the risk names, empty otherwise.
QString tekstPoziomu(int Ocena) {
    if (Ocena == 0) return u"Nieokreślone"_s;
    return core::DajNazweRyzyka(Ocena);
}

// Ends every entry with a line break, the last one too: keys A and B give "A\r\nB\r\n", while an
// empty list gives an empty string.
template <typename List, typename Key> QString klucze(const List& Lista, Key klucz) {
    QString out;
    for (const auto& e : Lista)
        out += klucz(e) + kCrLf;
    return out;
}

// True for a factor whose kind's next-measurement date does not follow from the grade.
bool terminNieZOceny(int IdCzynn) {
    const FactorKindInfo* info = factorKindInfo(factorTypeForId(IdCzynn));
    // A factor without a catalogue entry counts as one whose date follows from the grade, so
    // ObliczOceneKomp may set its next date.
    return info && (info->flags & kfTerminNieZOceny);
}

} // namespace

void TGenPomCzynnika::DBUpdateDanePom(db::Transaction& Tr) {
    // Without a kind nothing is written and no error is raised. A kind built on TRodzajZTabela
    // inserts its row under this object's Id, so the general part must be stored before this call.
    if (TGenCzynnik* Kind = DajCzynnik()) Kind->DBUpdatePomDlaSesji(*this, Tr);
}

QString TGenPomCzynnika::DajGrupeCzynn() const {
    QString Grupa;
    if (SpecCzynnik && SpecCzynnik->Czynnik) SpecCzynnik->Czynnik->DajGrupeCzynn(*SpecCzynnik, Grupa);
    return Grupa;
}

QString TGenPomCzynnika::DajKodCzynn() const {
    return SpecCzynnik ? SpecCzynnik->Kod : QString();
}
QString TGenPomCzynnika::DajNazweWyswCzynn() const {
    return DajNazweCzynn();
}
QString TGenPomCzynnika::DajNazweParamIJedn() const {
    return u"KRTNazwaParamIJedn"_s;
}
QString TGenPomCzynnika::DajMiejscePom() const {
    return MiejscePom;
}

QString TGenPomCzynnika::DajMetodyPom() const {
    return klucze(Metody, [](const TAdmMetody& m) { return m.Symbol; });
}

QString TGenPomCzynnika::DajCzasEksp() const {
    return core::FormatujLiczbeSingle(CzasEksp);
}
QString TGenPomCzynnika::DajJednCzasuEksp() const {
    return u"[min]"_s;
}
QString TGenPomCzynnika::DajWynikTytul() const {
    return u"KRTWynikTytul"_s;
}
QString TGenPomCzynnika::DajWynikPom() const {
    return u"KRTWynikPom"_s;
}
QString TGenPomCzynnika::DajWynikNDS() const {
    return u"KRTWynikNDS"_s;
}
QString TGenPomCzynnika::DajWynikKrotn() const {
    return u"KRTWynikKrotn"_s;
}
QString TGenPomCzynnika::DajWynikPomRap() const {
    return u"KRTWynikPomRap"_s;
}
QString TGenPomCzynnika::DajZbWynikPomRap() const {
    return u"KRTZbWynikPomRap"_s;
}
QString TGenPomCzynnika::DajZrodloZagr() const {
    return ZrodloZagr;
}

QString TGenPomCzynnika::DajOchrZb() const {
    return klucze(OchrZb, [](const TvoRodzOchrZb& o) { return o.NazwaOchrZb; });
}

QString TGenPomCzynnika::DajOchrOsob() const {
    return klucze(OchrOsob, [](const TvoRodzOchrOsob& o) { return o.Nazwa; });
}

QString TGenPomCzynnika::DajKtoWykonal() const {
    return KtoWykonal;
}
QString TGenPomCzynnika::DajNazweLab() const {
    return NazwaLab;
}

QString TGenPomCzynnika::DajDatePom() const {
    return DataPom == 0 ? QString() : core::DateToStr(core::toQDate(DataPom));
}

QString TGenPomCzynnika::DajTerminNastBad(db::Database& Baza) const {
    if (DataPom == 0) return {};
    // kNoFurtherMeasurement is a marker and must not be formatted as a date; its text is looked up
    // from ZmTerm instead. Zero means that no date is set.
    if (TermNastBad != core::kNoFurtherMeasurement)
        return TermNastBad == 0 ? QString() : core::DateToStr(core::toQDate(TermNastBad));
    return core::DajTxtTermin(Baza, ZmTerm);
}

QString TGenPomCzynnika::DajWypadkiChor(db::Database& Baza) const {
    // The break is added even when Wypadki is empty, so the text then starts with an empty line;
    // InneNast closes it without a break.
    QString out = Wypadki + kCrLf;
    if (ChorZawod != 0) {
        db::Transaction Tr(Baza);
        db::Query q(Tr, u"SELECT Nazwa FROM DChorZaw WHERE ID = :Id"_s);
        q.bind(u"Id"_s, ChorZawod);
        q.exec();
        if (q.next()) out += q.value(0).toString() + kCrLf;
    }
    return out + InneNast;
}

QString TGenPomCzynnika::DajOceneKonc() const {
    return tekstPoziomu(OcenaKonc);
}

QString TGenPomCzynnika::DajOceneKomp() const {
    QString out = tekstPoziomu(OcenaKomp);
    // The stars need a grade text to follow, so they do not appear alone when the grade has no
    // name.
    if (core::Opcje().RyzykoCNP && !out.isEmpty() && OcenaCNP == 1) out += u"**"_s;
    return out;
}

QString TGenPomCzynnika::DajUmotZmOceny() const {
    return UmotZmOceny;
}
QString TGenPomCzynnika::DajDopiskOceny() const {
    return {};
}
float TGenPomCzynnika::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return -1.0f;
}
float TGenPomCzynnika::DajKrotn() const {
    return -1.0f;
}
int TGenPomCzynnika::DajWersjeKarty() const {
    return 0;
}

// Takes the highest grade of the chosen groups, never below 0. With OcenaM at -1 and OcenaK at 20,
// M and K together give 20, but M alone gives 0. Negative grades of the later groups fail the
// comparison, because Wynik is at least 0 by then.
int TGenPomCzynnika::DajOceneGrup(bool M, bool K, bool KC, bool Ml) const {
    int Wynik = 0;
    if (M) Wynik = OcenaM < 0 ? 0 : OcenaM;
    if (K && OcenaK >= Wynik) Wynik = OcenaK;
    if (KC && OcenaKC >= Wynik) Wynik = OcenaKC;
    if (Ml && OcenaMl >= Wynik) Wynik = OcenaMl;
    return Wynik;
}

QString TGenPomCzynnika::DajOceneGrupTxt(bool M, bool K, bool KC, bool Ml) const {
    // With no group chosen DajOceneGrup gives 0, which would read as an undetermined grade;
    // returning early keeps the text empty.
    if (!M && !K && !KC && !Ml) return {};
    return tekstPoziomu(DajOceneGrup(M, K, KC, Ml));
}

void TGenPomCzynnika::ObliczKrotn() {}

void UstawKrotnosci(TGenPomCzynnika& P, const core::KrotnosciPomiaru& k) {
    P.MAKS_M = k.Maks.M;
    P.MAKS_K = k.Maks.K;
    P.MAKS_KC = k.Maks.KC;
    P.MAKS_ML = k.Maks.Ml;
    P.WYB_M = k.Wyb.M;
    P.WYB_K = k.Wyb.K;
    P.WYB_KC = k.Wyb.KC;
    P.WYB_ML = k.Wyb.Ml;
}

QString TGenPomCzynnika::DajDateBadania(db::Database& Baza) const {
    if (IdBad == 0) return {};
    db::Transaction Tr(Baza);
    db::Query q(Tr, u"SELECT Data FROM OBadanie WHERE Id = :Id"_s);
    q.bind(u"Id"_s, IdBad);
    q.exec();
    return q.next() ? core::DateToStr(q.value(0).toDate()) : QString();
}

// The counts only decide which groups take part; their size carries no weight. The result reports
// a change of OcenaKomp alone: TermNastBad can be rewritten while this returns false.
bool TGenPomCzynnika::ObliczOceneKomp(int LiczbaM, int LiczbaK, int LiczbaKC, int LiczbaMl) {
    if (LiczbaM == 0 && LiczbaK == 0 && LiczbaKC == 0 && LiczbaMl == 0) return false;
    int Komp = 0;
    if (LiczbaM > 0) Komp = std::max(Komp, OcenaM);
    if (LiczbaK > 0) Komp = std::max(Komp, OcenaK);
    if (LiczbaKC > 0) Komp = std::max(Komp, OcenaKC);
    if (LiczbaMl > 0) Komp = std::max(Komp, OcenaMl);
    bool Zmiana = false;
    // An OcenaKomp of -1 is left as it is. Otherwise a final grade still at 0 follows the new
    // combined one, and one already set stays: with OcenaKomp 10 and OcenaKonc 0, a Komp of 20
    // makes both 20.
    if (OcenaKomp != -1 && OcenaKomp != Komp) {
        OcenaKomp = Komp;
        Zmiana = true;
        if (OcenaKonc == 0) OcenaKonc = OcenaKomp;
    }
    // Tests Komp rather than the stored grade, so the date is also derived when OcenaKomp stayed
    // at -1 or did not change. A nonzero ZmTerm keeps the existing date.
    if (!terminNieZOceny(DajIdCzynn()) && DataPom != 0 && core::toQDate(DataPom) < QDate(2005, 5, 6) &&
        ZmTerm == 0) {
        int Miesiace = 0;
        switch (Komp) {
        case 10:
            Miesiace = 24;
            break;
        case 20:
            Miesiace = 12;
            break;
        case 30:
        case 40:
            Miesiace = 6;
            break;
        default:
            break; // no period for an undetermined grade: the date stays
        }
        // Counts calendar months from the measurement: grade 20 on 10 March 2004 gives 10 March
        // 2005. Whatever TermNastBad held is overwritten, kNoFurtherMeasurement included.
        if (Miesiace > 0) TermNastBad = core::toDateTime(core::IncMonth(core::toQDate(DataPom), Miesiace));
    }
    return Zmiana;
}

} // namespace kelm::framework
