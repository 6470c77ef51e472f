#pragma once
// Hot microclimate: the reference WBGT by metabolic class, acclimatisation and air movement, the
// multiple and the rating of the entry panel, and the hot measurement card (WBGT of a row,
// environment type, card WBGT and its calculation report).

#include "factors/climate_load/rules/microclimate_rating.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace kelm::climate_load {

// ---------------------------------------------------------------------------------------
// Reference WBGT [°C]

// One metabolic class: the reference for an acclimatised / not acclimatised person with air
// movement perceptible / not perceptible.
struct WierszWartDopWBGT {
    int Mtbl;
    float ZaaklimRuch;
    float ZaaklimBezRuchu;
    float NiezaaklimRuch;
    float NiezaaklimBezRuchu;
};
// Classes 0 to 4.
std::span<const WierszWartDopWBGT> TabelaWartDopWBGT();
// The reference of any class outside the table.
constexpr float kWartDopWBGTInnaKlasa = 18.0f;

// TCzynnikMKlimGrc.DajWartDopWBGT.
float DajWartDopWBGT(int Mtbl, bool OdczRuch, bool OsZaaklim);
// Whether air movement changes the reference of the class (the panel offers the choice only then).
bool RuchPowietrzaZmieniaWartDopWBGT(int Mtbl);

// Risk codes of the hot panel (OcenRyzyko) for a measured WBGT W and reference D, measured on
// Data (a null date: the date edit is empty).
OcenyGrup OcenRyzykoWBGT(float WartZm, float WartDop, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz);

// ---------------------------------------------------------------------------------------
// Hot measurement card

// The four places of measurement, as the card's pick list holds them.
QString MiejsceCaleCialo(); // "całe ciało"
QString MiejsceGlowa();     // "głowa"
QString MiejsceBrzuch();    // "brzuch"
QString MiejsceKostki();    // "kostki nóg"
QStringList MiejscaPomiaruWBGT();

// WBGT of a card row from the natural wet-bulb, globe and air temperatures (PrzeliczDaneSzcz):
// 0.7 Tnw + 0.2 Tg + 0.1 Ta when Ta is not 0, else 0.7 Tnw + 0.3 Tg.
double WBGTWiersza(double TNW, double TG, double TA);

// One row of PMIKRGP.
struct WierszWBGT {
    int POMIARID = 0;
    QString MIEJSCE;
    double TG = 0, TNW = 0, TA = 0, TPOM = 0, WBGT = 0, M = 0;
};

// The card's environment type: 1 homogeneous and constant, 2 heterogeneous and constant,
// 3 homogeneous and variable in time, 4 heterogeneous and variable, 5 incomplete data.
struct KartaWBGT {
    int Przypadek = 5;
    double WARTZM = 0;     // the card's WBGT
    QString Status;        // the editor's status text
    QStringList MeasInfo;  // the calculation report, one memo line each
    int StatusPomiaru = 3; // status of the session-factor row
};

// ObliczKarte of the hot card over its rows in POMIARID order.
KartaWBGT ObliczKarteWBGT(const QList<WierszWBGT>& Wiersze);

} // namespace kelm::climate_load
