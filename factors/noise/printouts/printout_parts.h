#pragma once
// What the noise printouts share: labels and fields one line high, a column's value (nothing
// when it is empty), the printed uncertainty of a measured value and the headings of the
// measurement table that the base lays out.

#include "core/options.h"
#include "factors/noise/rules/printouts.h"
#include "platform/db/dataset.h"
#include "platform/report/band.h"

#include <QVariant>
#include <optional>

namespace kelm::noise {

inline report::Label* wydTekst(report::Band* b, const QString& nazwa, double x, double y, double w,
                               const QString& t) {
    return b->addLabel(nazwa, x, y, w, 16, t);
}

inline report::DataField* wydPole(report::Band* b, const QString& kolumna, double x, double y, double w,
                                  report::DataSource* zrodlo = nullptr) {
    report::DataField* f = b->addField(kolumna, kolumna, x, y, w, 16);
    if (zrodlo) f->setDataSource(zrodlo);
    return f;
}

inline std::optional<double> wydWartosc(const db::Dataset& Ds, const QString& kolumna) {
    const db::Field& f = Ds.fieldByName(kolumna);
    return f.isNull() ? std::nullopt : std::optional<double>(f.asFloat());
}

// The uncertainty v as the printout Klasa prints it for the card version of the card row Tbl.
inline QString wydNiepewnosc(const QString& Klasa, const db::Dataset& Tbl, const QVariant& v) {
    return TekstNiepewnosci(Klasa, Tbl.fieldByName(QStringLiteral("WERSJA")).asInteger(),
                            core::Opcje().RyzykoCNP,
                            v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()));
}

// The headings of the measurement table on the band Naglowek moved to their columns: the
// parameter from Parametr, the value from Zm, the admissible value from Grupa and the multiple
// and the unit in the columns KolA and KolB (the multiple first when KrotnoscPierwsza).
struct WydNaglowkiTabeli {
    report::Label* Wartosc;
    report::Label* Zmierzona;
};
inline WydNaglowkiTabeli wydNaglowkiTabeli(report::Band* Naglowek, double Parametr, double Zm, double Grupa,
                                           double KolA, double KolB, bool KrotnoscPierwsza) {
    auto przesun = [Naglowek](const QString& nazwa, double x, double w) {
        report::Control* c = Naglowek->control(nazwa);
        c->setLeft(x);
        c->setWidth(w);
        return static_cast<report::Label*>(c);
    };
    przesun(QStringLiteral("lParametr"), Parametr, Zm - Parametr - 5);
    report::Label* wartosc = przesun(QStringLiteral("QRLabel23"), Zm, Grupa - Zm - 5);
    report::Label* zmierzona = przesun(QStringLiteral("lZmierzona"), Zm, Grupa - Zm - 5);
    przesun(QStringLiteral("lWartDop"), Grupa, KolA - Grupa - 5);
    przesun(QStringLiteral("lDopuszczalna"), Grupa, 80);
    przesun(QStringLiteral("lKrotnosc"), KrotnoscPierwsza ? KolA : KolB, 95);
    przesun(QStringLiteral("lJednostka"), KrotnoscPierwsza ? KolB : KolA, 95);
    return {wartosc, zmierzona};
}

} // namespace kelm::noise
