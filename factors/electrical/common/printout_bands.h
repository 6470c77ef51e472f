#pragma once
// What the electrical current card printouts share: labels on a band, a band run once, a band run
// over an in-memory list (its index reset by the caller), the final value under the base's
// measurement heading, and the protocol bands of a source.

#include "factors/electrical/common/protocols.h"
#include "platform/report/band.h"
#include "platform/report/controls.h"

#include <QString>
#include <functional>

namespace kelm::framework {
class TRepForm;
}

namespace kelm::electrical {

inline constexpr double kWierszKarty = 17;
inline constexpr double kSzerokoscKarty = 718;

report::Label* napisKarty(report::Band* b, const QString& nazwa, double x, double y, double w,
                     const QString& tekst = {});
// A band printed while Indeks + 1 is below Ile(); Indeks is advanced before each record.
void petla(report::Band* b, int& Indeks, std::function<int()> Ile);
// A band printed once per run of its master (Licznik reset by the caller).
void raz(report::Band* b, int& Licznik);
// Runs the band's own hook (the base's number formats) before W.
void poBazie(report::Band* b, std::function<void(report::Band&)> W);
// The final value: the base's measurement heading with its columns hidden, one line with the
// caption and PRAWDKONC of the card row (FormatujLiczbe) in PrimaryMeas1.
void WartoscKoncowa(framework::TRepForm& F, const QString& Opis, const std::function<QString()>& Wartosc);

// The legend at the end of the card, once, in a small font.
void Legenda(report::Band* b, int& Licznik, const QStringList& Wiersze);

// A source's protocols under "Protokoły badań i pomiarów " (header only with protocols).
struct PasmaProtokolow {
    report::Band* Naglowek = nullptr;
    report::Band* Wiersz = nullptr;
};
PasmaProtokolow DodajProtokoly(report::Report& R, report::Band* Master, int& Indeks,
                               std::function<const QList<TPradProt>&()> Lista);

} // namespace kelm::electrical
