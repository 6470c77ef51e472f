/*
 * Builds and runs a two-level card: room or task rows, each with its own light readings, from
 * which the worst case is worked out and stored. The tables form a chain, Tbl to PTbl to PPTbl,
 * and the lower grid follows the current room row. Every calculation passes through oblicz, which
 * gathers the readings of all rooms, calls the rule function chosen by the construction flag and
 * writes the answer to the card, the plane labels and the status. The result is held in a variant
 * because the two cards return different types. The room rows themselves are filled from a dialog
 * in DBGrid1DblClick.
 */
#include "factors/vibration_lighting/lighting/cards/room_card_editors.h"

#include "core/options.h"
#include "core/window_positions.h"
#include "factors/vibration_lighting/lighting/cards/card_support.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "factors/vibration_lighting/rules/lighting_cards.h"
#include "factors/vibration_lighting/rules/lighting_ratings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <map>
#include <variant>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

// The illuminance card's uncertainty edit warns about text that is not a number.
QString lighNiepewnoscNatezenia(const QString& Tekst) {
    // The condition covers both empty text and a valid number, so an edit left blank gives no
    // warning.
    return Tekst.isEmpty() || NiepewnoscCalkowita(Tekst) ? QString() : KomunikatNiepewnoscCalkowita();
}

QString lighNiepewnoscRownomiernosci(const QString& Tekst) {
    return Tekst.isEmpty() ? QString() : OstrzezenieNiepewnosciRownomiernosciKarty(Tekst);
}

} // namespace

