/*
 * Carries a description along with a special factor and into the measurement made from it. The
 * factor class adds the text to the general factor by copying that factor's values. The
 * measurement reads it through OpisCzynnika when constructed and keeps it in a field of its own,
 * which the column map ties to the table.
 */
#include "factors/electrical/special/measurements.h"

#include "factors/electrical/rules/probability_rating.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

TPolicjaSpecCzynnik::TPolicjaSpecCzynnik(int ID, const QString& Kod, const QString& Nazwa,
                                         const QString& Opis, framework::TStanowisko* Stanowisko,
                                         framework::TGenCzynnik* Czynnik, int IdGrupy,
                                         const QString& GrupaDostep, int Typ)
    : TGenSpecCzynnik(ID, Kod, Nazwa, Stanowisko, Czynnik, IdGrupy, GrupaDostep, Typ), OpisCzyn(Opis) {}

// Z's own workstation is not taken over; the new object gets the one passed in, which may be null.
TPolicjaSpecCzynnik::TPolicjaSpecCzynnik(const framework::TGenSpecCzynnik& Z, const QString& Opis,
                                         framework::TStanowisko* Stanowisko)
    : TPolicjaSpecCzynnik(Z.ID, Z.Kod, Z.Nazwa, Opis, Stanowisko, Z.Czynnik, Z.IdGrupy, Z.GrupaDostep,
                          Z.Typ) {}

std::unique_ptr<TPolicjaSpecCzynnik> TPolicjaSpecCzynnik::Create(int ID, framework::TGenCzynnik* Czynnik,
                                                                 framework::TStanowisko* Stanowisko) {
    const auto Plain = TGenSpecCzynnik::Create(ID, Czynnik, Stanowisko);
    return std::make_unique<TPolicjaSpecCzynnik>(*Plain, QString(), Stanowisko);
}

std::unique_ptr<framework::TGenSpecCzynnik>
TPolicjaSpecCzynnik::Klonuj(framework::TStanowisko* NaStanowisko) const {
    return std::make_unique<TPolicjaSpecCzynnik>(*this, OpisCzyn, NaStanowisko);
}

// A null Spec is allowed: dynamic_cast of a null pointer gives null, so the result is the same as
// for a plain factor.
QString OpisCzynnika(const framework::TGenSpecCzynnik* Spec) {
    const auto* p = dynamic_cast<const TPolicjaSpecCzynnik*>(Spec);
    return p ? p->OpisCzyn : QString();
}

// The text is read from SpecCzynnik, since Spec has already been handed to the base by then.
TPomCzynnikaPolicja::TPomCzynnikaPolicja(framework::TSesjaPom* S,
                                         std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomCiezkosci(S, std::move(Spec)), OpisCzyn(OpisCzynnika(SpecCzynnik.get())) {}

const framework::ColumnMap<TPomCzynnikaPolicja>& TPomCzynnikaPolicja::Mapa() {
    static const framework::ColumnMap<TPomCzynnikaPolicja> mapa =
        Kolumny<TPomCzynnikaPolicja>(u"PCzOper"_s).text(u"OpisCzyn"_s, &TPomCzynnikaPolicja::OpisCzyn);
    return mapa;
}

QString TPomCzynnikaPolicja::DajNazweWyswCzynn() const {
    return NazwaWyswSpecjalna(DajNazweCzynn(), OpisCzyn);
}

float TPomCzynnikaPolicja::DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const {
    return TGenPomCzynnika::DajMaxKrotnGrup(M, K, KC, Ml);
}

// Names the root version, passing over any override in TPomCiezkosci.
void TPomCzynnikaPolicja::ObliczKrotn() {
    TGenPomCzynnika::ObliczKrotn();
}

} // namespace kelm::electrical
