// Biological agents: parameters by date, fixed ratings, the rating rule, texts and the chooser's
// listing condition.

#include "factors/climate_load/rules/biological.h"

#include "core/utils.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

// Counted in QChars, not bytes, so Polish letters take one place each; left() gives a shorter name
// back whole.
constexpr int kDlugoscTytulu = 50;

// The letters of the text lines after a): b), then c).
class Litery {
public:
    // Hands out the current letter and then moves on, so a skipped line uses up no letter and the
    // next one printed still gets b).
    QString nastepna() { return QString(QChar(m_litera++)); }

private:
    char16_t m_litera = u'b';
};

} // namespace

// ---------------------------------------------------------------------------------------
// Agents and their parameters

bool ParametryBiolWazneWDniu(const ParametryBiol& P, const QDate& Data) {
    // An invalid QDate compares as earlier than a valid one, so without this guard a missing
    // DataWpr would pass as "valid since always".
    if (!Data.isValid() || !P.DataWpr.isValid() || !P.DataObow.isValid()) return false;
    // The half-open range lets one row end and its successor begin on the same date: on that day
    // the old row fails and the new one matches.
    return P.DataWpr <= Data && P.DataObow > Data;
}

std::optional<ParametryBiol> ParametryBiolWDniu(const QList<ParametryBiol>& Wiersze, int IdCzBiol,
                                                const QDate& Data) {
    // The first match wins, so if rows of one agent overlap, their order in Wiersze decides.
    for (const ParametryBiol& p : Wiersze)
        if (p.IdCzBiol == IdCzBiol && ParametryBiolWazneWDniu(p, Data)) return p;
    return std::nullopt;
}

QString WarunekWaznosciParametrowBiol(const QString& Parametr) {
    // The database counterpart of ParametryBiolWazneWDniu; the two must keep the same bounds. The
    // placeholder occurs twice under one name, and the outer parentheses let the condition be
    // joined with others by AND or OR.
    return u"((DataWpr <= :"_s + Parametr + u") AND (DataObow > :"_s + Parametr + u"))"_s;
}

// ---------------------------------------------------------------------------------------
// Ratings

std::span<const OcenaStalaBiol> TabelaOcenStalychBiol() {
    // Static storage keeps the returned span valid after the call.
    static const OcenaStalaBiol rows[] = {
        {3000, {30, 30, 40, 40}}, {3001, {20, 20, 40, 40}}, {3002, {30, 30, 40, 40}},
        {3003, {10, 10, 10, 10}}, {3004, {10, 10, 10, 10}}, {3005, {30, 30, 30, 40}},
        {3006, {20, 20, 20, 20}}, {3007, {30, 30, 30, 40}}, {3008, {30, 30, 40, 40}},
        {3009, {20, 20, 20, 20}}, {3010, {20, 20, 40, 40}}, {3011, {20, 20, 20, 20}},
        {3012, {20, 20, 20, 40}}, {3013, {10, 10, 10, 10}}, {3014, {10, 10, 10, 10}},
        {3015, {10, 10, 10, 10}}, {3016, {10, 10, 10, 10}}, {3017, {10, 10, 10, 10}},
        {3018, {10, 10, 10, 10}}, {3019, {10, 10, 10, 10}},
    };
    return rows;
}

std::optional<OcenyGrup> OcenWgIdCzynn(int IdCzynn) {
    for (const OcenaStalaBiol& o : TabelaOcenStalychBiol())
        if (o.IdCzynn == IdCzynn) return o.Oceny;
    return std::nullopt;
}

bool PracaWzbronionaDotyczy(int LiczbaKobietWCiazy, int LiczbaMlodocianych, int LiczbaMlodocianychKobiet) {
    return LiczbaKobietWCiazy > 0 || LiczbaMlodocianych > 0 || LiczbaMlodocianychKobiet > 0;
}

OcenyGrup OcenyBiol(int GrZagr, bool PracaWzbroniona, bool Dotyczy) {
    // The starting value also covers group 0, which NowyPomiarBiol leaves when the agent has no
    // valid parameter row.
    int r = core::prMale;
    if (GrZagr == 2) r = core::prSrednie;
    if (GrZagr == 3 || GrZagr == 4) r = core::prDuze;
    // Both conditions are needed, and the forbidden-work rating then replaces the group's rating
    // instead of adding to it. Group 3 with both true gives {prDuze, prDuze, prPracaWzbroniona,
    // prPracaWzbroniona}; with either false all four are prDuze.
    const int s = PracaWzbroniona && Dotyczy ? int(core::prPracaWzbroniona) : r;
    return {r, r, s, s};
}

int GrupaPoZmianieObnizenia(int GrZagr, bool Zaznaczony) {
    // Works on the group currently applied, so a check followed by an uncheck cancels out: 3
    // becomes 2, then 3 again. The result is not limited to 1..4; the caller has to pass a group
    // that can be lowered.
    return Zaznaczony ? GrZagr - 1 : GrZagr + 1;
}

// ---------------------------------------------------------------------------------------
// Measurement and panel

