// The reference-data entries compiled into the tool, in the order they run.
//
// SAMPLE: this is a sample of the full set of limit values in force from 2018-08-21, not the
// set itself. It holds rows whose values are known here: two limit values of chemical agents,
// the agent 862 with a synonym and a method link, and the dusts 25220 (asbestos) and 25230
// (cement) with their limit values. A new database holds the same rows (db/reference). The full
// set replaces this list unchanged: one entry per statement, in its order; ending the limit
// values of other agents and dusts waits for it, since ending them without their successors
// would leave those agents without a limit in force.

#include "upgrade/upgrade_steps.h"

using namespace Qt::StringLiterals;

namespace kelm::upgrade {

namespace {

QVariantList dndsChem(int id, int idCzChem, double nds, double ndsCh, double ndsP, int typ,
                      const QString& cas, const QString& zwrotyR, const QString& katZagr, int stanSkup,
                      double tempWrz, const QString& zwrotyH, int typH) {
    return {id,      idCzChem, nds,      ndsCh,   ndsP,    typ, cas, DataZakonczenia(), DataOtwarta(),
            zwrotyR, katZagr,  stanSkup, tempWrz, zwrotyH, typH};
}

QVariantList czynnik(int id, const QString& nazwa, const QString& kod, const QString& klasa, int grupa,
                     const QString& grupaDostep) {
    return {id, nazwa, kod, klasa, grupa, grupaDostep, 0, QString()};
}

QVariantList ndsPylu(int idCzynn, double ndsCalk, double ndsResp, const QString& jednCalk,
                     const QString& jednResp, int typ, int oznaczenie) {
    return {idCzynn,       0.0,      QString(), ndsCalk, ndsResp,   DataZakonczenia(),
            DataOtwarta(), jednCalk, jednResp,  typ,     oznaczenie};
}

// The factor classes with measurement cards, each with its card-label row (label none: the
// printouts keep their own caption until the user writes one). A new database holds the same rows
// (db/reference); a row the user already has stays as it is.
QList<PozycjaAktualizacji> etykietyKart() {
    static const QStringList klasy{
        u"TCzynnikChem"_s, u"TCzynnikChemHCAs"_s, u"TCzynnikPyly"_s, u"TCzynnikBiol"_s,
        u"TCzynnikDrganiaK"_s, u"TCzynnikDrganiaO"_s, u"TCzynnikOswietlN"_s, u"TCzynnikOswietlO"_s,
        u"TCzynnikOswietlR"_s, u"TCzynnikOswietlT"_s, u"TCzynnikOswietlB"_s, u"TCzynnikHalasFiz"_s,
        u"TCzynnikHalasInfraFiz"_s, u"TCzynnikHalasUltraFiz"_s, u"TCzynnikHalasUc"_s,
        u"TCzynnikHalasInfraUc"_s, u"TCzynnikMKlimGrc"_s, u"TCzynnikMKlimUmiar"_s, u"TCzynnikMKlimZimny"_s,
        u"TCzynnikObcStat"_s, u"TCzynnikMonotypia"_s, u"TCzynnikWyslFiz"_s, u"TCzynnikPsych"_s,
        u"TCzynnikEMstat"_s, u"TCzynnikEM50"_s, u"TCzynnikEM100"_s, u"TCzynnikEM10M"_s, u"TCzynnikEM300M"_s,
        u"TCzynnikEM300G"_s, u"TCzynnikEM0_300G"_s, u"TCzynnikPromJon"_s, u"TCzynnikPromLaser"_s,
        u"TCzynnikPromNadfiol"_s, u"TCzynnikPromPodczerw"_s, u"TCzynnikPromWidz"_s, u"TCzynnikMech"_s,
        u"TCzynnikWybuch"_s, u"TCzynnikPradNis"_s, u"TCzynnikPradWys"_s, u"TCzynnikOper"_s,
        u"TCzynnikKryt"_s};
    QList<PozycjaAktualizacji> pozycje;
    for (const QString& klasa : klasy) pozycje.append({u"OCZYNETYKKP"_s, Operacja::WstawBrakujacy, {klasa, QVariant()}});
    return pozycje;
}

} // namespace

const QList<PozycjaAktualizacji>& PoleceniaAktualizacji() {
    static const QList<PozycjaAktualizacji> polecenia = QList<PozycjaAktualizacji>{
        // Limit values of chemical agents.
        {u"DNDSCHEM"_s, Operacja::Wstaw,
         dndsChem(3054, 343, 15, 50, -1, 8456, u"[ 107-21-1 ]"_s, QString(), QString(), 0, -1, u"H302"_s,
                  2048)},
        {u"DNDSCHEM"_s, Operacja::Wstaw,
         dndsChem(3075, 272, 62, 186, -1, 8, u"[ 79-24-3 ]"_s, u"R10|R20/22|"_s, u"B"_s, 1, 114,
                  u"H226,H332,H302"_s, 2064)},
        // A new chemical agent, its synonym and its measuring method.
        {u"DCZYNN"_s, Operacja::Wstaw,
         czynnik(862, u"Butano-2,3-dion (diacetyl)"_s, u"862"_s, u"TCzynnikChem"_s, 10, u"PChem"_s)},
        {u"DSYNCHEM"_s, Operacja::Wstaw, {862, u"Biacetyl"_s}},
        {u"DMETCZYN"_s, Operacja::Wstaw, {862, 722}},
        // Dusts of the 2018 list and their limit values.
        {u"DCZYNN"_s, Operacja::Wstaw,
         czynnik(25220,
                 u"Azbest (jeden lub więcej rodzajów azbestu wymienionych poniżej: aktynolit, antofilit, "
                 u"chryzotyl, amozyt, krokidolit, tremolit)"_s,
                 u"25220"_s, u"TCzynnikPyly"_s, 20, u"PPyly"_s)},
        {u"DCZYNN"_s, Operacja::Wstaw,
         czynnik(25230, u"Cement portlandzki"_s, u"25230"_s, u"TCzynnikPyly"_s, 20, u"PPyly"_s)},
        {u"DNDSPYLK"_s, Operacja::Wstaw, ndsPylu(25220, -1, 0.1, QString(), u"[włókna/cm3]"_s, 9, 0)},
        {u"DNDSPYLK"_s, Operacja::Wstaw, ndsPylu(25230, 6, 2, u"[mg/m3]"_s, u"[mg/m3]"_s, 4, 1)},
    } + etykietyKart();
    return polecenia;
}

} // namespace kelm::upgrade
