/*
 * Builds the printed dust card: a results table, a list of the session's summed dusts and a table
 * of samples. The constructor declares the fields of both tables and binds each report band to its
 * dataset, while the values that depend on the data are filled in later. PrzedDrukiem prepares a
 * run by setting captions from the options, keeping the sample variant in m_wariant and opening
 * the query of summed dusts. The band hooks then read the current card record and that variant
 * when their bands are printed.
 */
#include "factors/chemical/dusts/printouts/dust_card_printout.h"

#include "core/delphi.h"
#include "core/main_data.h"
#include "core/options.h"
#include "factors/chemical/common/printout_bands.h"
#include "factors/chemical/rules/chemical_printout.h"
#include "factors/chemical/rules/dust_printout.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

using report::Band;
using report::Label;

// Defined here because TabelaWynikowPasma is a complete type in this file, which deleting the
// table held by m_tabela requires.
TEdDustR1Form::~TEdDustR1Form() = default;

TEdDustR1Form::TEdDustR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PPYLY"_s);
    for (const QString& k : {u"IDSESJAPOM"_s, u"IDCZYNN"_s, u"POMCALKPOM"_s, u"POMRESPPOM"_s})
        Tbl.addField(k, FieldType::Integer);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    for (const QString& k : {u"NDSCALK"_s, u"NDSRESP"_s, u"POMCALK"_s, u"POMRESP"_s, u"ZAWKRZEM"_s,
                             u"POMCALKNP"_s, u"POMRESPNP"_s, u"NDSLACZKROT"_s})
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"NAZWAATRYB"_s, FieldType::String, 20);
    Tbl.addField(u"JEDNCALK"_s, FieldType::String, 20);
    Tbl.addField(u"JEDNRESP"_s, FieldType::String, 13);
    Tbl.addField(u"POZUFNOSC"_s, FieldType::String, 250);

    PTbl.setTableName(u"PPYLYP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"CEL"_s, FieldType::String, 9);
    PTbl.addField(u"WARIANT"_s, FieldType::String, 5);
    PTbl.addField(u"OKRESPOM"_s, FieldType::Integer);
    PTbl.addField(u"NRPROBKI"_s, FieldType::String, 8);
    PTbl.addField(u"CZAS"_s, FieldType::SmallInt);
    PTbl.addField(u"STEZENIE"_s, FieldType::Float);
    PTbl.addCalculatedField(u"Stezenie_pom"_s, FieldType::String, 20);
    // The text of a sample also depends on the card record in Tbl. While that table is closed or
    // empty, both card values are passed as 0, so the samples can be calculated without a card.
    PTbl.onCalcFields = [this](db::Dataset& P) {
        const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
        P.fieldByName(u"Stezenie_pom"_s)
            .setAsString(StezeniePyluWydruk(P.fieldByName(u"CEL"_s).asString(),
                                            P.fieldByName(u"STEZENIE"_s).asFloat(),
                                            karta ? Tbl.fieldByName(u"POMCALKPOM"_s).asInteger() : 0,
                                            karta ? Tbl.fieldByName(u"POMRESPPOM"_s).asInteger() : 0));
    };
    PTbl.setOrderBy(u"POMIARID"_s);

    qryGetNazCzyn.setObjectName(u"qryGetNazCzyn"_s);
    qryGetNazCzyn.setReadOnly(true);
    tabelaWynikow();
    listaSumowanych();
    probki();
}

void TEdDustR1Form::tabelaWynikow() {
    uzyjPasma(PrimaryMeas1, Tbl);
    m_lParamPyl = NapisPasma(PrimaryMeas1, u"lParamPyl"_s, TabelaWynikowPasma::kPar, 0, 683);
    // The order of these four row names is the order in which wynikiPrzedDrukiem lists its rows;
    // change both together.
    m_tabela = std::make_unique<TabelaWynikowPasma>(
        PrimaryMeas1, QStringList{u"Calk"_s, u"Resp"_s, u"Krzem"_s, u"Lacz"_s}, true, u"lOpCNP"_s);
    PoHakuBazy(PrimaryMeas1, [this](Band& p) { wynikiPrzedDrukiem(p); });
}

