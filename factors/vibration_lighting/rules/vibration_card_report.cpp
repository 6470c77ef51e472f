/*
 * Supplies the status texts, error legends and report frame that the card calculations have in
 * common. A calculation creates a PisarzRaportu on its result, passes it the rows and calls
 * zakoncz last, because only then is it known whether any row set Blad.
 */
#include "factors/vibration_lighting/rules/vibration_card_report.h"

using namespace Qt::Literals::StringLiterals;

namespace kelm::vibration {

QString StatusWiersza(int NrBledu) {
    // Both texts are 6 characters long for a one-digit number, which fills the %6s status column
    // of the reports.
    return NrBledu == 0 ? u"  OK  "_s : u"Błąd "_s + QString::number(NrBledu);
}

QString OpisStatusuKarty(bool Blad) {
    QString Opis = u"Wykonano obliczenia na danych szczegółowych.  "_s;
    if (Blad) Opis += u"We wprowadzonych danych wystąpił błąd.  "_s;
    return Opis;
}

QStringList LegendaBledowV1(bool ZWspSzczytu) {
    QStringList L{u"1 - zerowa wartość czasu ekspozycji"_s,
                  u"2 - zerowa szczytowa wartość przyspieszenia drgań"_s,
                  u"3 - zerowa skuteczna wartość przyspieszenia drgań"_s};
    if (ZWspSzczytu) L.append(u"4 - przekroczona wartość współczynnika szczytu (60)"_s);
    return L;
}

// Error 2 means here what error 3 means in the version-1 legend, so the legends are not
// interchangeable.
QStringList LegendaBledowV23() {
    return {u"1 - zerowa wartość czasu ekspozycji"_s, u"2 - zerowa skuteczna wartość przyspieszenia drgań"_s};
}

namespace detail {

// Keeps a reference to R, which must outlive the writer. Lines already in MeasInfo are replaced,
// while CzasEksp is left to the caller.
PisarzRaportu::PisarzRaportu(RaportKarty& R, const QStringList& Naglowek) : m_r(R) {
    m_r.MeasInfo = Naglowek;
    m_r.Blad = false;
    m_r.Status = 3;
}

void PisarzRaportu::zakoncz(const QStringList& Legenda) {
    if (m_r.Blad) {
        m_r.MeasInfo.append(u"Numery błędów"_s);
        m_r.MeasInfo.append(Legenda);
    }
    m_r.Opis = OpisStatusuKarty(m_r.Blad);
}

} // namespace detail

} // namespace kelm::vibration
