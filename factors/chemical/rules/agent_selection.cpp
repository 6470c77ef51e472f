/*
 * Stateless rules on hazard-type bits, phrase lists and category letters. Results depend on the
 * arguments alone, so the functions can be called in any order. KodyZListy and ListaZKodow are a
 * pair and need the same separator to restore a list.
 */
#include "factors/chemical/rules/agent_selection.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

QDate DataKategoriiRakotworczych() {
    return QDate(2005, 3, 30);
}

// The starting day itself already counts.
bool CzyKategorieRakotworcze(const QDate& Data) {
    return Data >= DataKategoriiRakotworczych();
}

bool PrzechodziFiltr(int T, int H, int MaskaTypow, int MaskaCLP, bool KlasyfikacjaCLP) {
    if (MaskaTypow == 0 && MaskaCLP == 0) return true;
    // An agent with H equal to 0 passes neither this test nor the next one once a mask is set.
    if (KlasyfikacjaCLP) return H > 0 && ((H & MaskaCLP) != 0 || (T & MaskaTypow) != 0);
    return H < 0 && (T & MaskaTypow) != 0;
}

int TypZKlasCLP(int T, int H) {
    using namespace TypCzynnikaBit;
    const int rak = Rakotworcze | PrawdRakotworcze;
    const int mut = Mutagenne1 | Mutagenne2;
    int wynik = T;
    // Each pair: the hazard-type bits and the CLP bit that decides them.
    const struct {
        int typy;
        int klasa;
        bool zostajeGdy; // the bits stay although the class is gone
    } reguly[] = {
        {rak, TypCzynnHBit::Rakotworcze, false},
        {mut, TypCzynnHBit::Mutagenne, false},
        {Mlodociani, TypCzynnHBit::Mlodociani, false},
        {Kobiety, TypCzynnHBit::Kobiety, (T & Wchlaniane) != 0},
    };
    for (const auto& r : reguly) {
        const bool maTypy = (T & r.typy) != 0;
        const bool maKlase = (H & r.klasa) != 0;
        if (maTypy && !maKlase && !r.zostajeGdy) wynik &= ~r.typy;
        // Sets the whole pair: T = 0 with the mutagen class gives 0xC000. In the other direction T
        // = 0x400 without a class becomes 0, while 0x408 stays because of the skin bit.
        if (!maTypy && maKlase) wynik |= r.typy;
    }
    return wynik;
}

QStringList KodyZListy(const QString& Lista, QChar Separator) {
    // "A#B#" splits into A, B and an empty piece. An empty list still gives one empty piece, so
    // there is something to remove.
    QStringList Kody = Lista.split(Separator);
    // The piece after the last separator (empty for a complete list) is not a code.
    Kody.removeLast();
    return Kody;
}

QString ListaZKodow(const QStringList& Kody, QChar Separator) {
    QString Lista;
    for (const QString& k : Kody)
        Lista += k + Separator;
    return Lista;
}

QString NajwyzszaKategoria(const QString& Poczatkowa, const QStringList& Kategorie) {
    QString Wynik = Poczatkowa;
    for (const QString& k : Kategorie)
        if (QString::compare(Wynik, k, Qt::CaseSensitive) < 0) Wynik = k;
    return Wynik;
}

} // namespace kelm::chemical
