#pragma once
// Conversion of a sampled mass, an air flow rate and a sampling time into a concentration
// (the dialog "Przeliczanie danych pomiarowych" of the chemical and dust card editors).

#include <QStringList>
#include <optional>

namespace kelm::chemical {

// The units in the order of the dialog's lists.
enum class JednostkaMasy { mg = 0, ug = 1, Wlokna = 2 };
enum class JednostkaPrzeplywu { lNaH = 0, m3NaH = 1, lNaMin = 2 };
enum class JednostkaCzasu { h = 0, min = 1 };

// "[mg]", "[µg]", "[włókna]"; "[l/h]", "[m3/h]", "[l/min]"; "[h]", "[min]".
QStringList JednostkiMasy();
QStringList JednostkiPrzeplywu();
QStringList JednostkiCzasu();

// c = m * 1000 / (t * q) in single precision for mg, l/h and h, then converted for the chosen
// units: x 60 for minutes, / 1000 for m3/h, / 60 for l/min, / 1000 for µg. A fibre count gives
// 0 on a chemical card and fibres per cm^3 (/ 1 000 000) on a dust card. Nothing when the time
// or the flow rate is not above 0 (the concentration would be infinite).
std::optional<float> PrzeliczStezenie(float Masa, JednostkaMasy JMasy, float Przeplyw,
                                      JednostkaPrzeplywu JPrzeplywu, float Czas, JednostkaCzasu JCzasu,
                                      bool Pyl);
// The message when the time or the flow rate is not above 0.
QString KomunikatPrzeliczenia();

} // namespace kelm::chemical
