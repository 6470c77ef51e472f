/*
 * Adds ten fixed rows to the registry it is given, in the order written: five entries, each listed
 * once for NowaSesja and once for Kopia, whose dates or texts differ between the two variants in
 * some cases.
 */
#pragma once
// The changes of measuring methods as the field, noise and dust families register them, for
// tests whose registry holds stand-in kinds only.

#include "framework/family_registry.h"
#include "framework/method_changes.h"

#include <initializer_list>

namespace kelm::test {

inline void registerMethodChangeRows(framework::FamilyRegistry& r) {
    using framework::kPytanieZmianMetod;
    const auto N = framework::WariantZmianMetod::NowaSesja, K = framework::WariantZmianMetod::Kopia;
    // Both 30002 rows start from infra.addDays(1), 17 July 2009, while the second date of the
    // 30005 rows is 16 July for N and 15 July for K.
    const QDate pole(2001, 7, 23), infra(2009, 7, 16), wlokna(2003, 6, 19);
    // The first K row spells its title out because lista has a blank before the question mark.
    const QString sesja = framework::kTytulNowejSesji, lista = QStringLiteral("Utworzyć nową listę ?");
    const QString uciazliwe = QStringLiteral(
        "W wyniku zmian na liście czynników uciążliwych zostanie zmieniona lista czynników na stanowisku !!!");
    // The list type is written out because a range-for cannot deduce one from nested braces.
    for (const framework::FamilyRegistry::MethodChange& z :
         std::initializer_list<framework::FamilyRegistry::MethodChange>{
             {N, 1, {{40001, 40006}}, pole, {}, 40010, kPytanieZmianMetod, sesja},
             {K, 1, {{40001, 40006}}, pole, {}, 40010, kPytanieZmianMetod, QStringLiteral("Utworzyć nową listę?")},
             {N, 1, 30005, pole, infra, 30002, kPytanieZmianMetod, sesja},
             {N, 1, 30002, infra.addDays(1), {}, 0, kPytanieZmianMetod, sesja},
             {K, 1, 30005, pole, infra.addDays(-1), 30002, kPytanieZmianMetod, lista},
             {K, 1, 30002, infra.addDays(1), {}, 0, uciazliwe, lista},
             {N, 2, 25060, wlokna, {}, 25200, kPytanieZmianMetod, sesja},
             {N, 2, 25140, wlokna, {}, 25200, kPytanieZmianMetod, sesja},
             {K, 2, 25060, wlokna, {}, 25200, kPytanieZmianMetod, sesja},
             {K, 2, 25140, wlokna, {}, 25200, kPytanieZmianMetod, sesja}})
        r.addMethodChange(z);
}

} // namespace kelm::test
