#pragma once
// What the family's card printouts share: a label and a field of a band, a band hook run after
// the base's own (its number formats), and the detail rows under their headings.

#include "platform/report/band.h"
#include "platform/report/controls.h"

#include <QString>
#include <functional>
#include <initializer_list>

namespace kelm::climate_load {

inline report::Label* napisWydruku(report::Band* b, const QString& nazwa, double x, double y, double w,
                                   const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

inline void poleWydruku(report::Band* b, const QString& kolumna, double x, double y, double w) {
    b->addField(kolumna, kolumna, x, y, w, 16);
}

// Runs the band's own hook (the base's number formats) before the printout's.
inline void poBazieWydruku(report::Band* b, std::function<void(report::Band&, bool&)> wlasny) {
    report::Band::BeforePrint baza = b->onBeforePrint;
    b->onBeforePrint = [baza, wlasny = std::move(wlasny)](report::Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        wlasny(p, drukuj);
    };
}

// A column of the detail rows: its heading (one or two lines) and its field.
struct KolumnaSzczegolow {
    QString kolumna, gora, dol;
    double x, w;
};

// The detail rows: the number, then the columns, under their headings.
inline void szczegoly(report::Band* naglowek, report::Band* wiersz,
                      std::initializer_list<KolumnaSzczegolow> kolumny) {
    poleWydruku(wiersz, QStringLiteral("POMIARID"), 0, 0, 30);
    for (const KolumnaSzczegolow& k : kolumny) {
        napisWydruku(naglowek, QStringLiteral("lP") + k.kolumna, k.x, 18, k.w, k.gora);
        if (!k.dol.isEmpty()) napisWydruku(naglowek, QStringLiteral("lPD") + k.kolumna, k.x, 34, k.w, k.dol);
        poleWydruku(wiersz, k.kolumna, k.x, 0, k.w);
    }
    naglowek->setHeight(52);
}

} // namespace kelm::climate_load
