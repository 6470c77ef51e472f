/*
 * Builds the outline of a norm dictionary from successive batches of rows and answers what the
 * type dialogs ask about a selected row. Nodes stay in one list in loading order and refer to each
 * other by index, so DodajPoziom can append without disturbing earlier links. WKolejnosci turns
 * those links into outline order, on which both the parent search and Znajdz rely. The dialog
 * rules keep no state and report a refusal as a message text.
 */
#include "factors/vibration_lighting/rules/lighting_room_types.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace kelm::lighting {

bool DrzewoRodzajow::DodajPoziom(const QList<RodzajPomieszczenia>& Wiersze) {
    if (Wiersze.isEmpty()) return false;
    // Parents are looked up among the levels read before; rows of this level join afterwards.
    const QList<int> kolejnosc = WKolejnosci();
    for (const RodzajPomieszczenia& r : Wiersze) {
        int rodzic = -1;
        // The first batch skips the search, so its rows become roots whatever IdRodz holds.
        if (m_poziom > 0)
            for (int i : kolejnosc)
                if (m_wezly.at(i).Rodzaj.ID == r.IdRodz) {
                    rodzic = i;
                    break;
                }
        const int indeks = static_cast<int>(m_wezly.size());
        m_wezly.append({r, rodzic, {}});
        if (rodzic < 0)
            m_korzenie.append(indeks);
        else
            m_wezly[rodzic].Dzieci.append(indeks);
    }
    ++m_poziom;
    return true;
}

QList<int> DrzewoRodzajow::WKolejnosci() const {
    QList<int> wynik;
    // The stack is filled back to front so that takeLast yields the first sibling. With roots 0
    // and 1 and children 2 and 3 under node 0, the result is 0, 2, 3, 1.
    QList<int> stos(m_korzenie.rbegin(), m_korzenie.rend());
    while (!stos.isEmpty()) {
        const int i = stos.takeLast();
        wynik.append(i);
        const QList<int>& dzieci = m_wezly.at(i).Dzieci;
        for (auto it = dzieci.rbegin(); it != dzieci.rend(); ++it)
            stos.append(*it);
    }
    return wynik;
}

int DrzewoRodzajow::Znajdz(int ID) const {
    // With duplicate IDs the outline order decides, which can differ from the storage order of
    // m_wezly.
    for (int i : WKolejnosci())
        if (m_wezly.at(i).Rodzaj.ID == ID) return i;
    return -1;
}

QString DrzewoRodzajow::Sciezka(int Indeks) const {
    QStringList teksty;
    // A parent is stored before its children, so the index falls at each step until the -1 of a
    // root ends the walk. An Indeks of -1, as Znajdz gives for an unknown ID, yields an empty
    // path.
    for (int i = Indeks; i >= 0; i = m_wezly.at(i).Rodzic)
        teksty.prepend(m_wezly.at(i).Rodzaj.NazwaPom);
    return teksty.join(u'\\');
}

// ---------------------------------------------------------------------------------------

int KontekstPomocyTrybu(int Tryb) {
    switch (Tryb) {
    case 1:
        return 33050701;
    case 2:
        return 33051001;
    case 3:
        return 33050901;
    default:
        return 0;
    }
}

bool NatezenieEdytowalne(int Tryb) {
    return Tryb == 1;
}

QString OdmowaWyboruRodzaju(int Tryb, const RodzajPomieszczenia* Wybrany) {
    // The zeros of a default row let a missing selection run through the same tests as a real one.
    const RodzajPomieszczenia naglowek;
    const RodzajPomieszczenia& r = Wybrany ? *Wybrany : naglowek;
    if ((Tryb == 1 || Tryb == 2) && r.DopNatz == 0)
        return u" Proszę uszczegółowić. Brak wartości natężenia!"_s;
    if (Tryb == 3 && r.WskOdBarw == 0)
        return u" Proszę uszczegółowić. Brak wartości wskaźnika oddawania barw!"_s;
    return {};
}

QString KomunikatNatezeniaCalkowitego() {
    return u"W polu natężenie oświetlenia wymagana jest liczba całkowita."_s;
}

QString OdmowaRodzajuStanowiska(const RodzajPomieszczenia* Wybrany, bool Natezenie, bool Olsnienie) {
    const RodzajPomieszczenia naglowek;
    const RodzajPomieszczenia& r = Wybrany ? *Wybrany : naglowek;
    if (Natezenie && !Olsnienie && r.DopNatz == 0) return u" Proszę uszczegółowić. Brak natężenia!"_s;
    if (Olsnienie && !Natezenie && r.KlasaOlsn == 0) return u" Proszę uszczegółowić. Brak klasy olśnienia!"_s;
    // A single ticked factor with a missing value has already returned above. What reaches this
    // test is both factors ticked, or no selection with neither ticked; a selected type with
    // neither ticked is accepted.
    if (((Natezenie && Olsnienie) || !Wybrany) && (r.DopNatz == 0 || r.KlasaOlsn == 0))
        return u" Proszę uszczegółowić. Brak natężenia i/lub klasy olśnienia!"_s;
    return {};
}

} // namespace kelm::lighting
