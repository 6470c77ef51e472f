/*
 * Builds the printed chemical card in two layouts chosen by m_wersja and fills it from the card's
 * tables. The constructor declares the columns of Tbl and PTbl, then lays out the result table,
 * the list of summed agents and the samples, registering hooks on the result band and the sample
 * heading. PrzedDrukiem prepares one card: it sets a heading, takes the method from the samples
 * and opens the query behind the list. It has to run before the sample heading's hook, which picks
 * its captions by that method.
 */
#include "factors/chemical/agents/printouts/chem_card_printouts.h"

#include "core/delphi.h"
#include "core/main_data.h"
#include "core/options.h"
#include "factors/chemical/common/printout_bands.h"
#include "factors/chemical/rules/chemical_printout.h"
#include "factors/chemical/rules/sample_entry.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

using report::Band;
using report::Label;

// Card versions 0 and 1 share m_wersja 1, so the tests for m_wersja > 1 separate just two layouts.
TEdChemR1Form::TEdChemR1Form() : TEdChemR1Form(1) {}

TEdChemR1Form01::TEdChemR1Form01() : TEdChemR1Form(2) {}

// Defined here because the header only forward-declares TabelaWynikowPasma, and destroying the
// unique_ptr needs the complete type.
TEdChemR1Form::~TEdChemR1Form() = default;

TEdChemR1Form::TEdChemR1Form(int Wersja) : m_wersja(Wersja) {
    using db::FieldType;
    Tbl.setTableName(u"PCZCHEM"_s);
    for (const QString& k : {u"NDSWZ"_s, u"NDSCHWZ"_s, u"NDSPWZ"_s, u"NDSZM"_s, u"NDSCHZM"_s, u"NDSPZM"_s,
                             u"KRNDS"_s, u"KRNDSCH"_s, u"KRNDSP"_s, u"NDSLACZKROT"_s})
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"CZYSUM"_s, FieldType::String, 1);
    // Columns of layout 2 alone; code that reads them through fieldByName must stay behind the
    // same version test.
    if (m_wersja > 1) {
        for (const QString& k : {u"NDSZMNP"_s, u"NDSCHZMNP"_s, u"NDSPZMNP"_s})
            Tbl.addField(k, FieldType::Float);
        for (const QString& k : {u"NDSPOM"_s, u"NDSCHPOM"_s, u"NDSPPOM"_s})
            Tbl.addField(k, FieldType::Integer);
        Tbl.addField(u"CZYCZASNDSCH"_s, FieldType::String, 1);
        Tbl.addField(u"CZYSTEZNDSCH"_s, FieldType::String, 1);
        Tbl.addField(u"POZUFNOSC"_s, FieldType::String, 250);
    }
    PTbl.setTableName(m_wersja > 1 ? u"PCHEMP_01"_s : u"PCHEMP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"CEL"_s, FieldType::String, 5);
    PTbl.addField(u"WARIANT"_s, FieldType::String, 5);
    PTbl.addField(u"OKRESPOM"_s, FieldType::Integer);
    PTbl.addField(u"NRPROBKI"_s, FieldType::String, 8);
    PTbl.addField(u"CZAS"_s, FieldType::SmallInt);
    PTbl.addField(u"STEZENIE"_s, FieldType::Float);
    if (m_wersja > 1) {
        PTbl.addField(u"GODZPNDSCH"_s, FieldType::DateTime);
        PTbl.addCalculatedField(u"Stezenie_pom"_s, FieldType::String, 20);
        // The sample's text depends on its parent measurement too: the three marks come from the
        // record Tbl stands on, and all count as 0 while Tbl is closed or empty.
        PTbl.onCalcFields = [this](db::Dataset& P) {
            int pom[3] = {0, 0, 0};
            const QString kol[3] = {u"NDSPOM"_s, u"NDSCHPOM"_s, u"NDSPPOM"_s};
            for (int i = 0; i < 3; ++i)
                pom[i] = Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(kol[i]).asInteger() : 0;
            P.fieldByName(u"Stezenie_pom"_s)
                .setAsString(StezenieProbkiWydruk(P.fieldByName(u"CEL"_s).asString(),
                                                  P.fieldByName(u"STEZENIE"_s).asFloat(), pom));
        };
    }
    PTbl.setOrderBy(u"POMIARID"_s);

    qryGetNazCzyn.setObjectName(u"qryGetNazCzyn"_s);
    qryGetNazCzyn.setReadOnly(true);
    tabelaWynikow();
    listaSumowanych();
    probki();
}

