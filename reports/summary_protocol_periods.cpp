/*
 * Holds the table of summary protocols and splits a requested span of days where a factor's
 * measuring method changed. A row has either one report member for any date, or several members
 * and the dates that separate them. PodzielOkres finds the period of each end of the span and
 * returns either a refusal or one run per period, with a message when there are several runs. A
 * run that is followed by another ends on the day before the next one starts, so no day is counted
 * twice or lost.
 */
#include "reports/summary_protocol_periods.h"

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

QString data(const QDate& d) {
    return d.toString(u"yyyy-MM-dd"_s);
}

// Od and Do are an id range here, not days as in PodzielOkres. The empty list of dates is what
// later yields a single run.
WierszZestawienia staly(int Tag, const QString& Pole, const QString& Tytul, const QString& Czlonek, int Od,
                        int Do) {
    return {Tag, Pole, Tytul, {Czlonek}, {}, Od, Do};
}

// Czlonkowie needs one entry more than Daty, because n dates separate n + 1 periods and przebiegi
// picks the member by period. Kolejny selects the numbered wording of the message.
WierszZestawienia okresy(int Tag, const QString& Pole, const QString& Tytul, QStringList Czlonkowie,
                         QList<QDate> Daty, int Id, bool Kolejny = false) {
    return {Tag, Pole, Tytul, std::move(Czlonkowie), std::move(Daty), Id, Id, false, Kolejny};
}

// These rows carry no field, title or id range, and the flag true sets them apart. Values are
// positional, so they must follow the member order of WierszZestawienia.
WierszZestawienia wlasny(int Tag, const QString& Czlonek) {
    return {Tag, QString(), QString(), {Czlonek}, {}, 0, 0, true};
}

// Each date is the first day of the new method. Several rows share each constant, so changing one
// moves the split in all of them.
const QDate k2001(2001, 7, 23), k2003(2003, 6, 19), k2004(2004, 11, 9), k2009(2009, 7, 17), k2017(2017, 5, 1);

// The information of a split into two runs at D.
QString komunikatDwoch(const QDate& D) {
    // D itself belongs to the second run: for 2009-07-17 the first ends on 2009-07-16.
    return u"Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona dwa "
           u"zestawienia.\n\r1 - dla przedziału czasowego do "_s +
           data(D.addDays(-1)) + u"\n\r2 - dla przedziału czasowego od "_s + data(D);
}

// The period (0..n) of a day among the regulation dates.
int okres(const QList<QDate>& Daty, const QDate& d) {
    // Counts the dates already reached, so Daty must be ascending. With 2001-07-23 and 2017-05-01,
    // the day 2001-07-22 gives 0, 2001-07-23 gives 1 and 2017-05-01 gives 2.
    int i = 0;
    while (i < Daty.size() && d >= Daty[i])
        ++i;
    return i;
}

// The line of period i in the information of several runs.
QString liniaOkresu(const QList<QDate>& Daty, int i) {
    // The first and last periods are open on one side. They are handled before the general case,
    // which would read a date outside the list for them.
    if (i == 0) return u" - dla przedziału czasowego do "_s + data(Daty[0].addDays(-1));
    if (i == Daty.size()) return u" - dla przedziału czasowego od "_s + data(Daty[i - 1]);
    return u" - dla przedziału czasowego od "_s + data(Daty[i - 1]) + u" do "_s + data(Daty[i].addDays(-1));
}

// Runs of the periods Q..P, each over its part of [Od, Do].
QList<PrzebiegZestawienia> przebiegi(const WierszZestawienia& W, int Q, int P, const QDate& Od,
                                     const QDate& Do) {
    // Only the outer ends come from the user. For tag 12 from 2000-01-01 to 2018-01-01 the runs
    // are 2000-01-01 to 2001-07-22, 2001-07-23 to 2017-04-30 and 2017-05-01 to 2018-01-01.
    QList<PrzebiegZestawienia> l;
    for (int i = Q; i <= P; ++i) {
        const QDate Poczatek = i == Q ? Od : W.Daty[i - 1];
        const QDate Koniec = i == P ? Do : W.Daty[i].addDays(-1);
        l.append({W.Czlonkowie[i], Poczatek, Koniec});
    }
    return l;
}

} // namespace

