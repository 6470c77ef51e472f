/*
 * Prints the workstations grouped by risk level, highest level first, with the factors that gave
 * each its level. The dialog turns the ticked categories into levels, builds four data sources and
 * hands them to the report, which owns them until the run is over. The bands are nested as level,
 * structure path, workstation and factor, and the hook of an outer band sets the level or the
 * workstation for the sources of the inner ones. DrukowaneStan runs through all levels of a pass
 * and keeps a workstation from being printed again under a lower one. It is emptied at the start
 * of every pass.
 */
#include "reports/risk_category_report.h"

#include "core/program_state.h"
#include "core/report_data.h"
#include "core/window_style.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/data_source.h"
#include "platform/ui/tcolor.h"
#include "reports/id_lists.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The workstation alive at the reference date whose latest session on or before it holds a
// measured result at the level, for a factor still on the workstation.
const QString kWynikNaPoziomie =
    u" AND OStrukt.Id = OczStan.IdStan AND OczStan.IdCzynn = PCzynSes.IdCzynn "
    u" AND OStrukt.Id = OSesPom.IdStan "
    u" AND (OStrukt.DataUtw <= :nowdata AND (OStrukt.DataUsun >= :nowdata OR OStrukt.DataUsun IS NULL)) "
    u" AND OSesPom.Id = (SELECT MAX(s.Id) FROM OSesPom s WHERE s.IdStan = OStrukt.Id AND s.Data <= :nowdata) "
    u" AND OSesPom.Id = PCzynSes.IdSesjaPom AND PCzynSes.DataPom IS NOT NULL "
    u" AND PCzynSes.OcenaKonc = :OcenaKonc "_s;

// The day against which the workstations' lifetimes and the sessions' dates are compared; today
// when the program has no valid reference date.
QDate dataOdniesienia() {
    const QDate d = core::programState().DataStanu;
    return d.isValid() ? d : QDate::currentDate();
}

} // namespace

// The descending order matters: a workstation is printed under the first level that lists it, so
// this order makes that its highest. The first category stands for two levels, so ticking the
// first and the last gives 40, 30, 10.
QList<int> PoziomyKategorii(bool Duze, bool Srednie, bool Male) {
    QList<int> l;
    if (Duze) l << 40 << 30;
    if (Srednie) l << 20;
    if (Male) l << 10;
    return l;
}

// An unlisted value, such as the 0 that biezacyPoziom returns without data, gives an empty text.
QString NazwaPoziomuRyzyka(int Ocena) {
    switch (Ocena) {
    case 40: return u"PRACA WZBRONIONA"_s;
    case 30: return u"DUŻE"_s;
    case 20: return u"ŚREDNIE"_s;
    case 10: return u"MAŁE"_s;
    default: return {};
    }
}

// ---------------------------------------------------------------------------------------------