void TEdChemR1Form::tabelaWynikow() {
    uzyjPasma(PrimaryMeas1, Tbl);
    m_tabela = std::make_unique<TabelaWynikowPasma>(
        PrimaryMeas1, QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}, false, u"lUwagaCNP"_s);
    PoHakuBazy(PrimaryMeas1, [this](Band& p) { wynikiPrzedDrukiem(p); });
}

// Index 0 is NDS, 1 NDSCh and 2 NDSP in all five name arrays and in KartaChemWydruk, so their
// order must stay in step. The rules code turns the collected values into finished rows; this
// method only passes them on to m_tabela.
void TEdChemR1Form::wynikiPrzedDrukiem(report::Band& Pasmo) {
    KartaChemWydruk k;
    const QString wz[3] = {u"NDSWZ"_s, u"NDSCHWZ"_s, u"NDSPWZ"_s};
    const QString zm[3] = {u"NDSZM"_s, u"NDSCHZM"_s, u"NDSPZM"_s};
    const QString kr[3] = {u"KRNDS"_s, u"KRNDSCH"_s, u"KRNDSP"_s};
    const QString pom[3] = {u"NDSPOM"_s, u"NDSCHPOM"_s, u"NDSPPOM"_s};
    const QString np[3] = {u"NDSZMNP"_s, u"NDSCHZMNP"_s, u"NDSPZMNP"_s};
    for (int i = 0; i < 3; ++i) {
        k.Wz[i] = WartoscPola(Tbl, wz[i], -1);
        k.Zm[i] = WartoscPola(Tbl, zm[i], -1);
        k.Kr[i] = WartoscPola(Tbl, kr[i], -1);
        // In layout 1 the constructor declares neither the mark nor the uncertainty columns, yet
        // both are asked for here, with 0 as the fallback argument.
        k.Pom[i] = int(WartoscPola(Tbl, pom[i], 0));
        k.NP[i] = WartoscPola(Tbl, np[i], 0);
    }
    k.NDSLaczKrot = WartoscPola(Tbl, u"NDSLACZKROT"_s, 0);
    if (m_wersja > 1) {
        k.CzyCzasNDSCh = Tbl.fieldByName(u"CZYCZASNDSCH"_s).asString();
        k.CzyStezNDSCh = Tbl.fieldByName(u"CZYSTEZNDSCH"_s).asString();
        k.PozUfnosc = Tbl.fieldByName(u"POZUFNOSC"_s).asString();
    }
    // The options are read each time the hook runs, so a changed setting needs no new form.
    const OpcjeWydrukuChem o{core::Opcje().RyzykoCNP, core::Opcje().WydrKPLaczNaraz};
    const TabelaWynikowChem t = WynikiDoWydruku(k, o, m_wersja);

    QList<std::optional<WierszWynikowPasma>> wiersze;
    // The braces fill WierszWynikowPasma by position, so these values must follow the order of its
    // members.
    for (const WierszWynikuChem& d : t.Wiersze)
        wiersze << WierszWynikowPasma{d.Lp,       d.Parametr,  d.Zmierzona, d.Dopuszczalna,
                                      d.Krotnosc, d.Jednostka, d.Odnosnik,  d.Pasek};
    m_tabela->Uloz(Pasmo, 0, wiersze, t.PrzypisLaczne ? t.PrzypisLaczneTekst : QString(), t.UwagaCNP);
}

void TEdChemR1Form::listaSumowanych() {
    // The band is bound while the query still has no text; PrzedDrukiem supplies it for each card.
    uzyjPasma(QRSubDetail1, qryGetNazCzyn);
    PasmoSumowanych(QRSubDetail1, qryGetNazCzyn, m_wersja > 1);
}

