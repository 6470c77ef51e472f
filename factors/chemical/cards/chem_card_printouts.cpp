/*
 * Lays out the chemical card printout in two versions and fills it from the card, its samples and
 * the session's summed agents. The constructor declares the table fields and then builds three
 * groups of bands on them. Hooks run before a band prints and supply what depends on the current
 * record or the options. PrzedDrukiem has to run once the card tables are positioned and before
 * the bands print, since it sets the method variant that the sample header reads and opens the
 * list of summed agents.
 */
#include "factors/chemical/cards/chem_card_printouts.h"

#include "core/delphi.h"
#include "core/main_data.h"
#include "core/options.h"
#include "factors/chemical/cards/printout_bands.h"
#include "factors/chemical/rules/chemical_printout.h"
#include "factors/chemical/rules/sample_entry.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

using report::Band;
using report::Label;

// Version 1 has the smaller set of columns; the code tests m_wersja > 1 wherever the two layouts
// differ.
TEdChemR1Form::TEdChemR1Form() : TEdChemR1Form(1) {}

TEdChemR1Form01::TEdChemR1Form01() : TEdChemR1Form(2) {}

TEdChemR1Form::~TEdChemR1Form() = default;

// The fields come before the three layout calls at the end, which attach bands to these datasets.
TEdChemR1Form::TEdChemR1Form(int Wersja) : m_wersja(Wersja) {
    using db::FieldType;
    Tbl.setTableName(u"PCZCHEM"_s);
    for (const QString& k : {u"NDSWZ"_s, u"NDSCHWZ"_s, u"NDSPWZ"_s, u"NDSZM"_s, u"NDSCHZM"_s, u"NDSPZM"_s,
                             u"KRNDS"_s, u"KRNDSCH"_s, u"KRNDSP"_s, u"NDSLACZKROT"_s})
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"CZYSUM"_s, FieldType::String, 1);
    // These columns are declared in version 2 alone, so code shared by both versions must test the
    // version or read them through WartoscPola, which accepts a missing column.
    if (m_wersja > 1) {
        for (const QString& k : {u"NDSZMNP"_s, u"NDSCHZMNP"_s, u"NDSPZMNP"_s})
            Tbl.addField(k, FieldType::Float);
        for (const QString& k : {u"NDSPOM"_s, u"NDSCHPOM"_s, u"NDSPPOM"_s})
            Tbl.addField(k, FieldType::Integer);
        Tbl.addField(u"CZYCZASNDSCH"_s, FieldType::String, 1);
        Tbl.addField(u"CZYSTEZNDSCH"_s, FieldType::String, 1);
        Tbl.addField(u"POZUFNOSC"_s, FieldType::String, 250);
    }
    // The samples of the two versions are kept in different tables.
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
        // The text of a sample depends on the card as well as on the sample, so the three values
        // are taken from the current record of Tbl at each calculation. The order NDS, NDSCh, NDSP
        // must stay as it is, because they are passed on by position.
        PTbl.onCalcFields = [this](db::Dataset& P) {
            int pom[3] = {0, 0, 0};
            const QString kol[3] = {u"NDSPOM"_s, u"NDSCHPOM"_s, u"NDSPPOM"_s};
            // The samples may be calculated while the card table is closed or empty; zeros then
            // stand in for its values.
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
    // Six rows are made in advance, the upper limit on what one card can show; without a frame, a
    // marked row gets a red bar.
    m_tabela = std::make_unique<TabelaWynikowPasma>(
        PrimaryMeas1, QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}, false, u"lUwagaCNP"_s);
    PoHakuBazy(PrimaryMeas1, [this](Band& p) { wynikiPrzedDrukiem(p); });
}