// The order of construction matters: the tables get their fields first, then the grids are built
// on them, then the row helper that needs both grids, and last the result panel bound to Tbl.
TEdLighPomieszczeniaV2::TEdLighPomieszczeniaV2(bool Rownomiernosc, QWidget* parent)
    : TBaseForm(parent), m_rownomiernosc(Rownomiernosc) {
    using db::FieldType;
    setObjectName(Rownomiernosc ? u"EdLighR1Form"_s : u"EdLighNForm_01"_s);
    setWindowTitle(Rownomiernosc ? u"Oświetlenie : równomierność"_s : u"Oświetlenie : natężenie"_s);
    const QString wynik = Rownomiernosc ? u"OSWROWN"_s : u"OSWNATZ"_s;
    const QString wynikOt = Rownomiernosc ? u"OSWROWNOT"_s : u"OSWNATZOT"_s;
    const QString niepewnosc = Rownomiernosc ? u"OSWROWNNP"_s : u"OSWNATNP"_s;
    Tbl.setTableName(Rownomiernosc ? u"POSWROWN"_s : u"POSWNATZ"_s);
    Tbl.addField(wynik, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(wynikOt, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(u"NRPLASZCZ"_s, FieldType::Integer);
    Tbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    Tbl.addField(niepewnosc, FieldType::Float).setDisplayFormat(Rownomiernosc ? u"0.00"_s : u"0"_s);
    // The uniformity card has no field for the room's name or limits. Its room name is kept in
    // m_nazwaPom instead, so code that touches these fields must first check the flag.
    if (!Rownomiernosc) {
        Tbl.addField(u"IDPOMIESZ"_s, FieldType::Integer);
        Tbl.addField(u"WARTDOPOSWN"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
        Tbl.addField(u"NAZWAPOMIESZ"_s, FieldType::String, 255);
        Tbl.addField(u"WARTDOPOSWNOT"_s, FieldType::Float);
    }

    // ---- room/task rows
    PTbl.setTableName(Rownomiernosc ? u"POSWRP_01"_s : u"POSWNP_01"_s);
    PTbl.addField(u"IDPOM"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"IDDNDSOSW1"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"NAZWA"_s, FieldType::String, 255);
    PTbl.addField(u"WARTDOPNAT"_s, FieldType::Float);
    // m_wiersze has no object yet at this point; it is created below, once both grids exist.
    lighTabelaPomieszczen(*this, u"IDPOM"_s, m_wiersze);

    // ---- readings of a room/task row
    PPTbl.setTableName(Rownomiernosc ? u"POSWRPP_01"_s : u"POSWNPP_01"_s);
    PPTbl.addField(u"IDPOM"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    db::Field& plaszczyzna = PPTbl.addField(u"NRPLASZCZ"_s, FieldType::Integer);
    // Only the illuminance card checks the number and remembers it as it is entered. On the
    // uniformity card the remembered plane is set by oblicz alone.
    if (!Rownomiernosc)
        plaszczyzna.onValidate = [this](db::Field& f) {
            if (f.isNull()) return;
            lighOdmow(BladNumeruPlaszczyzny(f.asInteger()));
            zapamietany().NrPlaszcz = f.asInteger();
        };
    PPTbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);
    // The check applies when the grid's current column is the one showing this field. Values set
    // by code while another column is current, such as those of a new reading, pass without it.
    PPTbl.addField(u"MIEJSCEPOM"_s, FieldType::String, 15).onValidate = [this](db::Field& f) {
        // Checked as typed into the grid's field column.
        auto* m = qobject_cast<db::DatasetModel*>(DBGrid2->model());
        const QModelIndex i = DBGrid2->currentIndex();
        if (!m || !i.isValid() || m->fieldAt(i.column()) != &f) return;
        lighOdmow(BladMiejscaPomiaru(f.asString()));
    };
    PPTbl.addField(u"OSWNATZ"_s, FieldType::Float).setDisplayFormat(u".##"_s).onValidate = [](db::Field& f) {
        lighOdmow(BladNatezenia(f.asFloat()));
    };
    // A reading number is unique only within its room row, so the key needs IDPOM as well as ID.
    PPTbl.setKeyFields(u"ID;IDPOM;POMIARID"_s);
    PPTbl.setOrderBy(u"IDPOM,POMIARID"_s);
    // Linked on both fields, so PPTbl normally holds just the readings of the current room row.
    // oblicz has to lift this for the time it collects them.
    PPTbl.setMaster(&PTbl, u"ID;IDPOM"_s, u"ID;IDPOM"_s);
    // The number is worked out before the insertion, while the count still covers the existing
    // readings alone: with three readings in the room row, the new one gets 4.
    PPTbl.beforeInsert = [this](db::Dataset& P) { m_nastepnyOdczyt = P.recordCount() + 1; };
    // Both key parts are copied from the rows above, the card's ID and the room's IDPOM, which
    // ties the new reading to the room row current at that moment.
    PPTbl.onNewRecord = [this](db::Dataset& P) {
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"IDPOM"_s).setAsInteger(PTbl.fieldByName(u"IDPOM"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepnyOdczyt);
        P.fieldByName(u"OSWNATZ"_s).setValue(0.0);
        // This counts within one room row, so the first reading of every room starts afresh on
        // plane 1, unnamed, in the task field. Later readings take over the remembered plane, name
        // and field.
        const bool pierwszy = m_nastepnyOdczyt == 1;
        const ZapamietanyOdczyt z = pierwszy ? ZapamietanyOdczyt{1, {}, MiejsceZadania()} : zapamietany();
        P.fieldByName(u"NRPLASZCZ"_s).setAsInteger(z.NrPlaszcz);
        P.fieldByName(u"NAZWAPLASZCZ"_s).setAsString(z.NazwaPlaszcz);
        P.fieldByName(u"MIEJSCEPOM"_s).setAsString(z.MiejscePom);
    };

    // ---- the grids
    auto* podzial = new QSplitter(Qt::Vertical);
    pGora = new QWidget;
    pGora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(pGora);
    gl->setContentsMargins(0, 0, 0, 0);
    DBGrid1 = lighSiatka(pGora, u"DBGrid1"_s, PTbl,
                         {lighKolumna(u"IDPOM"_s, u"L.p."_s, 4, true),
                          lighKolumna(u"NAZWA"_s, u" Rodzaj wnętrza (strefy), zadania lub czynności"_s, 50, true),
                          lighKolumna(u"WARTDOPNAT"_s,
                                      Rownomiernosc ? u"Eksploatacyjne natężenia oświetlenia\n[lx]"_s
                                                    : u"Eksploatacyjne natężenie oświetlenia\n[lx]"_s,
                                      18, true)});
    gl->addWidget(DBGrid1);
    podzial->addWidget(pGora);
    db::GridColumn pole = lighKolumna(u"MIEJSCEPOM"_s, u"Rodzaj pola"_s, 10);
    pole.pickList = MiejscaPomiaru();
    DBGrid2 = lighSiatka(nullptr, u"DBGrid2"_s, PPTbl,
                         {lighKolumna(u"POMIARID"_s, u"Nr\npomiaru"_s, 6, true),
                          lighKolumna(u"CZYNNOSC"_s, u"Opis czynności"_s, 30),
                          lighKolumna(u"NRPLASZCZ"_s, u"Numer\npłaszczyzny"_s, 10),
                          lighKolumna(u"NAZWAPLASZCZ"_s, u"Nazwa płaszczyzny"_s, 20), pole,
                          lighKolumna(u"OSWNATZ"_s, u"Natężenie\n[lx]"_s, 10)});
    podzial->addWidget(DBGrid2);
    DodajNaStronie(podzial, 1);
    m_wiersze = new WierszePomieszczenOsw(this, DBGrid1, DBGrid2,
                                          u"Kliknij dwukrotnie, aby dodać lub zmodyfikować pozycję"_s,
                                          [this] { DBGrid1DblClick(); });

    // ---- the result: per-plane values of the worst type, the worst case, the uncertainty
    m_pola = new PolaKartyOsw(this);
    auto* dol = new QGroupBox;
    dol->setObjectName(u"pWynik"_s);
    auto* g = new QGridLayout(dol);
    g->addWidget(new QLabel(u"Numer płaszczyzny"_s, dol), 0, 0);
    g->addWidget(
        new QLabel(Rownomiernosc ? u"Równo-\nmierność\nzadania"_s : u"Średnie\nnatężenie\nzadania"_s, dol), 1,
        0);
    g->addWidget(new QLabel(u"otoczenia"_s, dol), 2, 0);
    for (int i = 0; i < kLiczbaPlaszczyzn; ++i) {
        g->addWidget(new QLabel(QString::number(i + 1), dol), 0, i + 1, Qt::AlignCenter);
        Zadanie[i] = new QLabel(dol);
        Zadanie[i]->setObjectName(u"lZadanie%1"_s.arg(i + 1));
        g->addWidget(Zadanie[i], 1, i + 1, Qt::AlignCenter);
        Otoczenie[i] = new QLabel(dol);
        Otoczenie[i]->setObjectName(u"lOtoczenie%1"_s.arg(i + 1));
        g->addWidget(Otoczenie[i], 2, i + 1, Qt::AlignCenter);
    }
    auto* najgorszy = new QHBoxLayout;
    najgorszy->addWidget(new QLabel(u"Najgorsze warunki oświetlenia dla:"_s, dol));
    dbeNazwaPom = new QLineEdit(dol);
    dbeNazwaPom->setObjectName(u"dbeNazwaPom"_s);
    dbeNazwaPom->setReadOnly(true);
    najgorszy->addWidget(dbeNazwaPom, 1);
    najgorszy->addWidget(new QLabel(Rownomiernosc ? u"w polu:"_s : u"w polu [lx]:"_s, dol));
    dbeWynikZad = m_pola->Dodaj(dol, u"dbe"_s + wynik, Tbl, wynik, true);
    dbeWynikOt = m_pola->Dodaj(dol, u"dbe"_s + wynikOt, Tbl, wynikOt, true);
    for (QLineEdit* e : {dbeWynikZad, dbeWynikOt}) {
        e->setMaximumWidth(80);
        najgorszy->addWidget(e);
    }
    g->addLayout(najgorszy, 3, 0, 1, kLiczbaPlaszczyzn + 1);
    pCNP = new QWidget(dol);
    pCNP->setObjectName(u"pCNP"_s);
    auto* cnp = new QHBoxLayout(pCNP);
    cnp->setContentsMargins(0, 0, 0, 0);
    cnp->addWidget(new QLabel(Rownomiernosc ? u"Niepewność"_s : u"Niepewność [lx]"_s, pCNP));
    dbeNiepewnosc = m_pola->Dodaj(pCNP, u"dbe"_s + niepewnosc, Tbl, niepewnosc, false,
                                  Rownomiernosc ? lighNiepewnoscRownomiernosci : lighNiepewnoscNatezenia);
    dbeNiepewnosc->setMaximumWidth(80);
    cnp->addWidget(dbeNiepewnosc);
    cnp->addStretch(1);
    // Hidden until FormShow, since showing it depends on an option and, for illuminance, on the
    // version stored in the opened card.
    pCNP->hide();
    g->addWidget(pCNP, 4, 0, 1, kLiczbaPlaszczyzn + 1);
    g->setColumnStretch(kLiczbaPlaszczyzn + 1, 1);
    DodajNaStronie(dol);
    DescrData->show();

    // The room name's edit is filled by odswiez and not bound to a field, so it has to be
    // refreshed by hand whenever the card row changes or the table is reset.
    connect(&Tbl, &db::Dataset::rowChanged, this, [this] { odswiez(); });
    connect(&Tbl, &db::Dataset::resetDone, this, [this] { odswiez(); });
}

TEdLighPomieszczeniaV2::~TEdLighPomieszczeniaV2() {
    // The size is saved first, while pGora and the splitter around it still exist.
    core::ZapiszRozmiarFormy(this, pGora);
    // Off the grids before they and the card's tables go.
    delete m_wiersze;
    m_wiersze = nullptr;
}

// A key of its own for each card, so the two do not pass remembered planes to each other.
ZapamietanyOdczyt& TEdLighPomieszczeniaV2::zapamietany() const {
    return Zapamietany(m_rownomiernosc ? u"TEdLighR1Form"_s : u"TEdLighNForm_01"_s);
}

// Shows an empty name when there is no card row. Otherwise the name comes from the member set by
// the last calculation (uniformity) or from the stored field (illuminance).
void TEdLighPomieszczeniaV2::odswiez() {
    const bool dane = Tbl.isOpen() && !Tbl.isEmpty();
    dbeNazwaPom->setText(!dane             ? QString()
                         : m_rownomiernosc ? m_nazwaPom
                                           : Tbl.fieldByName(u"NAZWAPOMIESZ"_s).asString());
    m_pola->Odswiez();
}

void TEdLighPomieszczeniaV2::FormShow() {
    TBaseForm::FormShow();
    m_wiersze->Otwarto();
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    // The version is tested for illuminance only, where it must be above 1; the uniformity card
    // depends on the option alone.
    pCNP->setVisible(core::Opcje().RyzykoCNP &&
                     (m_rownomiernosc || (karta && Tbl.fieldByName(u"WERSJA"_s).asInteger() > 1)));
    // Clears the old result of a card not yet computed. If the calculation then yields no results,
    // the card keeps these zeros and not an earlier value.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && karta) {
        Tbl.edit();
        if (m_rownomiernosc) {
            Tbl.fieldByName(u"OSWROWN"_s).setValue(0.0);
        } else {
            Tbl.fieldByName(u"OSWNATZ"_s).setValue(0.0);
            Tbl.fieldByName(u"NAZWAPOMIESZ"_s).setAsString({});
        }
    }
    PrzeliczKarte();
    odswiez();
}

void TEdLighPomieszczeniaV2::PTblAfterDelete() {
    // The base class handles the deletion before the row helper reacts to it.
    TBaseForm::PTblAfterDelete();
    m_wiersze->PoUsunieciu();
}

void TEdLighPomieszczeniaV2::ObliczKarte() {
    oblicz();
}

// The same calculation as ObliczKarte, but the current room row is noted first and restored
// afterwards, so the user stays on the row being worked on. A bookmark of 0 is taken as no row to
// return to.
void TEdLighPomieszczeniaV2::ObliczDaneSzcz() {
    const db::Bookmark b = PTbl.bookmark();
    oblicz();
    if (b != 0) PTbl.gotoBookmark(b);
}

// Opens the room-type dialog with the values of the current row, or with zeros when there are no
// rows, and copies the choice back. Cancelling returns before the table is touched.
void TEdLighPomieszczeniaV2::DBGrid1DblClick() {
    // Under a read-only right the dialog changes nothing, so it is not opened.
    if (TylkoDoOdczytu()) return;
    const bool wiersz = PTbl.isOpen() && !PTbl.isEmpty();
    const int id = wiersz ? PTbl.fieldByName(u"IDDNDSOSW1"_s).asInteger() : 0;
    // The cast drops any fraction because the dialog takes a whole number: 300.5 is passed as 300.
    const int dop = wiersz ? static_cast<int>(PTbl.fieldByName(u"WARTDOPNAT"_s).asFloat()) : 0;
    TfrmOswStan::Wynik w;
    if (!TfrmOswStan::Forma().WykonajForm(m_rownomiernosc ? 2 : 1, id, dop, w)) return;
    PTbl.edit();
    // Type, name and limit are written in one edit, so the row is not posted with the name of one
    // type and the limit of another.
    PTbl.fieldByName(u"IDDNDSOSW1"_s).setAsInteger(w.IDPom);
    PTbl.fieldByName(u"NAZWA"_s).setAsString(w.NazwaPom);
    PTbl.fieldByName(u"WARTDOPNAT"_s).setValue(double(w.DopNatz));
    PTbl.post();
}

// Works in two stages. Inside the block it reads the rooms and readings, computes, and corrects
// negative readings; after it, it writes the result to the card row, the labels and the status.
void TEdLighPomieszczeniaV2::oblicz() {
    QList<PomieszczenieOsw> pomieszczenia;
    // Indexed by room and then by reading, in step with pomieszczenia and its Odczyty. It leads
    // from a position in the rule function's answer back to a table row.
    QList<QList<int>> wiersze; // the PPTbl row of every reading
    // Declared outside the block because the card is written after the block ends. It starts out
    // holding an empty illuminance result, which the uniformity card replaces.
    std::variant<KartaNatezeniaV2, KartaRownomiernosciV2> wynik;
    {
        // While this object lives, PPTbl holds the readings of all the room rows and not just the
        // current one. The row numbers gathered below are valid only for that time, so the
        // corrections also have to be made inside this block.
        WszystkiePodwiersze wszystkie(PPTbl, PTbl, u"ID;IDPOM"_s);
        std::map<int, int> pozycje; // IDPOM -> room row
        const int pId = PTbl.fieldByName(u"IDPOM"_s).index(),
                  pTyp = PTbl.fieldByName(u"IDDNDSOSW1"_s).index(),
                  pNazwa = PTbl.fieldByName(u"NAZWA"_s).index(),
                  pDop = PTbl.fieldByName(u"WARTDOPNAT"_s).index();
        for (int r = 0; r < PTbl.recordCount(); ++r) {
            // The size is taken before the room is appended, which makes it the index the room is
            // about to get. Rooms with IDPOM 4 and 7 get positions 0 and 1.
            pozycje[PTbl.valueAt(r, pId).toInt()] = int(pomieszczenia.size());
            pomieszczenia << PomieszczenieOsw{PTbl.valueAt(r, pTyp).toInt(),
                                              PTbl.valueAt(r, pNazwa).toString(),
                                              PTbl.valueAt(r, pDop).toDouble(),
                                              {}};
            wiersze << QList<int>{};
        }
        const int oId = PPTbl.fieldByName(u"IDPOM"_s).index(), oNat = PPTbl.fieldByName(u"OSWNATZ"_s).index(),
                  oNr = PPTbl.fieldByName(u"NRPLASZCZ"_s).index(),
                  oNazwa = PPTbl.fieldByName(u"NAZWAPLASZCZ"_s).index(),
                  oPole = PPTbl.fieldByName(u"MIEJSCEPOM"_s).index();
        for (int r = 0; r < PPTbl.recordCount(); ++r) {
            const auto p = pozycje.find(PPTbl.valueAt(r, oId).toInt());
            // A reading whose room row is not in PTbl is left out of the calculation.
            if (p == pozycje.end()) continue;
            pomieszczenia[p->second].Odczyty
                << OdczytOsw{PPTbl.valueAt(r, oNat).toDouble(), PPTbl.valueAt(r, oNr).toInt(),
                             PPTbl.valueAt(r, oNazwa).toString(), PPTbl.valueAt(r, oPole).toString()};
            // Must go with the append to Odczyty above. If row 5 of PPTbl is the first reading of
            // the room at position 1, then wiersze[1][0] is 5.
            wiersze[p->second] << r;
        }
        if (m_rownomiernosc)
            wynik = ObliczKarteRownomiernosciV2(pomieszczenia);
        else
            wynik = ObliczKarteNatezeniaV2(pomieszczenia);
        // The explicit return type makes the lambda hand out a reference into wynik instead of a
        // copy. std::visit needs the same type from both alternatives, so their Ujemne lists must
        // stay alike.
        const auto& ujemne = std::visit(
            [](const auto& k) -> const auto& { return k.Ujemne; }, wynik);
        // Negative readings (only in stored data: typing refuses them) are set to 0 in the table.
        if (!ujemne.isEmpty() && !TylkoDoOdczytu()) {
            // Both recalculation switches are turned off while the readings are posted, because
            // either could lead back into oblicz. Their earlier values are restored afterwards.
            const bool karta = PrzeliczacKarte, szczegoly = PrzeliczacDaneSzcz;
            PrzeliczacKarte = PrzeliczacDaneSzcz = false;
            for (const auto& [pom, odczyt] : ujemne) {
                // The pair gives a room position and a reading position. With wiersze[1] holding 5
                // and 8, the pair (1, 1) leads to row 8.
                PPTbl.moveTo(wiersze[pom][odczyt]);
                PPTbl.edit();
                PPTbl.fieldByName(u"OSWNATZ"_s).setValue(0.0);
                PPTbl.post();
            }
            PrzeliczacKarte = karta;
            PrzeliczacDaneSzcz = szczegoly;
        }
    }

    // A reference to the part common to both result types. It points into wynik, which must not be
    // assigned again while k is in use.
    const WynikKartyOsw& k = std::visit([](const auto& w) -> const WynikKartyOsw& { return w; }, wynik);
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    // The card row is put into edit mode here if it is not already, since the fields below are set
    // on every calculation that has results.
    if (karta && !Tbl.isEditing()) Tbl.edit();
    std::visit(
        [&](const auto& w) {
            // With no last reading, the remembered plane, name and field stay as they were.
            if (w.Ostatni)
                zapamietany() = {w.Ostatni->NrPlaszcz, w.Ostatni->NazwaPlaszcz, w.Ostatni->MiejscePom};
            const auto zad = EtykietyPlaszczyzn(w.Zadanie), ot = EtykietyPlaszczyzn(w.Otoczenie);
            for (int i = 0; i < kLiczbaPlaszczyzn; ++i) {
                // The red mark goes by plane number, so the task and surroundings values of the
                // same plane are marked together.
                lighEtykieta(Zadanie[i], zad[i], i + 1 == w.Czerwona);
                lighEtykieta(Otoczenie[i], ot[i], i + 1 == w.Czerwona);
            }
        },
        wynik);
    if (karta) {
        // get_if gives null for the other card's type, so at most one of these two blocks runs.
        // When Wyniki is empty, neither does, and the stored fields keep their values.
        if (const auto* n = std::get_if<KartaNatezeniaV2>(&wynik); n && n->Wyniki) {
            const WynikNatezeniaV2& w = *n->Wyniki;
            Tbl.fieldByName(u"OSWNATZ"_s).setValue(w.OswNatz);
            Tbl.fieldByName(u"OSWNATZOT"_s).setValue(w.OswNatzOt);
            Tbl.fieldByName(u"WARTDOPOSWN"_s).setValue(w.WartDopOswN);
            Tbl.fieldByName(u"WARTDOPOSWNOT"_s).setValue(w.WartDopOswNOt);
            Tbl.fieldByName(u"NRPLASZCZ"_s).setAsInteger(w.NrPlaszcz);
            Tbl.fieldByName(u"NAZWAPLASZCZ"_s).setAsString(w.NazwaPlaszcz);
            Tbl.fieldByName(u"NAZWAPOMIESZ"_s).setAsString(w.NazwaPomiesz);
            Tbl.fieldByName(u"IDPOMIESZ"_s).setAsInteger(w.IdPomiesz);
        }
        if (const auto* r = std::get_if<KartaRownomiernosciV2>(&wynik); r && r->Wyniki) {
            const WynikRownomiernosciV2& w = *r->Wyniki;
            Tbl.fieldByName(u"OSWROWN"_s).setValue(w.OswRown);
            Tbl.fieldByName(u"OSWROWNOT"_s).setValue(w.OswRownOt);
            Tbl.fieldByName(u"NRPLASZCZ"_s).setAsInteger(w.NrPlaszcz);
            Tbl.fieldByName(u"NAZWAPLASZCZ"_s).setAsString(w.NazwaPlaszcz);
            // Kept in memory because the card has no field for it; odswiez below shows it.
            m_nazwaPom = w.NazwaPom;
        }
    }
    // The message either takes the place of the status text or is added to its end, as the rule
    // function decides.
    if (k.ZastapKomunikat)
        TekstStatusu = k.Komunikat;
    else
        TekstStatusu += k.Komunikat;
    Status = k.Status;
    // Comes last so that the room name and the bound edits show the values just written.
    odswiez();
}

} // namespace kelm::lighting
