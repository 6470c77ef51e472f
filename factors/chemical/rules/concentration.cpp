/*
 * Converts a sampled mass, flow rate and time into a concentration and supplies the unit lists,
 * whose order must match the enum values.
 */
#include "factors/chemical/rules/concentration.h"

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;

QStringList JednostkiMasy() {
    return {u"[mg]"_s, u"[µg]"_s, u"[włókna]"_s};
}
QStringList JednostkiPrzeplywu() {
    return {u"[l/h]"_s, u"[m3/h]"_s, u"[l/min]"_s};
}
QStringList JednostkiCzasu() {
    return {u"[h]"_s, u"[min]"_s};
}

std::optional<float> PrzeliczStezenie(float Masa, JednostkaMasy JMasy, float Przeplyw,
                                      JednostkaPrzeplywu JPrzeplywu, float Czas, JednostkaCzasu JCzasu,
                                      bool Pyl) {
    // Written as negated comparisons so that NaN is turned away too.
    if (!(Czas > 0) || !(Przeplyw > 0)) return std::nullopt;
    // 0.5 mg at 2 l/min for 60 min: 500 / 120 = 4.17, times 60 for minutes, divided by 60 for
    // l/min, gives 4.17 mg/m3.
    float c = Masa * 1000.0f / (Czas * Przeplyw);
    // The zero survives the later factors, so their order does not matter here.
    if (!Pyl && JMasy == JednostkaMasy::Wlokna) c = 0;
    if (JCzasu == JednostkaCzasu::min) c = c * 60.0f;
    if (JPrzeplywu == JednostkaPrzeplywu::m3NaH) c = c / 1000.0f;
    if (JPrzeplywu == JednostkaPrzeplywu::lNaMin) c = c / 60.0f;
    if (JMasy == JednostkaMasy::ug) c = c / 1000.0f;
    if (Pyl && JMasy == JednostkaMasy::Wlokna) c = c / 1000000.0f;
    return c;
}

QString KomunikatPrzeliczenia() {
    return u"Czas pobierania próbki i szybkość przepuszczania powietrza muszą być większe od zera."_s;
}

} // namespace kelm::chemical
