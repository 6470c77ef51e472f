/*
 * Implements the kind of the special factors, whose description travels from the factor list to
 * the workstation and on into a measurement. It enters through the list row hooks, is stored with
 * the workstation's factors and is copied when a measurement is built. Plain factor objects cannot
 * hold it, so they are swapped for TPolicjaSpecCzynnik before the list is applied and when a
 * measurement is created.
 */
#include "factors/electrical/special/kinds.h"

#include "framework/factor_selection.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

// Built on the first call and then shared, so the constructor below and the registration work from
// the same object.
const OpisRodzajuPrawd& OpisOper() {
    static const OpisRodzajuPrawd Opis{
        .Typ = 9,
        .Klasa = u"TCzynnikOper"_s,
        .Ids = {5100, 5500},
        .Lista = true,
        .Progi = ProgiPrawd::Pol,
        .Panel = {.Forma = u"TfrmCzPolicja"_s,
                  .Ramka = u"gbPomCzPolicja"_s,
                  .TytulRamki = u"Czynniki Specjalne - Dane Pomiarowe "_s,
                  .Wiersz = u"Wskaźnik prawdopodobieństwa zaistnienia następstw"_s,
                  .Ciezkosc = true,
                  .Opis = true},
    };
    return Opis;
}

TCzynnikOper::TCzynnikOper() : TRodzajPrawd(OpisOper()) {}

// The base runs first, then the description is taken again from the measurement's own factor, so
// text set on the measurement alone is overwritten.
bool TCzynnikOper::UaktWartDopPom(framework::TGenPomCzynnika& P) {
    TRodzajPrawd::UaktWartDopPom(P);
    TPomCzynnikaPolicja& p = wlasny(P);
    p.OpisCzyn = OpisCzynnika(p.SpecCzynnik.get());
    return true;
}

void TCzynnikOper::PrzyPokazaniuListy(const framework::TGenSpecCzynnik& C, int Wiersz) {
    framework::frmListaPolicja().Wpis(Wiersz).OpisCzyn = OpisCzynnika(&C);
}

// The reverse of PrzyPokazaniuListy; a plain factor object is skipped, which is why
// UaktListeCzynnNaStan exchanges them beforehand.
void TCzynnikOper::PoZatwierdzeniuListy(framework::TGenSpecCzynnik& C, int Wiersz) {
    if (auto* p = dynamic_cast<TPolicjaSpecCzynnik*>(&C))
        p->OpisCzyn = framework::frmListaPolicja().Wpis(Wiersz).OpisCzyn;
}

std::unique_ptr<framework::TGenSpecCzynnik> TCzynnikOper::NowyCzynnik(int Id, framework::TStanowisko* St,
                                                                      int Wiersz) {
    auto Nowy = TPolicjaSpecCzynnik::Create(Id, this, St);
    Nowy->OpisCzyn = framework::frmListaPolicja().Wpis(Wiersz).OpisCzyn;
    return Nowy;
}

// The exchange destroys the old object after its values are copied, so pointers to it must not be
// kept across this call.
void TCzynnikOper::UaktListeCzynnNaStan(framework::TStanowisko* St) {
    if (!St) return;
    // A factor read without its description (a row stored without one) gets an object that can
    // carry the description chosen now.
    for (auto& e : St->DajCzynniki())
        if (e.Object->Czynnik == this && !dynamic_cast<TPolicjaSpecCzynnik*>(e.Object.get()))
            e.Object = std::make_unique<TPolicjaSpecCzynnik>(*e.Object, QString(), St);
    TRodzajPrawd::UaktListeCzynnNaStan(St);
}

void TCzynnikOper::DodajCzynnikNaStan(framework::TStanowisko* St, int IdCzynn) {
    if (!St) return;
    for (const auto& e : St->DajCzynniki())
        if (e.Object->ID == IdCzynn) return;
    auto Nowy = TPolicjaSpecCzynnik::Create(IdCzynn, this, St);
    // The key is read before the move, which leaves Nowy null.
    const QString Klucz = Nowy->Nazwa;
    St->Czynniki().append(Klucz, std::move(Nowy));
}

void TCzynnikOper::DBUpdateCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    // The column list and the lambda's values must agree in number and order.
    const framework::TabelaCzynnikaNaStanowisku Tabela{
        u"OOper"_s, {u"OpisCzyn"_s}, [](const framework::TGenSpecCzynnik& C) {
            return QVariantList{OpisCzynnika(&C)};
        }};
    framework::PrzepiszCzynnikiNaStanowisku(*this, St, Tr, &Tabela);
}

void TCzynnikOper::DBReadCzynnNaStan(framework::TStanowisko* St, db::Transaction& Tr) {
    framework::CzytajCzynnikiZTabeli(*this, St, Tr, u"OOper"_s, u"OpisCzyn"_s,
                                     [St](const framework::TGenSpecCzynnik& Dane, const QVariant& Opis) {
                                         return std::make_unique<TPolicjaSpecCzynnik>(Dane, Opis.toString(),
                                                                                      St);
                                     });
}

std::unique_ptr<TPomCzynnikaPolicja>
TCzynnikOper::UtworzPomiar(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec) {
    if (Spec && !dynamic_cast<TPolicjaSpecCzynnik*>(Spec.get()))
        Spec = std::make_unique<TPolicjaSpecCzynnik>(*Spec, QString(), nullptr);
    return std::make_unique<TPomCzynnikaPolicja>(Sesja, std::move(Spec));
}

// Without this copy the next UaktWartDopPom would replace the stored description with the factor's
// one.
void TCzynnikOper::PoOdczycie(TPomCzynnikaPolicja& p, db::Transaction&) {
    if (auto* s = dynamic_cast<TPolicjaSpecCzynnik*>(p.SpecCzynnik.get())) s->OpisCzyn = p.OpisCzyn;
}

} // namespace kelm::electrical