TQRKatRyz::TQRKatRyz() : TRamkaRaportu(*opisRamki(u"TQRKatRyz"_s)) {
    using report::BandType;
    Raport.setPrintIfEmpty(false);
    PoprzStruktTylkoDrukowane = true;
    const double szer = SzerokoscPasm();

    auto* t1 = ChildBand1->addLabel(u"qrlTytul1"_s, 14, 8, 692, 18,
                                    u"Zestawienie stanowisk  zakwalifikowanych do poszczególnych kategorii  ryzyka"_s);
    auto* t2 = ChildBand1->addLabel(u"qrlTytul2"_s, 14, 28, 692, 18, u"wg oceny zatwierdzonej (końcowej) w :"_s);
    for (auto* l : {t1, t2}) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setBold(true);
    }
    // Makes room for the two title lines: the second starts at 28 and is 18 high, so it ends at
    // 46.
    lTytNazw->setTop(50);

    // One group per level found.
    bOcena = Raport.addBand(BandType::Detail, u"bOcena"_s, 34);
    auto* ramka = bOcena->addShape(u"shOcena"_s, report::Shape::Kind::Rectangle, 0, 4, szer, 26);
    ramka->setPen(Qt::black);
    lRyzyko = bOcena->addLabel(u"lRyzyko"_s, 12, 9, 80, 16, u"RYZYKO :"_s);
    lRyzyko->setBold(true);
    lOcena = bOcena->addLabel(u"lOcena"_s, 96, 9, 400, 16);
    {
        QFont f = lOcena->font();
        f.setUnderline(true);
        lOcena->setFont(f);
    }
    // The text for level 40 is a complete statement and stands without the word before it.
    // Visibility is set for every level, because it would otherwise stay hidden for the levels
    // after 40.
    bOcena->onBeforePrint = [this](report::Band&, bool&) {
        const int Ocena = biezacyPoziom();
        lRyzyko->setVisible(Ocena != 40);
        lOcena->setCaption(NazwaPoziomuRyzyka(Ocena));
    };
    bOcena->onAfterPrint = [this](report::Band&, bool) {
        // The first workstation of each level prints its whole unit chain.
        PoprzStrukt.clear();
        // Moves the path source to the level just printed; the bands below then run over that
        // level's workstations.
        if (m_struktRyz)
            m_struktRyz->setParams({{u"nowdata"_s, dataOdniesienia()}, {u"OcenaKonc"_s, biezacyPoziom()}});
    };

    // The workstations of the level in tree order; each once, under its highest level.
    report::Band* pasmo = Raport.addSubDetail(u"bStrukt"_s, 17, bOcena);
    // Must come before the hook is taken over further down, since this call is what installs it.
    DodajPasmoStruktury(pasmo, [this] { return m_struktRyz ? m_struktRyz->value(u"ID"_s).toInt() : 0; });
    bStanowisko = Raport.addSubDetail(u"bStanowisko"_s, 18, pasmo);
    auto* lStan = bStanowisko->addLabel(u"lStanowisko"_s, 20, 2, 80, 16, u"Stanowisko: "_s);
    lStan->setBold(true);
    qrlStan = bStanowisko->addLabel(u"qrlStan"_s, 100, 2, szer - 100, 16);
    qrlStan->setWordWrap(true);
    qrlStan->setAutoStretch(true);
    bCzynnik = Raport.addSubDetail(u"bCzynnik"_s, 16, bStanowisko);
    bCzynnik->setPrintIfEmpty(false);
    bNaglCz = Raport.addSubDetailHeader(u"bNaglCz"_s, bCzynnik, 16);
    auto* lCz = bNaglCz->addLabel(u"lCzynnik"_s, 40, 0, 80, 16, u"Czynnik:"_s);
    lCz->setBold(true);
    auto* eNazwa = bCzynnik->addField(u"eNazwa"_s, u"NAZWA"_s, 60, 1, szer - 60, 14);
    eNazwa->setWordWrap(true);
    eNazwa->setAutoStretch(true);

    // Takes the hook that DodajPasmoStruktury installed and wraps it in one that first checks for
    // repeats. The lambda keeps its own copy, so the original can still be called after the band's
    // hook is replaced.
    const auto sciezka = std::move(pasmo->onBeforePrint);
    pasmo->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        const int Id = m_struktRyz ? m_struktRyz->value(u"ID"_s).toInt() : 0;
        // Printed under a higher level already: neither its path nor the workstation again.
        const bool Nowe = !DrukowaneStan.contains(Id);
        // Set both ways for every record, because the bands keep the state the previous
        // workstation left them in.
        for (report::Band* x : {bStanowisko, bNaglCz, bCzynnik})
            x->setEnabled(Nowe);
        // Returns before the path hook is called, so a skipped workstation leaves PoprzStrukt as
        // it was and the next one is compared with the path really printed.
        if (!Nowe) {
            Drukuj = false;
            return;
        }
        sciezka(b, Drukuj);
        // The parameters name the level and the key picks the rows of this one workstation, so the
        // band below sees only its line.
        m_stanRyz->setParams({{u"nowdata"_s, dataOdniesienia()}, {u"OcenaKonc"_s, biezacyPoziom()}});
        m_stanRyz->setKey(Id);
    };
    // Guards against a further row of a workstation already recorded, dropping its heading and
    // factors with it. For a new one it fills the line and points the factor source at the same
    // workstation and level.
    bStanowisko->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        const int Id = m_stanRyz->value(u"ID"_s).toInt();
        if (DrukowaneStan.contains(Id)) {
            Drukuj = false;
            bNaglCz->setEnabled(false);
            bCzynnik->setEnabled(false);
            return;
        }
        qrlStan->setCaption(m_stanRyz->value(u"KOD"_s).toString() + u" "_s +
                            m_stanRyz->value(u"SKROTNAZWA"_s).toString());
        m_czynn->setParams({{u"nowdata"_s, dataOdniesienia()}, {u"OcenaKonc"_s, biezacyPoziom()}});
        m_czynn->setKey(Id);
    };
    // Recorded only here, after the line is printed. Adding the workstation in the path band's
    // hook would make the check above find it at once and suppress its first and only line.
    bStanowisko->onAfterPrint = [this](report::Band&, bool Wydrukowane) {
        if (Wydrukowane) DrukowaneStan.insert(m_stanRyz->value(u"ID"_s).toInt());
    };
}