QString OdmowaDat() {
    return u"Źle wybrane daty - program nie wykona zestawienia."_s;
}

// Tags are identifiers, not positions: 30 is absent, so tag 31 stands at index 30. Tags 24 to 28
// name the same member and can be told apart only by the tag.
const QList<WierszZestawienia>& TabelaZestawien() {
    static const QList<WierszZestawienia> t{
        staly(0, u"cbPyl"_s, u"Pyły"_s, u"TfrmRepZbPyly"_s, 25010, 25440),
        staly(1, u"cbPsychPsychospol"_s, u"Obciążenie psychiczne"_s, u"TfrmRepZbPsych"_s, 20001, 20001),
        staly(2, u"cbChemCzynn"_s, u"Chemiczne (NDS,NDSCh, NDSP)"_s, u"TfrmRepZbChem"_s, 1, 1999),
        staly(3, u"cbMech"_s, u"Mechaniczne"_s, u"TfrmRepZbMech"_s, 2000, 2200),
        staly(4, u"cbBiol"_s, u"Biologiczne"_s, u"TfrmRepZbBiol"_s, 3000, 3998),
        staly(5, u"cbWybuch"_s, u"Zagrożenia wybuchem i pożarem"_s, u"TfrmRepZbWybuch"_s, 4000, 4000),
        staly(6, u"cbEM0_300"_s, u"Pole elektromagnetyczne (0 Hz - 300 GHz)"_s, u"TfrmRepZbPole0_300G"_s,
              40010, 40010),
        staly(7, u"cbPradNis"_s, u"Prąd elektryczny niskiego napięcia"_s, u"TfrmRepZbPradNis"_s, 5001, 5001),
        staly(8, u"cbPradWys"_s, u"Prąd elektryczny wysokiego napięcia"_s, u"TfrmRepZbPradWys"_s, 5002, 5002),
        staly(9, u"cbSpec"_s, u"Specjalne"_s, u"TfrmRepZbPolicja"_s, 5100, 5500),
        okresy(10, u"cbHalasFiz"_s, u"Hałas - czynnik fizyczny"_s, {u"TfrmRepZbHalF"_s, u"TfrmRepZbHal2F"_s},
               {k2001}, 30001),
        okresy(11, u"cbHalasInfraFiz"_s, u"Hałas infradźwiękowy - czynnik fizyczny"_s,
               {u"TfrmRepZbHalInfraFiz"_s, u"TfrmRepZbHalInfra2F"_s}, {k2001}, 30002),
        okresy(12, u"cbHalasUltra"_s, u"Hałas ultradźwiękowy"_s,
               {u"TfrmZbPomHalUltra"_s, u"TfrmZbPomHalUltra2"_s, u"TfrmZbPomHalUltra3"_s}, {k2001, k2017},
               30003, true),
        staly(13, u"cbHalasUc"_s, u"Hałas - czynnik uciążliwy"_s, u"TfrmRepZbHalU"_s, 30004, 30004),
        okresy(14, u"cbHalasInfraUc"_s, u"Hałas infradźwiękowy - czynnik uciążliwy"_s,
               {u"TfrmRepZbHalInfraU"_s, u"TfrmRepZbHalInfraUc2"_s}, {k2009}, 30005),
        staly(15, u"cbMonotypia"_s, u"Monotypia"_s, u"TfrmRepZbMonot"_s, 30007, 30007),
        staly(16, u"cbStatyczne"_s, u"Obciążenie statyczne"_s, u"TfrmRepZbObcS"_s, 30006, 30006),
        staly(17, u"cbPromWidz"_s, u"Promieniowanie - widzialne"_s, u"TfrmRepZbPromW"_s, 50008, 50008),
        wlasny(18, u"TfrmRepZbRiskScore"_s),
        wlasny(19, u"TfrmRepZbCz5Krok"_s),
        wlasny(20, u"TfrmRepZbCzNDS"_s),
        wlasny(21, u"TfrmRepZbCzKryt"_s),
        staly(22, u"cbChemHCAs"_s, u"Zagrożenie wybuchem i pożarem (HCAs)"_s, u"TfrmRepZbHCAs"_s, 98, 98),
        staly(23, u"cbPromJon"_s, u"Promieniowanie - jonizujące"_s, u"TfrmRepZbPromJon"_s, 50010, 50010),
        wlasny(24, u"TfrmRepZbIqPiTi"_s),
        wlasny(25, u"TfrmRepZbIqPiTi"_s),
        wlasny(26, u"TfrmRepZbIqPiTi"_s),
        wlasny(27, u"TfrmRepZbIqPiTi"_s),
        wlasny(28, u"TfrmRepZbIqPiTi"_s),
        wlasny(29, u"TfrmRepZbFR"_s),
        staly(31, u"cbEMMagnetoStat"_s, u"Pole elektromagnetyczne - magnetostatyczne"_s, u"TfrmRepZbMag"_s,
              40001, 40001),
        staly(32, u"cbEM50Hz"_s, u"Pole elektromagnetyczne - 50 Hz"_s, u"TfrmRepZbPole50Hz"_s, 40002, 40002),
        staly(33, u"cbEM1_100KHz"_s, u"Pole elektromagnetyczne : 1 - 100 KHz"_s, u"TfrmRepZbPole100KHz"_s,
              40003, 40003),
        staly(34, u"cbEM01_10MHz"_s, u"Pole elektromagnetyczne : 0.1 - 10 MHz"_s, u"TfrmRepZbPole10Mhz"_s,
              40004, 40004),
        staly(35, u"cbEM10_300Mhz"_s, u"Pole elektromagnetyczne : 10 - 300 MHz"_s, u"TfrmRepZbPole300MHz"_s,
              40005, 40005),
        staly(36, u"cbEM03_300GHz"_s, u"Pole elektromagnetyczne : 0.3 - 300 GHz"_s, u"TfrmRepZbPole300GHz"_s,
              40006, 40006),
        okresy(37, u"cbDrgKoncz"_s, u"Drgania miejscowe"_s, {u"TfrmRepZbDrgKon"_s, u"TfrmRepZbDrgKon01"_s},
               {k2001}, 10100),
        okresy(38, u"cbDrgOgolne"_s, u"Drgania ogólne"_s,
               {u"TfrmRepZbDrgOg"_s, u"TfrmRepZbDrgOg01"_s, u"TfrmRepZbDrgOg02"_s},
               {k2001, QDate(2005, 11, 12)}, 10200),
        okresy(39, u"cbOswNatezenie"_s, u"Oświetlenie - natężenie"_s,
               {u"TfrmRepZbOswN"_s, u"TfrmRepZbOswN_01"_s}, {k2004}, 10300),
        okresy(40, u"cbOswOlsnienie"_s, u"Oświetlenie - olśnienie"_s,
               {u"TfrmRepZbOswO"_s, u"TfrmRepZbOswO_1"_s}, {k2004}, 10400),
        okresy(41, u"cbOswRownomiernosc"_s, u"Oświetlenie - równomierność "_s,
               {u"TfrmRepZbOswR"_s, u"TfrmRepZbOswR_1"_s}, {k2004}, 10500),
        okresy(42, u"cbOswTetnienie"_s, u"Oświetlenie - tętnienie"_s,
               {u"TfrmRepZbOswT"_s, u"TfrmRepZbOswT2"_s}, {k2004}, 10600),
        staly(43, u"cbOswBarwy"_s, u"Oświetlenie - rozróżnianie barw"_s, u"TfrmRepZbOswB"_s, 10700, 10700),
        staly(44, u"cbMKLimGrc"_s, u"Mikroklimat gorący"_s, u"TfrmRepZbMikG"_s, 50001, 50001),
        okresy(45, u"cbMKlimZimny"_s, u"Mikroklimat zimny"_s,
               {u"TfrmRepZbMikZ"_s, u"TfrmRepZbMikZ2"_s, u"TfrmRepZbMikZ3"_s}, {k2009, QDate(2012, 1, 5)},
               50002),
        okresy(46, u"cbPromPodczerw"_s, u"Promieniowanie - podczerwone"_s,
               {u"TfrmRepZbPromP"_s, u"TfrmRepZbPromP_01"_s}, {k2003}, 50004),
        okresy(47, u"cbPromNadfiol"_s, u"Promieniowanie - nadfioletowe"_s,
               {u"TfrmRepZbPromN"_s, u"TfrmRepZbPromN_01"_s}, {k2003}, 50005),
        okresy(48, u"cbPromLaser"_s, u"Promieniowanie laserowe"_s,
               {u"TfrmRepZmPromL"_s, u"TfrmRepZmPromL2"_s}, {QDate(2010, 8, 21)}, 50006),
        okresy(49, u"cbWyslFiz"_s, u"Wysiłek fizyczny"_s, {u"TfrmRepZbWysFiz"_s, u"TfrmRepZbWysFiz1"_s},
               {k2017}, 50003),
        staly(50, u"cbMKlimUmiar"_s, u"Mikroklimat umiarkowany"_s, u"TfrmRepZbMikU"_s, 50007, 50007),
        staly(1000, u"cbChemBezNDS"_s, u"Chemiczne bez wartości dopuszczalnych"_s, u"TfrmRepZbChemBezNDS"_s,
              1, 1999),
    };
    return t;
}

