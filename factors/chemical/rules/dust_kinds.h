#pragma once
// The dust kinds as data: the twenty kinds of the lists in force before 2018-08-21 (their check
// box on the dust dialog, entry panel and prefix of its controls, measurement class, attribute
// radio buttons or silica range list, hidden limit fields) and the twenty-four kinds of the 2018
// list (check box and caption), plus the dates at which the dust rules change.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::chemical {

constexpr int kPierwszyPyl = 25010;
constexpr int kOstatniPylPrzed2018 = 25200;
constexpr int kOstatniPyl = 25440;

// How a kind of the older lists chooses its limit values.
enum class WyborPylu {
    Brak,    // plain kind (TPomCzynnikaPylyGen)
    Zakres,  // crystalline-silica range list (TPomCzynnikaPylyKrzem)
    Atrybut, // attribute radio buttons (TPomCzynnikaPylyAtryb)
};

// One attribute radio button with its hidden limit fields ("x..." names; empty: none).
struct AtrybutPylu {
    QString Nazwa; // component name, e.g. "rbBuk"
    QString Tekst; // caption (empty: the text stands in a label beside it)
    QString PoleCalk, PoleResp;
    QString WartCalk, WartResp; // initial texts of the hidden fields
};

struct RodzajPylu {
    int Id = 0;
    QString CheckBox, Tytul; // the dialog's check box and its caption
    QString Panel;           // group box on TkyForm
    QString Prefiks;         // prefix of the panel's edits (e.g. "eWgl")
    WyborPylu Wybor = WyborPylu::Brak;
    bool Resp = false;           // the panel has respirable edits
    QString ZawKrzem;            // silica-content edit; empty: the placeholder
    QString SumKrot;             // sum check box; empty: the placeholder (never summed)
    QString Lista;               // silica range list
    QStringList ZakresyProjektu; // the list's design-time texts
    QList<AtrybutPylu> Atrybuty; // the first is the default
    QString PoleCalk, PoleResp;  // hidden limit fields of a plain kind
    QString WartCalk, WartResp;
};

// The twenty kinds before 2018, in dialog order (25010 .. 25200).
const QList<RodzajPylu>& RodzajePylow();
// The kind of the identifier, nullptr for any other.
const RodzajPylu* ZnajdzRodzajPylu(int IdCzynn);
// The 2018 kinds: check box names and captions, in dialog order (25210 .. 25440 by 10).
struct RodzajPylu2018 {
    int Id = 0;
    QString CheckBox, Tytul;
};
const QList<RodzajPylu2018>& RodzajePylow2018();

// Whether the identifier is a dust kind, one of the twenty before 2018, one of the 2018 list.
bool CzyPyl(int IdCzynn);
bool CzyPylPrzed2018(int IdCzynn);
bool CzyPyl2018(int IdCzynn);

// Dates of the dust rules.
QDate DataPylowWlokna();   // 2003-06-19: the synthetic fibres become one kind (25200)
QDate DataPylow2018();     // 2018-08-21: the 2018 list
QDate DataListKrzem2018(); // 2018-08-20: silica range lists read on this date from then on
QDate DataAzbestu2001();   // 2001-07-23
QDate DataAzbestu2005();   // 2005-11-12
QDate DataFrakcji();       // 2014-09-24: inhalable / respirable wording
QDate DataDrewna();        // 2016-07-14: the last date of the older wood wording
QDate DataAzbestuOkres();  // 2011-03-03: asbestos periods of 3 or 6 months

// A DNDSPylK row is in force on D when DataWpr < D <= DataObow; the silica range lists use
// DataListKrzem2018 for dates from 2018-08-21.
QDate DataListyKrzem(const QDate& D);

} // namespace kelm::chemical
