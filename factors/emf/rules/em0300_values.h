#pragma once
// The summary of a 0 Hz - 300 GHz field measurement: the 17 values of its PEM0300 row, in the
// order the program reads and writes them. The card calculation writes them; the entry panel shows
// them and lets the user change them.

#include <QString>

namespace kelm::emf {

// Zone codes (TypCStref, TypKStref, TypZrStref): 0 "bezpieczna", 1 "zagrożenia/pośrednia",
// 2 "niebezpieczna". Exposure codes (TypCEksp, TypKEksp): 0 "pomijalna", 1 "dopuszczalna",
// 2 "nadmierna", 3 "niebezpieczna".
struct DaneEM0300 {
    int TypCStref = 0;    // zone found for the body
    int TypKStref = 0;    // zone found for the limbs
    QString FWCStref;     // frequencies with zones (body)
    QString FWKStref;     // frequencies with zones (limbs)
    QString SymCStref;    // sources with zones around them (body)
    QString SymKStref;    // sources with zones around them (limbs)
    int TypCEksp = 0;     // exposure of the worker (body)
    int TypKEksp = 0;     // exposure of the limbs
    float WartWCRyz = 0;  // exposure index Wc (body)
    float WartWKRyz = 0;  // exposure index Wk (limbs)
    QString FWCRyz;       // frequencies considered in the assessment (body)
    QString FWKRyz;       // the same for the limbs; empty when the limbs were not assessed
    QString MaxWCPolRyz;  // greatest fields at the work position (body)
    QString MaxWKPolRyz;  // the same for the limbs
    QString FEMaxImp;     // frequencies with the pulse limit exceeded; empty: none
    float CzasPStref = 0; // hours spent in protection zones
    int TypZrStref = 0;   // zone around the device

    bool operator==(const DaneEM0300&) const = default;
};

} // namespace kelm::emf
