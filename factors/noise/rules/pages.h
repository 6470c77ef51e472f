#pragma once
// The entry-panel pages of the noise kinds as data rows: which group boxes a kind hands
// to the session window for a measurement's card version, and which controls of a page depend on
// the version.

#include "factors/noise/rules/versions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::noise {

// One page: the group box Panel for the versions OdWersji..DoWersji (both included; a
// measurement without a date has version 0); ZProgami: only when the action thresholds apply
// (ProgiDzialaniaWidoczne).
struct StronaPanelu {
    RodzajHalasu Rodzaj;
    int OdWersji, DoWersji;
    QString Panel;
    bool ZProgami = false;
};
const QList<StronaPanelu>& StronyPaneli();

// The group boxes (objectNames) of the kind's pages for the version and date, in page order.
QStringList DajStronyPanelu(RodzajHalasu Rodzaj, int Wersja, const QDate& DataPom);

// Harmful noise: the rows of b) and c) for pregnant women and juveniles are shown in every
// version but 1 (which has no limits of their own).
bool WierszeKMWidoczne(int Wersja);
// Onerous noise: the rows of pregnant women and juveniles from period 2 on.
bool WierszeKMWidoczneHalasUc(int Wersja);

} // namespace kelm::noise
