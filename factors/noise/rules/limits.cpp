/*
 * Keeps the limits of five kinds of noise measurement as constant rows, and copies the values of
 * the matching rows into measurement structures. The Nowy functions take the version for the
 * session date from WersjaKarty and then fill in the limits; the Uakt functions refill them from
 * the version the measurement already holds. Wersja therefore has to be set before limits are
 * looked up, and for infrasound and onerous noise the room type matters too. A lookup that finds
 * no row leaves the target fields as they were: 0 in a new structure, the old values in an
 * existing one.
 */
#include "factors/noise/rules/limits.h"

#include "core/delphi.h"

namespace kelm::noise {

namespace {

// Both ends of the version range are inclusive and the first matching row wins, so ranges within
// one table should not overlap. The pointer refers into the caller's list; it stays valid here
// because the tables are constant function-local statics. A version outside all ranges gives
// nullptr, which callers must test.
template <typename Row> const Row* wierszWersji(const QList<Row>& rows, int wersja) {
    for (const Row& row : rows)
        if (wersja >= row.OdWersji && wersja <= row.DoWersji) return &row;
    return nullptr;
}

// Being noreturn lets the description lookups end with this call instead of a return value.
[[noreturn]] void brakPomieszczenia() {
    throw core::Exception(
        QStringLiteral(" Cos dziwnego - nie zaznaczono pomieszczenia dla czynnika halas!!"));
}

} // namespace

// ---------------------------------------------------------------------------------------
// Harmful noise

const QList<LimityHalasFiz>& TabelaLimitowHalasFiz() {
    // Values follow the field order of LimityHalasFiz: after versions 0 to 4 come DopPoz 85,
    // DopPozK 65, DopPozM 80, DopSzcz 135, DopMaks 115, DopSzczKM 130, DopMaksKM 110 and the
    // thresholds 80 and 135. Reordering the struct would silently shift them.
    static const QList<LimityHalasFiz> rows = {{0, 4, 85, 65, 80, 135, 115, 130, 110, 80, 135}};
    return rows;
}

DaneHalasFiz NowyHalasFiz(const QDate& DataSesji) {
    DaneHalasFiz d;
    d.Wersja = WersjaKarty(RodzajHalasu::HalasFiz, DataSesji);
    UaktLimityHalasFiz(d);
    // The thresholds are copied here because UaktLimityHalasFiz leaves them alone; refreshing the
    // limits of an existing measurement thus keeps its own thresholds.
    if (const LimityHalasFiz* row = wierszWersji(TabelaLimitowHalasFiz(), d.Wersja)) {
        d.ProgDzPoz = row->ProgDzPoz;
        d.ProgDzSzcz = row->ProgDzSzcz;
    }
    return d;
}

void PoprawProgiHalasFiz(DaneHalasFiz& Dane) {
    // One non-zero threshold is enough to keep the pair: 0 and 135 stays 0 and 135.
    if (Dane.ProgDzPoz != 0 || Dane.ProgDzSzcz != 0) return;
    // The first row is used whatever Dane.Wersja is, so the table must never be empty and a second
    // row with other thresholds would not be seen here.
    const LimityHalasFiz& row = TabelaLimitowHalasFiz().front();
    Dane.ProgDzPoz = row.ProgDzPoz;
    Dane.ProgDzSzcz = row.ProgDzSzcz;
}

void UaktLimityHalasFiz(DaneHalasFiz& Dane) {
    const LimityHalasFiz* row = wierszWersji(TabelaLimitowHalasFiz(), Dane.Wersja);
    if (!row) return;
    Dane.DopPoz = row->DopPoz;
    Dane.DopPozK = row->DopPozK;
    Dane.DopPozM = row->DopPozM;
    Dane.DopSzcz = row->DopSzcz;
    Dane.DopMaks = row->DopMaks;
    Dane.DopSzczKM = row->DopSzczKM;
    Dane.DopMaksKM = row->DopMaksKM;
}

// ---------------------------------------------------------------------------------------
// Onerous noise

const QList<PomieszczenieHalasUc>& PomieszczeniaHalasUc() {
    static const QList<PomieszczenieHalasUc> rows = {
        {0, 75,
         QStringLiteral(
             "Kabiny bezpośredniego sterowania bez łączności telefonicznej, laboratoria ze żródłami "
             "hałasu , pomieszczeniach z maszynami i urządzeniami liczącymi, maszynami do pisania, "
             "dalekopisami i inne pomieszczenia o podobnym przeznaczeniu")},
        {1, 65,
         QStringLiteral(
             "Kabiny dyspozytorskie, obserwacyjne  i zdalnego sterowania z łącznością telefoniczną "
             "używaną w procesie sterowania, pomieszczenia do wykonywania prac precyzyjnych i  inne "
             "pomieszczenia o podobnym przeznaczeniu")},
        {2, 55,
         QStringLiteral(
             "Pomieszczenia : administracyjne , biura projektowe, do prac teoretycznych, opracowania "
             "danych i innye pomieszczenia o podobnym przeznaczeniu")},
    };
    return rows;
}

const QList<LimityHalasUc>& TabelaLimitowHalasUc() {
    static const QList<LimityHalasUc> rows = {{0, 3, 135, 115, 130, 110}};
    return rows;
}

QString OpisPomieszczeniaHalasUc(int TypPom) {
    for (const PomieszczenieHalasUc& row : PomieszczeniaHalasUc())
        if (row.TypPom == TypPom) return row.Opis;
    brakPomieszczenia();
}

DaneHalasUc NowyHalasUc(const QDate& DataSesji, int TypPom) {
    DaneHalasUc d;
    d.Wersja = WersjaKarty(RodzajHalasu::HalasUc, DataSesji);
    UaktLimityHalasUc(d, TypPom);
    return d;
}

void UaktLimityHalasUc(DaneHalasUc& Dane, int TypPom) {
    // The room type is stored before any lookup, so it changes even when no room row or version
    // row matches.
    Dane.TypPom = TypPom;
    for (const PomieszczenieHalasUc& row : PomieszczeniaHalasUc())
        if (row.TypPom == TypPom) Dane.DopPoz = row.DopPoz;
    // Only the limits below depend on the version. DopPoz has already been set from the room, for
    // example 65 for type 1, even if this lookup fails.
    const LimityHalasUc* row = wierszWersji(TabelaLimitowHalasUc(), Dane.Wersja);
    if (!row) return;
    Dane.DopSzcz = row->DopSzcz;
    Dane.DopMaks = row->DopMaks;
    Dane.DopSzczKM = row->DopSzczKM;
    Dane.DopMaksKM = row->DopMaksKM;
}

// ---------------------------------------------------------------------------------------
// Octave bands

const std::array<float, kPasmaOktawowe>& CzestotliwosciOktaw() {
    static const std::array<float, kPasmaOktawowe> f = {4, 8, 16, 31.5f};
    return f;
}

const std::array<float, kPasmaOktawowe>& DopMaksOktaw() {
    // Indexed in parallel with CzestotliwosciOktaw, so the 132 belongs to the 31.5 band.
    static const std::array<float, kPasmaOktawowe> dop = {137, 137, 137, 132};
    return dop;
}

// ---------------------------------------------------------------------------------------
// Harmful infrasound

const QList<LimityHalasInfraFiz>& TabelaLimitowHalasInfraFiz() {
    static const QList<LimityHalasInfraFiz> rows = {
        {0, 3, {110, 110, 110, 105}, {85, 85, 85, 80}, 102, 86, 145, 135},
    };
    return rows;
}

DaneHalasInfraFiz NowyHalasInfraFiz(const QDate& DataSesji) {
    DaneHalasInfraFiz d;
    d.Wersja = WersjaKarty(RodzajHalasu::HalasInfraFiz, DataSesji);
    UaktLimityHalasInfraFiz(d);
    return d;
}

void UaktLimityHalasInfraFiz(DaneHalasInfraFiz& Dane) {
    const LimityHalasInfraFiz* row = wierszWersji(TabelaLimitowHalasInfraFiz(), Dane.Wersja);
    if (!row) return;
    // The maximum limits come from the shared octave table rather than the row, but a version
    // without a row has already returned, so they are not set in that case either.
    for (int i = 0; i < kPasmaOktawowe; ++i) {
        Dane.Pasma[i].DopPoz = row->DopPoz[i];
        Dane.Pasma[i].DopPozKM = row->DopPozKM[i];
        Dane.Pasma[i].DopMaks = DopMaksOktaw()[i];
    }
    Dane.DopRPozG = row->DopRPozG;
    Dane.DopRPGKM = row->DopRPGKM;
    Dane.DopSzcz = row->DopSzcz;
    Dane.DopSzczKM = row->DopSzczKM;
}

// ---------------------------------------------------------------------------------------
// Onerous infrasound

const QList<PasmaInfraUcPomieszczenia>& TabelaPasmInfraUc() {
    // Both rows hold for version 1 only, so a lookup with version 0 or 2 finds no band limits.
    static const QList<PasmaInfraUcPomieszczenia> rows = {
        {1,
         1,
         0,
         {90, 90, 90, 85},
         QStringLiteral(
             "Kabiny dyspozytorskie, obserwacyjne, zdalnego sterowania , pomieszczenia do wykonywania "
             "prac precyzyjnych i  inne pomieszczeniach o podobnym przeznaczeniu")},
        {1,
         1,
         1,
         {85, 85, 85, 80},
         QStringLiteral(
             "Pomieszczenia,administracyjne , biura projektowe, do prac teoretycznych, opracowania "
             "danych i inne pomieszczenia o podobnym przeznaczeniu")},
    };
    return rows;
}

const QList<LimityGInfraUc>& TabelaLimitowGInfraUc() {
    static const QList<LimityGInfraUc> rows = {{2, 2, 102, 86, 86}};
    return rows;
}

QString OpisPomieszczeniaInfraUc(int TypPom) {
    // The version range is ignored: a description is found by room type alone, and the first row
    // of that type supplies it.
    for (const PasmaInfraUcPomieszczenia& row : TabelaPasmInfraUc())
        if (row.TypPom == TypPom) return row.Opis;
    brakPomieszczenia();
}

namespace {

// The room's band limits and the G limits of the rows valid in version wersja.
void ustawLimityInfraUc(DaneHalasInfraUc& d, int wersja) {
    // The two lookups are independent. With the present tables version 1 fills only the bands,
    // version 2 only the G limits, and 0 neither. Limits of the other method are not cleared, so
    // they survive a change of version.
    for (const PasmaInfraUcPomieszczenia& row : TabelaPasmInfraUc())
        if (row.TypPom == d.RodzPomieszcz && wersja >= row.OdWersji && wersja <= row.DoWersji)
            for (int i = 0; i < kPasmaOktawowe; ++i)
                d.Pasma[i].DopPoz = row.DopPoz[i];
    if (const LimityGInfraUc* row = wierszWersji(TabelaLimitowGInfraUc(), wersja)) {
        d.DopRPozG8h = row->DopRPozG8h;
        d.DopRPozG8hKM = row->DopRPozG8hKM;
        d.DopRPozGTe = row->DopRPozGTe;
    }
}

void ustawMaksInfraUc(DaneHalasInfraUc& d) {
    for (int i = 0; i < kPasmaOktawowe; ++i)
        d.Pasma[i].DopMaks = DopMaksOktaw()[i];
}

} // namespace

DaneHalasInfraUc NowyHalasInfraUc(const QDate& DataSesji, int TypPom) {
    DaneHalasInfraUc d;
    // Must precede ustawLimityInfraUc, which picks the band row by this field; left at 0, room
    // type 1 would get 90 instead of 85 in the first band.
    d.RodzPomieszcz = TypPom;
    d.Wersja = WersjaKarty(RodzajHalasu::HalasInfraUc, DataSesji);
    ustawLimityInfraUc(d, d.Wersja);
    ustawMaksInfraUc(d);
    return d;
}

void UaktLimityHalasInfraUc(DaneHalasInfraUc& Dane) {
    if (Dane.Wersja == 0 || Dane.Wersja == 1) {
        // Version 0 has no band row of its own, so the lookup is made with 1 while Dane.Wersja
        // stays 0. NowyHalasInfraUc passes the real version instead, so a new version 0
        // measurement has band limits of 0 until this function runs on it.
        ustawLimityInfraUc(Dane, 1);
        ustawMaksInfraUc(Dane);
    } else {
        // The maximum limits are not touched on this path; a measurement made by NowyHalasInfraUc
        // already has them.
        ustawLimityInfraUc(Dane, Dane.Wersja);
    }
}

bool InfraUcOceniana(int Wersja) {
    return Wersja == 1 || Wersja == 2;
}

QString KomunikatInfraUcBezMetody() {
    return QStringLiteral(
        "Hałas infradźwiękowy z datą pomiaru od 2001-07-23 do 2009-07-16 nie jest oceniany "
        "jako czynnik uciążliwy.\r\nZmień datę pomiaru albo usuń czynnik z sesji pomiarowej.");
}

// ---------------------------------------------------------------------------------------
// Ultrasound

const std::array<float, kPasmaTercjowe>& CzestotliwosciTercji() {
    static const std::array<float, kPasmaTercjowe> f = {10, 12.5f, 16, 20, 25, 31.5f, 40, 50, 63, 80, 100};
    return f;
}

// Suffixes drop the fraction, so 12.5 gives "12" and 31.5 gives "31"; they cannot be derived by
// rounding. An index outside 0 to 10 gives a null string.
QString SufiksTercji(int Pasmo) {
    static const char16_t* const sufiksy[kPasmaTercjowe] = {u"10", u"12", u"16", u"20", u"25", u"31",
                                                            u"40", u"50", u"63", u"80", u"100"};
    return Pasmo >= 0 && Pasmo < kPasmaTercjowe ? QString::fromUtf16(sufiksy[Pasmo]) : QString();
}

const QList<LimityTercji>& TabelaLimitowTercji() {
    // Each frequency range appears twice, for versions 0 to 3 and for version 4. The pairs differ
    // only in DopPozK, for example 77 against 75 in the 10 to 16 range.
    static const QList<LimityTercji> rows = {
        {0, 3, 10, 16, 80, 75, 77, 100, 95},        {4, 4, 10, 16, 80, 75, 75, 100, 95},
        {0, 3, 20, 20, 90, 85, 87, 110, 105},       {4, 4, 20, 20, 90, 85, 85, 110, 105},
        {0, 3, 25, 25, 105, 100, 102, 125, 120},    {4, 4, 25, 25, 105, 100, 100, 125, 120},
        {0, 3, 31.5, 100, 110, 105, 107, 130, 125}, {4, 4, 31.5, 100, 110, 105, 105, 130, 125},
    };
    return rows;
}

DaneHalasUltra NowyHalasUltra(const QDate& DataSesji) {
    DaneHalasUltra d;
    for (int i = 0; i < kPasmaTercjowe; ++i)
        d.Pasma[i].Czest = CzestotliwosciTercji()[i];
    d.Wersja = WersjaKarty(RodzajHalasu::HalasUltraFiz, DataSesji);
    UaktLimityHalasUltra(d);
    return d;
}

void UaktLimityHalasUltra(DaneHalasUltra& Dane) {
    for (int i = 0; i < kPasmaTercjowe; ++i) {
        const float czest = CzestotliwosciTercji()[i];
        for (const LimityTercji& row : TabelaLimitowTercji()) {
            if (Dane.Wersja < row.OdWersji || Dane.Wersja > row.DoWersji) continue;
            // Comparing floats at the range ends is exact because 12.5 and 31.5 have exact binary
            // forms. In version 4 the 12.5 band falls in 10 to 16 and gets DopPoz 80, while 63
            // falls in 31.5 to 100 and gets 110. One row matches per band and version, so the
            // missing break changes nothing.
            if (czest < row.OdCzest || czest > row.DoCzest) continue;
            PasmoTercjowe& p = Dane.Pasma[i];
            p.DopPoz = row.DopPoz;
            p.DopPozM = row.DopPozM;
            p.DopPozK = row.DopPozK;
            p.DopMaks = row.DopMaks;
            p.DopMaksK = row.DopMaksK;
        }
    }
}

// Works by undoing: Odczytane arrives fully read, and values that do not belong to Wersja are
// overwritten from Przed. The Wersja argument decides, not Odczytane.Wersja. Fields not named
// here, such as Czest, LeqNP and LMaksNP, stay as read.
void ZostawPasmaWersji(DaneHalasUltra& Odczytane, const DaneHalasUltra& Przed, int Wersja) {
    const bool Pierwsza = Wersja == 1;
    const bool Pozniejsza = Wersja >= 2 && Wersja <= 4;
    for (int i = 0; i < kPasmaTercjowe; ++i) {
        PasmoTercjowe& o = Odczytane.Pasma[i];
        const PasmoTercjowe& p = Przed.Pasma[i];
        if (!Pierwsza) {
            o.ZmPoz = p.ZmPoz;
            o.DopPoz = p.DopPoz;
            o.DopPozM = p.DopPozM;
            o.DopPozK = p.DopPozK;
            o.ZmMaks = p.ZmMaks;
            o.DopMaks = p.DopMaks;
        }
        // In versions 2 to 4 bands 0 to 6 keep the Leq and LMaks just read, and bands 7 to 10 get
        // the old ones back. In version 1, and in versions outside 1 to 4, all eleven are
        // restored.
        if (!Pozniejsza || i >= kPasmaTercjowe2) {
            o.Leq = p.Leq;
            o.LMaks = p.LMaks;
        }
        o.DopMaksK = p.DopMaksK;
    }
}

} // namespace kelm::noise