// Collects the card record into a plain structure, lets WynikiDoWydruku decide the rows and notes,
// and passes them to the row table. It runs for each printing of the band, so the options are read
// afresh.
void TEdChemR1Form::wynikiPrzedDrukiem(report::Band& Pasmo) {
    KartaChemWydruk k;
    const QString wz[3] = {u"NDSWZ"_s, u"NDSCHWZ"_s, u"NDSPWZ"_s};
    const QString zm[3] = {u"NDSZM"_s, u"NDSCHZM"_s, u"NDSPZM"_s};
    const QString kr[3] = {u"KRNDS"_s, u"KRNDSCH"_s, u"KRNDSP"_s};
    const QString pom[3] = {u"NDSPOM"_s, u"NDSCHPOM"_s, u"NDSPPOM"_s};
    const QString np[3] = {u"NDSZMNP"_s, u"NDSCHZMNP"_s, u"NDSPZMNP"_s};
    for (int i = 0; i < 3; ++i) {
        // A null or missing value becomes -1 here, which keeps it apart from a stored 0. The last
        // two groups fall back to 0, so in version 1, which lacks those columns, Pom and NP are
        // all zeros.
        k.Wz[i] = WartoscPola(Tbl, wz[i], -1);
        k.Zm[i] = WartoscPola(Tbl, zm[i], -1);
        k.Kr[i] = WartoscPola(Tbl, kr[i], -1);
        k.Pom[i] = int(WartoscPola(Tbl, pom[i], 0));
        k.NP[i] = WartoscPola(Tbl, np[i], 0);
    }
    k.NDSLaczKrot = WartoscPola(Tbl, u"NDSLACZKROT"_s, 0);
    // The text columns are read with fieldByName, without the fallback of WartoscPola, hence the
    // version test.
    if (m_wersja > 1) {
        k.CzyCzasNDSCh = Tbl.fieldByName(u"CZYCZASNDSCH"_s).asString();
        k.CzyStezNDSCh = Tbl.fieldByName(u"CZYSTEZNDSCH"_s).asString();
        k.PozUfnosc = Tbl.fieldByName(u"POZUFNOSC"_s).asString();
    }
    const OpcjeWydrukuChem o{core::Opcje().RyzykoCNP, core::Opcje().WydrKPLaczNaraz};
    const TabelaWynikowChem t = WynikiDoWydruku(k, o, m_wersja);

    QList<std::optional<WierszWynikowPasma>> wiersze;
    // Filled by position, so the order must follow the members of WierszWynikowPasma; Pasek ends
    // up as its Znak.
    for (const WierszWynikuChem& d : t.Wiersze)
        wiersze << WierszWynikowPasma{d.Lp,       d.Parametr,  d.Zmierzona, d.Dopuszczalna,
                                      d.Krotnosc, d.Jednostka, d.Odnosnik,  d.Pasek};
    // An empty footnote text hides the footnote and takes no height.
    m_tabela->Uloz(Pasmo, 0, wiersze, t.PrzypisLaczne ? t.PrzypisLaczneTekst : QString(), t.UwagaCNP);
}

void TEdChemR1Form::listaSumowanych() {
    uzyjPasma(QRSubDetail1, qryGetNazCzyn);
    // Version 2 adds the card number in brackets to each name.
    PasmoSumowanych(QRSubDetail1, qryGetNazCzyn, m_wersja > 1);
}