void TEdChemR1Form::probki() {
    uzyjPasma(Detail, PTbl);
    Band* h = PrimaryPMeas;
    const bool w2 = m_wersja > 1;
    // Layout 2 puts the start time at 510 with width 65, ending at 575, so the concentration moves
    // from 510 to 580.
    const double xStez = w2 ? 580 : 510;
    const NaglowekProbek n = KolumnyTabeliProbek(h, Detail, {35, 197, 237, 48, 290, 340, 385, 450});
    m_lNumer = n.Numer;
    for (int i = 0; i < 3; ++i)
        m_lCzas[i] = n.Czas[i];
    if (w2) {
        NapisPasma(h, u"lPGodz"_s, 510, 18, 65, u"Godzina"_s);
        NapisPasma(h, u"lPGodz2"_s, 510, 34, 65, u"rozpocz."_s);
        NapisPasma(h, u"lPGodz3"_s, 510, 50, 65, u"poboru"_s);
    }
    NapisPasma(h, u"lPStez"_s, xStez, 18, 138, u"Stężenie"_s);
    NapisPasma(h, u"lPStez2"_s, xStez, 34, 138, u"[mg/m³]"_s);
    h->setHeight(84);
    // The captions wait for the hook because m_wariant is still empty when the constructor lays
    // out the band. The list must hold three texts, hence the empty last one for layout 1.
    PoHakuBazy(h, [this](Band&) {
        const QList<QString> czas = m_wersja > 1
                                        ? NaglowekCzasuWydruk(m_wariant, core::Opcje().WzorDozym == 1)
                                        : QList<QString>{u"poboru"_s, u"[min]"_s, QString()};
        for (int i = 0; i < 3; ++i)
            m_lCzas[i]->setCaption(czas[i]);
        m_lNumer->setCaption(m_wersja > 1 && m_wariant == kBezp ? u"pomiaru"_s : u"próbki"_s);
    });

    Band* d = Detail;
    if (w2) {
        // A null start time is passed on as 0.0.
        d->addField(u"GODZPNDSCH"_s, u"GODZPNDSCH"_s, 510, 0, 65, 16)->setTextHook([](const QVariant& v) {
            return TekstGodziny(v.isNull() ? 0.0 : core::toDateTime(v.toDateTime()));
        });
        d->addField(u"Stezenie_pom"_s, u"Stezenie_pom"_s, xStez, 0, 138, 16);
    } else {
        d->addField(u"STEZENIE"_s, u"STEZENIE"_s, xStez, 0, 138, 16);
    }
}

void TEdChemR1Form::PrzedDrukiem() {
    // Both branches write the caption, otherwise the asterisk of an earlier call would stay after
    // the option is turned off.
    if (m_wersja > 1 && core::Opcje().RyzykoCNP)
        PrimaryMeas->control<Label>(u"lZmierzona"_s)->setCaption(u"zmierzona*"_s);
    else
        PrimaryMeas->control<Label>(u"lZmierzona"_s)->setCaption(u"zmierzona"_s);
    m_wariant = PTbl.isOpen() && !PTbl.isEmpty() ? PTbl.fieldByName(u"WARIANT"_s).asString() : QString();

    // The agents of the printed card's session that are summed.
    qryGetNazCzyn.close();
    // Agent and session must both match, or an agent measured in several sessions would bring in
    // rows of the others. An agent marked 'T' whose NDSZm is 0 is left out.
    qryGetNazCzyn.setSelect(u"SELECT DCzynn.Nazwa, PCzynSes.NrKartyPom "
                            u"FROM PCzynSes, PCzChem, DCzynn "
                            u"WHERE ( PCzynSes.IdCzynn = PCzChem.IdCzynn ) AND "
                            u"( PCzynSes.IdSesjaPom = PCzChem.IdsesjaPom )  AND "
                            u"( PCzynSes.IdCzynn=DCzynn.Id ) AND "
                            u"( PCzChem.CzySum ='T' )  AND "
                            u"( PCzChem.NDSZm > 0.0)  AND "
                            u"( PCzynSes.IdSesjaPom = :pIdsesjaPom )"_s,
                            {{u"pIdsesjaPom"_s, PCzynSesTbl.fieldByName(u"IDSESJAPOM"_s).asInteger()}});
    qryGetNazCzyn.open(core::MainData().Karty());
    // Layout 1 has the list enabled whatever the option says; in layout 2 the option decides,
    // though the query is opened either way.
    QRSubDetail1->setEnabled(m_wersja > 1 ? core::Opcje().WydrKPLaczNaraz : true);
}

} // namespace kelm::chemical