// Copies the card record into a plain structure, lets WynikiPyluDoWydruku decide texts and
// visibility from it and two options, and only places the outcome on the band.
void TEdDustR1Form::wynikiPrzedDrukiem(report::Band& Pasmo) {
    KartaPyluWydruk k;
    k.IdCzynn = Tbl.fieldByName(u"IDCZYNN"_s).asInteger();
    k.NazwaAtryb = Tbl.fieldByName(u"NAZWAATRYB"_s).asString();
    k.Wersja = Tbl.fieldByName(u"WERSJA"_s).asInteger();
    // The date comes from the session record, not the dust table; a null field becomes an invalid
    // QDate.
    const db::Field& data = PCzynSesTbl.fieldByName(u"DATAPOM"_s);
    k.DataPom = data.isNull() ? QDate() : data.asDate();
    // The last argument differs by field: -1 for limits, measured values and silica content, 0 for
    // uncertainties and the summed multiple.
    k.NDSCalk = WartoscPola(Tbl, u"NDSCALK"_s, -1);
    k.NDSResp = WartoscPola(Tbl, u"NDSRESP"_s, -1);
    k.PomCalk = WartoscPola(Tbl, u"POMCALK"_s, -1);
    k.PomResp = WartoscPola(Tbl, u"POMRESP"_s, -1);
    k.PomCalkPom = Tbl.fieldByName(u"POMCALKPOM"_s).asInteger();
    k.PomRespPom = Tbl.fieldByName(u"POMRESPPOM"_s).asInteger();
    k.PomCalkNP = WartoscPola(Tbl, u"POMCALKNP"_s, 0);
    k.PomRespNP = WartoscPola(Tbl, u"POMRESPNP"_s, 0);
    k.ZawKrzem = WartoscPola(Tbl, u"ZAWKRZEM"_s, -1);
    k.NDSLaczKrot = WartoscPola(Tbl, u"NDSLACZKROT"_s, 0);
    k.JednCalk = Tbl.fieldByName(u"JEDNCALK"_s).asString();
    k.JednResp = Tbl.fieldByName(u"JEDNRESP"_s).asString();
    k.PozUfnosc = Tbl.fieldByName(u"POZUFNOSC"_s).asString();
    const WynikiPyluWydruk t =
        WynikiPyluDoWydruku(k, {core::Opcje().RyzykoCNP, core::Opcje().WydrKPLaczNaraz});

    m_lParamPyl->setVisible(!t.ParamPyl.isEmpty());
    m_lParamPyl->setCaption(t.ParamPyl);
    QList<std::optional<WierszWynikowPasma>> wiersze;
    for (const WierszWynikuPylu* d : {&t.Frakcja1, &t.Frakcja2, &t.Krzemionka, &t.Laczne}) {
        if (!d->Widoczny) {
            // A hidden row still takes its place as nullopt, so the list keeps four entries and
            // later rows do not shift to another name.
            wiersze << std::nullopt;
            continue;
        }
        wiersze << WierszWynikowPasma{d->Lp,       d->Parametr,  d->Zmierzona,   d->Dopuszczalna,
                                      d->Krotnosc, d->Jednostka, d == &t.Laczne, d->Wyroznienie};
    }
    // The table starts one row height lower when the parameter line is shown, and at 0 when it is
    // hidden.
    m_tabela->Uloz(Pasmo, t.ParamPyl.isEmpty() ? 0 : TabelaWynikowPasma::kWiersz, wiersze,
                   t.PrzypisLaczne ? t.PrzypisLaczneTekst : QString(), t.UwagaCNP);
}

void TEdDustR1Form::listaSumowanych() {
    uzyjPasma(QRSubDetail1, qryGetNazCzyn);
    PasmoSumowanych(QRSubDetail1, qryGetNazCzyn, true);
}

void TEdDustR1Form::probki() {
    uzyjPasma(Detail, PTbl);
    Band* h = PrimaryPMeas;
    const NaglowekProbek n = KolumnyTabeliProbek(h, Detail, {35, 215, 255, 70, 330, 380, 425, 490});
    for (int i = 0; i < 3; ++i)
        m_lCzas[i] = n.Czas[i];
    // Position 550 and width 168 match the Stezenie_pom field below, which keeps the heading over
    // its column.
    NapisPasma(h, u"lPStez"_s, 550, 18, 168, u"Stężenie"_s);
    h->setHeight(84);
    // The captions are set in the hook because m_wariant gets its value in PrzedDrukiem, after
    // this layout is built.
    PoHakuBazy(h, [this](Band&) {
        const QList<QString> czas = NaglowekCzasuWydruk(m_wariant, core::Opcje().WzorDozym == 1);
        for (int i = 0; i < 3; ++i)
            m_lCzas[i]->setCaption(czas[i]);
    });

    Detail->addField(u"Stezenie_pom"_s, u"Stezenie_pom"_s, 550, 0, 168, 16);
}

void TEdDustR1Form::PrzedDrukiem() {
    PrimaryMeas->control<Label>(u"lZmierzona"_s)
        ->setCaption(core::Opcje().RyzykoCNP ? u"zmierzona*"_s : u"zmierzona"_s);
    // One variant, taken from the sample record PTbl stands on, serves the whole header; without
    // samples it is an empty string.
    m_wariant = PTbl.isOpen() && !PTbl.isEmpty() ? PTbl.fieldByName(u"WARIANT"_s).asString() : QString();

    // The dusts of the printed card's session that are summed.
    qryGetNazCzyn.close();
    // Both the dust and the session must match between PCzynSes and PPyly, otherwise a dust
    // measured in several sessions would bring in rows of the others. A dust marked 'T' whose
    // PomCalk is 0 or -1 is left out.
    qryGetNazCzyn.setSelect(u"SELECT DCzynn.Nazwa, PCzynSes.NrKartyPom "
                            u"FROM PCzynSes, PPyly, DCzynn "
                            u"WHERE ( PCzynSes.IdCzynn = PPyly.IdCzynn ) AND "
                            u"( PCzynSes.IdSesjaPom = PPyly.IdsesjaPom )  AND "
                            u"( PCzynSes.IdCzynn=DCzynn.Id ) AND "
                            u"( PPyly.CzySum ='T' )  AND "
                            u"( PPyly.PomCalk > 0.0 )  AND "
                            u"( PCzynSes.IdSesjaPom = :pIdsesjaPom )"_s,
                            {{u"pIdsesjaPom"_s, PCzynSesTbl.fieldByName(u"IDSESJAPOM"_s).asInteger()}});
    qryGetNazCzyn.open(core::MainData().Karty());
    // The option only switches the band; the query is opened either way.
    QRSubDetail1->setEnabled(core::Opcje().WydrKPLaczNaraz);
}

} // namespace kelm::chemical