// The pointer refers to the static table and stays valid after the call. A tag without a row, such
// as 30, gives nullptr.
const WierszZestawienia* WierszTagu(int Tag) {
    for (const WierszZestawienia& w : TabelaZestawien())
        if (w.Tag == Tag) return &w;
    return nullptr;
}

PodzialOkresu PodzielOkres(const WierszZestawienia& W, const QDate& Od, const QDate& Do) {
    PodzialOkresu p;
    if (W.Daty.isEmpty()) {
        p.Przebiegi.append({W.Czlonkowie.value(0), Od, Do});
        return p;
    }
    // A start in a later period than the end means reversed dates, so the result holds the refusal
    // and no runs.
    const int Q = okres(W.Daty, Od), P = okres(W.Daty, Do);
    if (Q > P) {
        p.Odmowa = OdmowaDat();
        return p;
    }
    p.Przebiegi = przebiegi(W, Q, P, Od, Do);
    // A span inside one period is a single run and needs no message.
    if (Q == P) return p;
    // Daty[Q] is the one border crossed when P = Q + 1. Rows with two dates but no PodzialKolejny,
    // such as tags 38 and 45, use the list below even for two runs.
    if (P - Q == 1 && (W.Daty.size() == 1 || W.PodzialKolejny)) {
        p.Komunikat = komunikatDwoch(W.Daty[Q]);
    } else if (W.PodzialKolejny) {
        // Reads Daty[0] and Daty[1] directly, so it fits a row with exactly two dates, both
        // crossed; in the table that is tag 12.
        p.Komunikat = u"Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program "
                      u"wykona trzy "
                      u"zestawienia.\n\r1 - dla przedziału czasowego do "_s +
                      data(W.Daty[0].addDays(-1)) + u"\n\r2 - dla przedziału czasowego od "_s +
                      data(W.Daty[0]) + u" do "_s + data(W.Daty[1].addDays(-1)) +
                      u"\n\r3 - dla przedziału czasowego od "_s + data(W.Daty[1]);
    } else {
        p.Komunikat =
            u" Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona "
            u"następujące zestawienia:\n\r"_s;
        // Walks the same periods in the same order as przebiegi, so the message lines match the
        // runs.
        for (int i = Q; i <= P; ++i)
            p.Komunikat += liniaOkresu(W.Daty, i) + u"\n\r"_s;
    }
    return p;
}

} // namespace kelm::reports