void TEdChemR1Form::probki() {
    uzyjPasma(Detail, PTbl);
    Band* h = PrimaryPMeas;
    const bool w2 = m_wersja > 1;
    // Version 2 puts the hour column at 510, 65 wide, so the concentration moves to 580 and ends
    // at 580 + 138 = 718; in version 1 it ends at 648.
    const double xStez = w2 ? 580 : 510;
    NapisPasma(h, u"lPOpis"_s, 35, 18, 200, u"Opis czynności"_s);
    NapisPasma(h, u"lPCel"_s, 240, 18, 45, u"Cel"_s);
    NapisPasma(h, u"lPCel2"_s, 240, 34, 45, u"pomiaru"_s);
    NapisPasma(h, u"lPMetoda"_s, 290, 18, 45, u"Metoda"_s);
    NapisPasma(h, u"lPMetoda2"_s, 290, 34, 45, u"pom."_s);
    NapisPasma(h, u"lPOkres"_s, 340, 18, 40, u"Okres"_s);
    NapisPasma(h, u"lPOkres2"_s, 340, 34, 40, u"pom."_s);
    NapisPasma(h, u"lPNumer"_s, 385, 18, 60, u"Numer"_s);
    m_lNumer = NapisPasma(h, u"lPNumer2"_s, 385, 34, 60, u"próbki"_s);
    NapisPasma(h, u"lPCzas"_s, 450, 18, 55, u"Czas"_s);
    // The lines get tops 34, 50 and 66 and the names lPCzas2 to lPCzas4. The last one ends at 82,
    // just inside the header height of 84 set below.
    for (int i = 0; i < 3; ++i)
        m_lCzas[i] = NapisPasma(h, u"lPCzas"_s + QString::number(i + 2), 450, 34 + 16 * i, 55);
    if (w2) {
        NapisPasma(h, u"lPGodz"_s, 510, 18, 65, u"Godzina"_s);
        NapisPasma(h, u"lPGodz2"_s, 510, 34, 65, u"rozpocz."_s);
        NapisPasma(h, u"lPGodz3"_s, 510, 50, 65, u"poboru"_s);
    }
    NapisPasma(h, u"lPStez"_s, xStez, 18, 138, u"Stężenie"_s);
    NapisPasma(h, u"lPStez2"_s, xStez, 34, 138, u"[mg/m³]"_s);
    h->setHeight(84);
    // The captions wait until printing because the variant is unknown while the form is being
    // built.
    PoHakuBazy(h, [this](Band&) {
        // Both branches must give at least three texts, as the loop reads indexes 0 to 2; an empty
        // one leaves its line blank.
        const QList<QString> czas = m_wersja > 1
                                        ? NaglowekCzasuWydruk(m_wariant, core::Opcje().WzorDozym == 1)
                                        : QList<QString>{u"poboru"_s, u"[min]"_s, QString()};
        for (int i = 0; i < 3; ++i)
            m_lCzas[i]->setCaption(czas[i]);
        m_lNumer->setCaption(m_wersja > 1 && m_wariant == kBezp ? u"pomiaru"_s : u"próbki"_s);
    });

    Band* d = Detail;
    d->addField(u"POMIARID"_s, u"POMIARID"_s, 0, 0, 30, 16);
    d->addField(u"CZYNNOSC"_s, u"CZYNNOSC"_s, 35, 0, 200, 16);
    d->addField(u"CEL"_s, u"CEL"_s, 240, 0, 45, 16);
    d->addField(u"WARIANT"_s, u"WARIANT"_s, 290, 0, 45, 16);
    d->addField(u"OKRESPOM"_s, u"OKRESPOM"_s, 340, 0, 40, 16);
    d->addField(u"NRPROBKI"_s, u"NRPROBKI"_s, 385, 0, 60, 16);
    d->addField(u"CZAS"_s, u"CZAS"_s, 450, 0, 55, 16);
    if (w2) {
        // A null time is passed on as 0.0, so TekstGodziny decides what an unset hour looks like.
        d->addField(u"GODZPNDSCH"_s, u"GODZPNDSCH"_s, 510, 0, 65, 16)->setTextHook([](const QVariant& v) {
            return TekstGodziny(v.isNull() ? 0.0 : core::toDateTime(v.toDateTime()));
        });
        // Version 2 prints the calculated text, version 1 the stored number.
        d->addField(u"Stezenie_pom"_s, u"Stezenie_pom"_s, xStez, 0, 138, 16);
    } else {
        d->addField(u"STEZENIE"_s, u"STEZENIE"_s, xStez, 0, 138, 16);
    }
}

void TEdChemR1Form::PrzedDrukiem() {
    // The caption is set in both cases, so a form printed again after the option changed does not
    // keep the old asterisk.
    if (m_wersja > 1 && core::Opcje().RyzykoCNP)
        PrimaryMeas->control<Label>(u"lZmierzona"_s)->setCaption(u"zmierzona*"_s);
    else
        PrimaryMeas->control<Label>(u"lZmierzona"_s)->setCaption(u"zmierzona"_s);
    // One variant serves the whole header: that of the current sample record, or an empty text
    // when there are no samples.
    m_wariant = PTbl.isOpen() && !PTbl.isEmpty() ? PTbl.fieldByName(u"WARIANT"_s).asString() : QString();

    // The agents of the printed card's session that are summed.
    qryGetNazCzyn.close();
    // An agent is listed only with CzySum 'T' and a measured NDSZm above zero, so a value of 0, -1
    // or null leaves it out. The session comes from the current PCzynSesTbl record, which must
    // already be the printed card's.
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
    // In version 1 the list is always enabled; in version 2 it follows the option that
    // WynikiDoWydruku also receives.
    QRSubDetail1->setEnabled(m_wersja > 1 ? core::Opcje().WydrKPLaczNaraz : true);
}

} // namespace kelm::chemical