TQRKatRyz::~TQRKatRyz() = default;

// Reads the level from the current row of the outermost source, so it changes by itself as the
// report moves from group to group.
int TQRKatRyz::biezacyPoziom() const {
    return m_oceny ? m_oceny->value(u"OCENAKONC"_s).toInt() : 0;
}

// The report may run more than once over the same data, for counting pages and then for printing.
// Without the clearing, the second pass would take every workstation for a repeat and leave it
// out; the bands are switched on again because the last record may have left them off.
void TQRKatRyz::PrzedRaportem() {
    DrukowaneStan.clear();
    for (report::Band* x : {bStanowisko, bNaglCz, bCzynnik})
        x->setEnabled(true);
}

// The report takes ownership, while the bands get plain pointers; these stay valid until
// ZwolnijDane.
void TQRKatRyz::UstawDane(std::unique_ptr<report::TableDataSource> Oceny,
                          std::unique_ptr<core::QuerySource> StruktRyz,
                          std::unique_ptr<core::GroupedQuerySource> StanRyz,
                          std::unique_ptr<core::GroupedQuerySource> Czynn) {
    m_oceny = std::move(Oceny);
    m_struktRyz = std::move(StruktRyz);
    m_stanRyz = std::move(StanRyz);
    m_czynn = std::move(Czynn);
    Raport.setDataSource(m_oceny.get());
    bStrukt->setDataSource(m_struktRyz.get());
    bStanowisko->setDataSource(m_stanRyz.get());
    bCzynnik->setDataSource(m_czynn.get());
}

// The bands are detached first and the sources deleted afterwards, so no band is left pointing at
// a deleted source.
void TQRKatRyz::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    for (report::Band* b : {bStrukt, bStanowisko, bCzynnik})
        b->setDataSource(nullptr);
    m_czynn.reset();
    m_stanRyz.reset();
    m_struktRyz.reset();
    m_oceny.reset();
}

// ---------------------------------------------------------------------------------------------

TfrmKatRyz::TfrmKatRyz(QWidget* parent)
    : TDialogRaportu(
          [] {
              Ustawienia u{u"frmKatRyz"_s,
                           u"Zestawienie stanowisk w kategoriach ryzyka (wg oceny zatwierdzonej)"_s,
                           KontekstPomocy, Okres::Brak, ListaCzynnikow::Brak};
              u.GeometriaZ.clear();
              return u;
          }(),
          parent) {
    pOpcje->addWidget(new QLabel(u"Kategorie ryzyka : "_s, this));
    auto* wiersz = new QHBoxLayout;
    const auto pole = [this, wiersz](const QString& Nazwa, const QString& Tekst, ui::TColor Kolor) {
        auto* c = new QCheckBox(Tekst, this);
        c->setObjectName(Nazwa);
        core::ustawKolor(c, Kolor);
        wiersz->addWidget(c);
        // The clicked signal comes from the user's action only, so the setChecked calls in
        // showEvent do not run CosClick.
        connect(c, &QCheckBox::clicked, this, [this] { CosClick(); });
        return c;
    };
    cbDuze = pole(u"cbDuze"_s, u"DUŻE"_s, ui::clRed);
    cbSrednie = pole(u"cbSrednie"_s, u"ŚREDNIE"_s, ui::clYellow);
    cbMale = pole(u"cbMale"_s, u"MAŁE"_s, ui::clLime);
    pOpcje->addLayout(wiersz);
    pOpcje->addWidget(new QLabel(u"Struktura przedsiębiorstwa"_s, this));
}

TfrmKatRyz::~TfrmKatRyz() = default;

void TfrmKatRyz::showEvent(QShowEvent* e) {
    // Every showing starts with all three categories ticked; a choice made the last time the
    // dialog was open is not kept.
    for (QCheckBox* c : {cbDuze, cbSrednie, cbMale})
        c->setChecked(true);
    TDialogRaportu::showEvent(e);
}