PomiarBiol NowyPomiarBiol(int IdCzynn, const std::optional<ParametryBiol>& Parametry) {
    PomiarBiol p;
    p.IdCzynn = IdCzynn;
    // Without a parameter row the defaults stay, and UszczGrZagr 0 then also keeps the lowering
    // line out of both texts.
    if (Parametry) {
        p.GrZagr = Parametry->GrZagr;
        p.UszczGrZagr = Parametry->UszczGrZagr;
    }
    return p;
}

int KodPracyWzbronionej(bool Widoczny, bool Zaznaczony) {
    // Visibility is tested first, so a tick left in a hidden box does not count.
    if (!Widoczny) return 0;
    return Zaznaczony ? 2 : 1;
}

QString TytulPaneluBiol(const QString& Nazwa) {
    return Nazwa.left(kDlugoscTytulu);
}

QString NazwaParamBiol(const PomiarBiol& P) {
    if (CzynnikBiolZOcenaStala(P.IdCzynn)) return {};
    QString t = u"a) grupa zagrożenia"_s;
    // The names here and the values in WynikPomBiol are separate texts matched by letter. Both
    // must add their lines in the same order and under matching conditions, or b) in one would
    // describe something else than b) in the other.
    Litery l;
    if (P.UszczGrZagr == 1)
        t += u"\r\n"_s + l.nastepna() + u") pracownik nie wykonuje czynności manualnych"_s;
    if (P.PrWzbrKcMl != 0)
        t += u"\r\n"_s + l.nastepna() +
             u") prace wzbronione wykonywane przez młodocianych i kobiety w ciąży"_s;
    return t;
}

QString WynikPomBiol(const PomiarBiol& P) {
    if (CzynnikBiolZOcenaStala(P.IdCzynn)) return {};
    // GrZagr already includes any lowering. With GrZagr 2, UszczGrZagr 1, OgrZagr 1 and PrWzbrKcMl
    // 1 the text is "a) 2", "b) Tak", "c) Nie".
    QString t = u"a) "_s + QString::number(P.GrZagr);
    Litery l;
    if (P.UszczGrZagr == 1) t += u"\r\n"_s + l.nastepna() + (P.OgrZagr == 1 ? u") Tak"_s : u") Nie"_s);
    // At most one of these two conditions holds, so one letter is used, as in NazwaParamBiol; code
    // 0 adds no line in either text.
    if (P.PrWzbrKcMl == 2) t += u"\r\n"_s + l.nastepna() + u") Tak"_s;
    if (P.PrWzbrKcMl == 1) t += u"\r\n"_s + l.nastepna() + u") Nie"_s;
    return t;
}

// ---------------------------------------------------------------------------------------
// Agent chooser

std::span<const RodzajCzynnikaBiolOpis> RodzajeCzynnikowBiol() {
    // The row order fixes the order of numbers in the listing condition: fungi (4) come before
    // parasites (3).
    static const RodzajCzynnikaBiolOpis rows[] = {
        {rbBakterie, u"cbBakterie"_s, u"Bakterie"_s},    {rbWirusy, u"cbWirusy"_s, u"Wirusy"_s},
        {rbGrzyby, u"cbGrzyby"_s, u"Grzyby"_s},          {rbPasozyty, u"cbPasozyty"_s, u"Pasożyty"_s},
        {rbPozostale, u"cbPozostale"_s, u"Pozostałe"_s},
    };
    return rows;
}

QDate DataFiltraRodzajowBiol() {
    return QDate(2005, 5, 26);
}

bool FiltrRodzajowBiolWidoczny(const QDate& DataOdniesienia) {
    // A null reference date compares as earlier, so the filter stays hidden for it.
    return DataOdniesienia >= DataFiltraRodzajowBiol();
}

QString WarunekRodzajowBiol(const QList<int>& Rodzaje, bool Predefiniowane) {
    QString w = u"( TypCzynnika IN ( -1,"_s;
    bool jakis = false;
    // Walking the table instead of Rodzaje drops duplicates and unknown kinds, and only numbers
    // from the table reach the SQL text. Kinds {4, 1} with Predefiniowane give "( TypCzynnika IN (
    // -1,1,4,-2) AND Typ = 1 )".
    for (const RodzajCzynnikaBiolOpis& r : RodzajeCzynnikowBiol())
        if (Rodzaje.contains(r.Typ)) {
            w += QString::number(r.Typ) + u',';
            jakis = true;
        }
    // The closing -2 absorbs the comma left after the last kind and, with -1, keeps the IN list
    // valid when no kind is chosen.
    w += u"-2)"_s;
    // With no kind chosen the IN list holds just -1 and -2, so AND would shut out predefined
    // agents of the five kinds; OR lets them in whatever their kind. The outer parentheses keep
    // that OR from spreading into the rest of the statement.
    if (Predefiniowane) w += jakis ? u" AND Typ = 1 "_s : u" OR Typ = 1 "_s;
    return w + u')';
}

} // namespace kelm::climate_load