// Made on first use and kept for later runs, which only exchange its data.
TRamkaRaportu& TfrmKatRyz::FormaRaportu() {
    if (!m_forma) m_forma = std::make_unique<TQRKatRyz>();
    return *m_forma;
}

QString TfrmKatRyz::NazwaPliku() const {
    return u"ZestKatRyz"_s;
}

// Builds the data for one run. The three workstation queries share the same structure condition
// and the same result condition, so a workstation found for the path band also has its line and
// factors; a change to one of them belongs in all three.
void TfrmKatRyz::PrzygotujZapytania(db::Transaction& Tr) {
    // Called for its side effect: m_forma must exist before the sources are handed over at the
    // end.
    FormaRaportu();
    const QList<int> Poziomy = PoziomyKategorii(cbDuze->isChecked(), cbSrednie->isChecked(), cbMale->isChecked());
    // Without a category the level list is empty: the run is refused as a wrong choice.
    if (Poziomy.isEmpty())
        throw db::DbError(-104, u"Nie wybrano kategorii ryzyka"_s, u"Zestawienie stanowisk w kategoriach ryzyka"_s);
    // The chosen levels that occur anywhere in the measurement results, highest first.
    auto Oceny = std::make_unique<report::TableDataSource>(QStringList{u"OCENAKONC"_s});
    // Keeps the order of the list, so the groups come out from the highest level down. The probe
    // looks at neither the chosen structure nor the date; it only leaves out levels that no result
    // has at all.
    for (int Poziom : Poziomy) {
        db::Query& q = Tr.prepared(u"SELECT FIRST 1 PCzynSes.OcenaKonc FROM PCzynSes WHERE PCzynSes.OcenaKonc = :OcenaKonc"_s);
        q.bind(u"OcenaKonc"_s, Poziom).exec();
        if (q.next()) Oceny->addRow({Poziom});
    }
    const QDate Data = dataOdniesienia();
    // A workstation with three factors at the level joins to three rows, which DISTINCT reduces to
    // one. Poz is selected because the rows are ordered by it, as column 2. The level 0 is only a
    // start value, replaced when a level band has printed. The shared condition begins with AND,
    // so it has to follow another one.
    auto StruktRyz = std::make_unique<core::QuerySource>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id, TMPIDPOZ.Poz FROM OStrukt, OczStan, OSesPom, PCzynSes, TMPIDPOZ WHERE "_s +
            WarunekStruktury(u"OStrukt.Id"_s) + kWynikNaPoziomie + u" AND OStrukt.Id = TMPIDPOZ.Id ORDER BY 2"_s,
        db::Params{{u"nowdata"_s, Data}, {u"OcenaKonc"_s, 0}});
    // The line and the factors of every workstation of the run, each from one statement per level.
    auto StanRyz = std::make_unique<core::GroupedQuerySource>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id AS KLUCZ, OStrukt.SkrotNazwa, OStrukt.Kod, OStrukt.Id FROM OStrukt, OczStan, "
        u" OSesPom, PCzynSes WHERE "_s +
            WarunekStruktury(u"OStrukt.Id"_s) + kWynikNaPoziomie,
        u"KLUCZ"_s);
    // The factors in name order (the listing order is otherwise the engine's).
    auto Czynn = std::make_unique<core::GroupedQuerySource>(
        Tr, u" SELECT DISTINCT OStrukt.Id AS KLUCZ, DCzynn.Nazwa FROM OStrukt, OczStan, OSesPom, PCzynSes, DCzynn "
            u" WHERE "_s + WarunekStruktury(u"OStrukt.Id"_s) + u" AND PCzynSes.IdCzynn = DCzynn.Id "_s +
                kWynikNaPoziomie + u" ORDER BY 2"_s,
        u"KLUCZ"_s);
    // Ownership of all four sources passes to the report here.
    m_forma->UstawDane(std::move(Oceny), std::move(StruktRyz), std::move(StanRyz), std::move(Czynn));
}

void TfrmKatRyz::PoWydruku() {
    // Releases the run's data but keeps the form; the pointer is null as long as no run has asked
    // for it.
    if (m_forma) m_forma->ZwolnijDane();
}

} // namespace kelm::reports
