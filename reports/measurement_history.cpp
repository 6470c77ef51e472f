/*
 * Builds two printed reports of measurements in a period, one ordered by workstation and one by
 * factor, together with their dialogs. A dialog checks the factor choice, writes one grouped
 * statement per band and hands them to its form; while printing, the handler of a band sets the
 * query of the band below it to the rows of its own key. Result lines come from WynikiPomiarow,
 * which is told the sessions of the run first and reads their measurements in blocks on demand.
 * The statements read TMPIDPOZ and TMPIDCZYNN, so both must be filled before they run, and the
 * transaction must stay open until ZwolnijDane.
 */
#include "reports/measurement_history.h"

#include "core/delphi.h"
#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/measurement_bulk.h"
#include "framework/printout_layout.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "reports/factor_lists.h"
#include "reports/id_lists.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The string constants here are built in the order of their definition, and kSesjeOkresu joins the
// ones above it. Moved below it, this one would be joined before it holds its text.
const QString kOkresPomiaru = u" PCzynSes.DataPom >= :od AND PCzynSes.DataPom <= :do "_s;
const QString kWybrane = u" PCzynSes.IdCzynn IN (SELECT IdCzynn FROM TMPIDCZYNN) "_s;
// The workstations of the run, each once, joined as W (W.Id).
const QString kStanowiskaRaportu = u" (SELECT DISTINCT Id FROM TMPIDPOZ) W "_s;

// The sessions of the run's workstations with a chosen factor measured in the period.
const QString kSesjeOkresu = u" FROM "_s + kStanowiskaRaportu +
                             u" JOIN OSesPom ON OSesPom.IDStan = W.Id "
                             u" JOIN PCzynSes ON OSesPom.ID = PCzynSes.IDSesjaPom WHERE "_s +
                             kWybrane + u" AND PCzynSes.Mierzony = 1 AND "_s + kOkresPomiaru;
// Those sessions as WynikiPomiarow::Zapowiedz reads them.
const QString kZapowiedzSesji =
    u" SELECT DISTINCT OSesPom.IdStan, OSesPom.Id, OSesPom.Nazwa, OSesPom.Data "_s + kSesjeOkresu +
    u" ORDER BY OSesPom.IdStan, OSesPom.Id"_s;

// The key of the rows of a pair of ids in one grouped statement.
qint64 kluczPary(qint64 Pierwszy, qint64 Drugi) {
    // Pairs (3, 7) and (7, 3) must not meet in one key: the first gives 3 * 4294967296 + 7 =
    // 12884901895. The value has to match what the SQL expression of the overload below computes
    // for the same two ids in the same order.
    return ZapytanieWykazu::KluczPary(Pierwszy, Drugi);
}
// Adds the column name under which a grouped query looks for its key, so the result goes straight
// into a select list.
QString kluczPary(const QString& Pierwszy, const QString& Drugi) {
    return ZapytanieWykazu::KluczPary(Pierwszy, Drugi) + u" AS KLUCZ "_s;
}
// The values of a grouped statement (the period's) with the key of the rows wanted.
db::Params zKluczem(db::Params Okres, qint64 Klucz) {
    // Okres is a copy, so the key is added to this call's values only. Appending to the form's
    // m_okres itself would pile up one KLUCZ for each printed row.
    Okres.append({u"KLUCZ"_s, Klucz});
    return Okres;
}

// The title line over the chosen element's path: the report's title, 12 pt, centred.
report::Label* tytulRaportu(TRamkaRaportu& R) {
    // Besides adding the title, this restyles the frame's own lTytNazw so that both lines are
    // centred. The caption stays empty until UstawDane sets it for the run.
    report::Label* t = R.ChildBand1->addLabel(u"lTytul"_s, 14, 2, 692, 20);
    t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    UstawCzcionke(t, 12);
    R.lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    UstawCzcionke(R.lTytNazw, 10, true);
    return t;
}

// A measured result in the period of a session of the workstation on or before the reference date.
QString pomiarWOkresie() {
    // Starts with AND, so it must follow another condition, and the statement must name OStrukt,
    // OSesPom and PCzynSes in its FROM. It needs :nowdata, :od and :do, the three values of
    // parametryOkresu.
    return u" AND OStrukt.Id = OSesPom.IdStan AND OSesPom.Data <= :nowdata "
           u" AND OSesPom.Id = PCzynSes.IdSesjaPom AND PCzynSes.Mierzony = 1 AND "_s +
           kOkresPomiaru;
}

QString tytulOkresu(const QString& Poczatek, const QDate& Od, const QDate& Do) {
    // The text ends in "w :" because the path of the chosen element continues the sentence on the
    // next line.
    return Poczatek + core::DateToStr(Od) + u" do "_s + core::DateToStr(Do) + u" w :"_s;
}

// A label followed by its value on a band.
report::Label* para(report::Band* b, const QString& nazwa, double x, double y, double w, const QString& etykieta,
                    double wEtykiety) {
    // w is the width of caption and value together. With x 30, w 430 and wEtykiety 70, the caption
    // takes 30 to 100 and the value 100 to 460. The value label is the one returned, since its
    // text changes from row to row; it wraps and stretches when the text is long.
    b->addLabel(nazwa + u"Etyk"_s, x, y, wEtykiety, 15, etykieta);
    report::Label* l = b->addLabel(nazwa, x + wEtykiety, y, w - wEtykiety, 15);
    l->setWordWrap(true);
    l->setAutoStretch(true);
    return l;
}

// The dialogs' factor list: the base conditions and a measurement dated in the period.
db::Params parametryOkresu(const QDateEdit* Od, const QDateEdit* Do) {
    // The factor list and the report statements take their values from here, so both work on the
    // same period. The two ends are bound as the start of their day and are compared with >= and
    // <=, so a value equal to either end counts.
    return {{u"nowdata"_s, DataStanuRaportow()}, {u"od"_s, Od->date().startOfDay()}, {u"do"_s, Do->date().startOfDay()}};
}

// Both PrzygotujZapytania methods call this for the exception alone and drop the list, as their
// statements read the chosen factors from TMPIDCZYNN.
QList<int> wybraneLubBlad(const TDialogRaportu& d, const QString& Raport) {
    const QList<int> l = d.WybraneCzynniki();
    // An empty choice is the wrong choice the dialog tells of.
    if (l.isEmpty()) throw db::DbError(-104, u"Nie wybrano czynnika"_s, Raport);
    return l;
}

// The button names are built from the group's name, for example rgSesjaTak and rgSesjaNie, and tak
// finds the answer by that name. Renaming a button or the group afterwards breaks the look-up.
QGroupBox* grupaTakNie(QWidget* rodzic, const QString& nazwa, const QString& tytul) {
    auto* g = new QGroupBox(tytul, rodzic);
    g->setObjectName(nazwa);
    auto* l = new QHBoxLayout(g);
    for (const QString& t : {u"Tak"_s, u"Nie"_s}) {
        auto* r = new QRadioButton(t, g);
        r->setObjectName(nazwa + t);
        l->addWidget(r);
    }
    // The children are listed in the order they were created, so the first one is "Tak" and each
    // group starts with yes.
    g->findChildren<QRadioButton*>().first()->setChecked(true);
    return g;
}

// Works only on a group made by grupaTakNie: for another one findChild returns null and the call
// on it fails.
bool tak(const QGroupBox* g) {
    return g->findChild<QRadioButton*>(g->objectName() + u"Tak"_s)->isChecked();
}

// The result lines of every factor measured in the session (the first measurement of a factor).
QHash<int, WynikPomiaru> wynikiSesji(db::Transaction& Tr, framework::TSesjaPom& S) {
    QHash<int, WynikPomiaru> wyniki;
    for (const auto& Pom : S.DajListePom(Tr)) {
        // When a factor was measured more than once in the session, the first measurement in the
        // list's order wins and later ones are skipped. Without this test the last one would
        // overwrite it.
        if (wyniki.contains(Pom->DajIdCzynn())) continue;
        WynikPomiaru& w = wyniki[Pom->DajIdCzynn()];
        w.Znaleziony = true;
        w.Parametr = Pom->DajNazweParamIJedn();
        w.Wyniki = Pom->DajZbWynikPomRap();
        const framework::TGenCzynnik* K = Pom->DajCzynnik();
        // The five-step kind is recognised by its class name. A measurement without a factor
        // object counts as an ordinary one, so the null test has to come first.
        w.PiecKrokow = K && K->ClassName() == u"TCzynnik5Krok"_s;
    }
    return wyniki;
}

// The lines of the session of the workstation (its general measurement parts taken from Ogolne
// when given).
QHash<int, WynikPomiaru> wynikiSesji(db::Transaction& Tr, const WynikiPomiarow::Sesja& s,
                                     const framework::OgolnePomiarow* Ogolne = nullptr) {
    // A bare workstation and session, carrying just the ids, name and date, are enough to have the
    // measurements read. The session is given the address of W, so W is declared first and is
    // destroyed after it.
    framework::TStanowisko W(s.IdStan, {}, {}, u"N"_s, 0, {}, -1, 0);
    // A session without a date gets the empty date constant instead of a conversion of a null
    // QDate.
    framework::TSesjaPom S(&W, s.IdStan, s.Id, s.Nazwa, s.Data.isNull() ? core::kEmptyDate : core::toDateTime(s.Data),
                           u'N', {}, {}, {}, {}, {});
    // Has to be set before the call below, which reads the measurements. Left null, the session
    // gets no parts read ahead.
    S.Ogolne = Ogolne;
    return wynikiSesji(Tr, S);
}

// The lines of a session read by its own id; empty when the session of the workstation does not
// exist.
QHash<int, WynikPomiaru> wynikiSesji(db::Transaction& Tr, int IdStan, int IdSesji) {
    // Both ids are tested, so a session id that belongs to another workstation gives no lines
    // instead of that workstation's results.
    db::Query& s = Tr.prepared(u"SELECT Nazwa, Data FROM OSesPom WHERE Id = :Id AND IdStan = :IdStan"_s);
    s.bind(u"Id"_s, IdSesji).bind(u"IdStan"_s, IdStan).exec();
    if (!s.next()) return {};
    return wynikiSesji(Tr, {.IdStan = IdStan, .Id = IdSesji, .Nazwa = s.value(0).toString(), .Data = s.value(1).toDate()});
}

// The sessions read ahead together.
constexpr qsizetype kBlokSesji = 100;

} // namespace

WynikPomiaru DajWynikPomiaru(db::Transaction& Tr, int IdStan, int IdSesji, int IdCzynn) {
    // Reads the whole session to return one factor and keeps nothing, so it suits a single
    // look-up; a report asking for many factors goes through WynikiPomiarow. A factor not measured
    // in the session gives a default WynikPomiaru.
    return wynikiSesji(Tr, IdStan, IdSesji).value(IdCzynn);
}

// Looks for the session in the cache, then among the announced sessions, and reads it alone as the
// last resort. The reference returned points into the cache, which a later call may extend and
// Wyczysc empties, so take the texts from it before asking again.
const WynikPomiaru& WynikiPomiarow::Daj(db::Transaction& Tr, int IdStan, int IdSesji, int IdCzynn) {
    // Static, because a reference to it is returned when the session has no such factor.
    static const WynikPomiaru Brak;
    const qint64 Klucz = kluczPary(IdStan, IdSesji);
    auto it = m_sesje.find(Klucz);
    if (it == m_sesje.end()) {
        if (const auto p = m_pozycje.constFind(Klucz); p != m_pozycje.cend()) {
            // The division drops the remainder and so finds the start of the block: position 250
            // gives 250 / 100 * 100 = 200, and sessions 200 to 299 are read together.
            czytajBlok(Tr, *p / kBlokSesji * kBlokSesji);
            // The block's inserts may have moved the entries, so the earlier iterator is replaced
            // by a new search.
            it = m_sesje.find(Klucz);
        }
    }
    // Reached by a session that was not announced. An empty result is stored as well, so a session
    // that does not exist is asked for once and not again for each factor.
    if (it == m_sesje.end()) it = m_sesje.insert(Klucz, wynikiSesji(Tr, IdStan, IdSesji));
    const auto w = it->constFind(IdCzynn);
    return w == it->cend() ? Brak : *w;
}

// Sql must select the workstation id, session id, name and date in this order, since they are read
// by position. Only the list of sessions is stored here; their measurements wait until Daj needs
// one of them.
void WynikiPomiarow::Zapowiedz(db::Transaction& Tr, const QString& Sql, const db::Params& P) {
    db::Query& q = Tr.prepared(Sql);
    // Narrowed to the parameters the text holds: kZapowiedzSesji uses :od and :do but not
    // :nowdata, which the period's values also contain.
    q.bind(ZapytanieWykazu::Nazwane(Sql, P));
    q.exec();
    while (q.next()) {
        Sesja s{.IdStan = q.value(0).toInt(), .Id = q.value(1).toInt(), .Nazwa = q.value(2).toString(),
                .Data = q.value(3).toDate()};
        // The size before the append is the index the session is about to get, 0 for the first
        // one. Swapped with the next line, each position would be one too high.
        m_pozycje.insert(kluczPary(s.IdStan, s.Id), m_zapowiedziane.size());
        m_zapowiedziane.append(std::move(s));
    }
}

void WynikiPomiarow::czytajBlok(db::Transaction& Tr, qsizetype Poczatek) {
    // The last block may be shorter: with 250 sessions, the one starting at 200 holds 50.
    const QList<Sesja> Blok = m_zapowiedziane.mid(Poczatek, kBlokSesji);
    QList<int> IdSesji;
    for (const Sesja& s : Blok) IdSesji << s.Id;
    // The general parts are read once for the ids of the whole block. The object has to outlive
    // the loop below, because each session gets a pointer to it.
    const framework::OgolnePomiarow Ogolne(Tr, IdSesji);
    for (const Sesja& s : Blok) m_sesje.insert(kluczPary(s.IdStan, s.Id), wynikiSesji(Tr, s, &Ogolne));
}

void WynikiPomiarow::Wyczysc() {
    // Emptied with their storage (a list's clear keeps its capacity).
    m_sesje = {};
    m_zapowiedziane = {};
    // Emptied together with the list above, as its values are positions in that list.
    m_pozycje = {};
}

// Returns the height used, not the bottom edge: six rows of 17 give 102 whatever Gora is. The
// callers size their bands by it, so a row added here also needs room in the fixed height of
// qrbLegenda.
double DodajLegende5Krok(report::Band* Pasmo, double Gora) {
    const struct {
        const char16_t* znak;
        const char16_t* wstep;
        const char16_t* wyjasnienie;
    } wiersze[] = {
        {u"1)", u"Mało prawdopodobne następstwa zagrożeń,",
         u" to takie, które nie powinny wystąpić podczas całego okresu aktywności zawodowej pracownika."},
        {u"", u"Prawdopodobne następstwa zagrożeń,",
         u"to takie, które mogą wystąpić nie częściej niż kilkakrotnie podczas okresu aktywności zawodowej pracownika. "},
        {u"", u"Wysoce prawdopodobne następstwa zagrożeń, ",
         u" to takie, które mogą wystąpić wielokrotnie podczas okresu aktywności zawodowej pracownika. "},
        {u"2)", u"Ciężkość następstw jest mała,",
         u" jeżeli powstające w wyniku zagrożeń urazy i choroby nie powodują długotrwałych dolegliwości i absencji w "
         u"pracy (np. bóle głowy, niewielkie stłuczenia i zranienia, podrażnienia oczu itp.)"},
        {u"", u"Ciężkość następstw jest średnia,",
         u" jeżeli powstające w wyniku zagrożeń urazy i choroby powodują niewielkie, ale długotrwałe lub nawracające "
         u"okresowo dolegliwości i są związane z krótkimi okresami absencji (np. zranienia, alergie skórne, "
         u"nieskomplikowane złamania itp.)"},
        {u"", u"Ciężkość następstw jest duża,",
         u" jeżeli powstające w wyniku zagrożeń urazy i choroby powodują ciężkie i stałe dolegliwości i/lub śmierć "
         u"(np. oparzenia III stopnia, amputacje, zawodowe uszkodzenie słuchu itp.)"},
    };
    double y = Gora;
    int n = 0;
    for (const auto& w : wiersze) {
        const QString i = QString::number(++n);
        // A row without a mark continues the note above it, so no label is made for it. The names
        // start with qr5K, by which TQRHistCzynn finds the legend's labels to show or hide them.
        if (*w.znak) UstawCzcionke(Pasmo->addLabel(u"qr5KZnak"_s + i, 4, y, 14, 10, QString::fromUtf16(w.znak)), 6);
        report::Label* a = Pasmo->addLabel(u"qr5KWstep"_s + i, 18, y, 190, 10, QString::fromUtf16(w.wstep));
        UstawCzcionke(a, 6, true);
        report::Label* b = Pasmo->addLabel(u"qr5KOpis"_s + i, 208, y, 500, 18, QString::fromUtf16(w.wyjasnienie));
        UstawCzcionke(b, 6);
        b->setWordWrap(true);
        y += 17;
    }
    return y - Gora;
}

QString TDialogPomiarowWOkresie::WarunkiListyCzynnikow() const {
    // Adds :od and :do to the base text, so ParametryListyCzynnikow has to supply them along with
    // the base values.
    return TDialogRaportu::WarunkiListyCzynnikow() + u" AND "_s + kOkresPomiaru;
}

db::Params TDialogPomiarowWOkresie::ParametryListyCzynnikow() const {
    return parametryOkresu(dtOd, dtDo);
}

// ---------------------------------------------------------------------------------------------

TQRZbCzynn::TQRZbCzynn() : TRamkaRaportu(*opisRamki(u"TQRZbCzynn"_s)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    lTytul = tytulRaportu(*this);

    // The bands form a chain from bStrukt through bStan, bSes and bCzynn to bParametr. The id
    // function returns 0 while the form holds no queries.
    DodajPasmoStruktury(Raport.addBand(BandType::Detail, u"bStrukt"_s, 17),
                        [this] { return m_d.Strukt ? m_d.Strukt->value(u"ID"_s).toInt() : 0; });
    UstawCzcionke(lSkrotNazwa, 8, true);
    // The band already has a handler that belongs to the structure path. It is taken out and
    // called first in the new one, as plain assignment would drop it and the path with it.
    const auto sciezka = std::move(bStrukt->onBeforePrint);
    bStrukt->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        // Set before the detail band starts reading: a row with ID 42 makes Stan serve the rows
        // whose KLUCZ is 42.
        m_d.Stan->Ustaw(zKluczem(m_okres, m_d.Strukt->value(u"ID"_s).toLongLong()));
    };
    // The path above every workstation, not only when it changes.
    bStrukt->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };

    bStan = Raport.addSubDetail(u"bStan"_s, 18, bStrukt);
    lStanowisko = bStan->addLabel(u"lStanowisko"_s, 10, 1, szer - 20, 16);
    UstawCzcionke(lStanowisko, 10, false, false, true);
    bStan->onBeforePrint = [this](report::Band&, bool&) {
        lStanowisko->setCaption(m_d.Stan->value(u"KOD"_s).toString() + u" "_s +
                                m_d.Stan->value(u"SKROTNAZWA"_s).toString());
        // The key is the workstation's id, matching OSesPom.IdStan selected as KLUCZ in the
        // session statement.
        m_d.Ses->Ustaw(zKluczem(m_okres, m_d.Stan->value(u"ID"_s).toLongLong()));
    };
    framework::CaleTeksty(bStan, {lStanowisko});

    bSes = Raport.addSubDetail(u"bSes"_s, 17, bStan);
    lNazwaSes = para(bSes, u"lNazwaSes"_s, 20, 1, szer - 30, u"Nazwa sesji:"_s, 90);
    bSes->onBeforePrint = [this](report::Band&, bool&) {
        lNazwaSes->setCaption(m_d.Ses->value(u"NAZWA"_s).toString());
        // From here on the key is the session's id, matching PCzynSes.IdSesjaPom in the factor
        // statement.
        m_d.Czyn->Ustaw(zKluczem(m_okres, m_d.Ses->value(u"ID"_s).toLongLong()));
    };

    bCzynn = Raport.addSubDetail(u"bCzynn"_s, 17, bSes);
    lCzynnik = para(bCzynn, u"lCzynnik"_s, 30, 1, 430, u"Czynnik :"_s, 70);
    lDataPom = para(bCzynn, u"lDataPom"_s, 470, 1, 240, u"Data pomiaru: "_s, 90);
    bCzynn->onBeforePrint = [this](report::Band&, bool&) {
        lCzynnik->setCaption(m_d.Czyn->value(u"NAZWA"_s).toString());
        lDataPom->setCaption(TekstDaty(m_d.Czyn->value(u"DATAPOM"_s)));
    };

    bParametr = Raport.addSubDetail(u"bParametr"_s, 17, bCzynn);
    // Gives the band one row for each factor without a query. The first call turns raz to true and
    // prints, the second turns it to false and ends the band, and the third starts again for the
    // next factor. It relies on being asked until it answers false.
    bParametr->setNeedData([raz = false]() mutable { return raz = !raz; });
    lParametr = para(bParametr, u"lParametr"_s, 40, 1, szer - 50, u"Parametr mierzony: "_s, 120);
    bWyniki = Raport.addChild(u"bWyniki"_s, bParametr, 17);
    // Its text is set in the handler of bParametr, the parent band, which runs before this child
    // is printed.
    lwyniki = para(bWyniki, u"lwyniki"_s, 40, 1, szer - 50, u"Wyniki: "_s, 120);
    qrbKrecha = Raport.addChild(u"qrbKrecha"_s, bWyniki, 6);
    qrbKrecha->addShape(u"shKrecha"_s, report::Shape::Kind::HorLine, 0, 2, szer, 2)->setPen(Qt::black);
    bParametr->onBeforePrint = [this](report::Band&, bool&) {
        // A measurement not found prints empty lines, never the previous factor's.
        const WynikPomiaru& w = m_wyniki.Daj(*m_tr, m_d.Ses->value(u"IDSTAN"_s).toInt(),
                                             m_d.Ses->value(u"ID"_s).toInt(), m_d.Czyn->value(u"ID"_s).toInt());
        lParametr->setCaption(w.Parametr);
        lwyniki->setCaption(w.Wyniki);
        // One five-step factor is enough to ask for the legend, so the flag is raised here and not
        // lowered by a later ordinary factor.
        if (w.PiecKrokow) Legenda5Krok = true;
    };

    qrbLegenda2 = Raport.addBand(BandType::Summary, u"qrbLegenda2"_s, 10);
    // The initial height of 10 is replaced by the legend's own: 102 for the rows plus 8, together
    // 110.
    qrbLegenda2->setHeight(DodajLegende5Krok(qrbLegenda2, 4) + 8);
    // The summary comes after the details, so the flag already covers all factors printed.
    qrbLegenda2->onBeforePrint = [this](report::Band&, bool& Drukuj) { Drukuj = Legenda5Krok; };
}

TQRZbCzynn::~TQRZbCzynn() = default;

void TQRZbCzynn::UstawDane(db::Transaction& Tr, Dane D, const QString& Tytul, const db::Params& Okres) {
    // Kept because the result lines are read during printing, long after this call returns. The
    // transaction has to live until ZwolnijDane clears the pointer.
    m_tr = &Tr;
    m_d = std::move(D);
    m_okres = Okres;
    // Has to come before the announcement, which appends to the list: sessions of an earlier run
    // would otherwise stay in it, and results cached then would be served again.
    m_wyniki.Wyczysc();
    if (!m_d.SesjeWynikow.isEmpty()) m_wyniki.Zapowiedz(Tr, m_d.SesjeWynikow, Okres);
    lTytul->setCaption(Tytul);
    // The report and the bands get bare pointers to queries owned by m_d, so m_d must not be
    // replaced while they are in use without setting them again.
    Raport.setDataSource(m_d.Strukt.get());
    bStan->setDataSource(m_d.Stan.get());
    bSes->setDataSource(m_d.Ses.get());
    bCzynn->setDataSource(m_d.Czyn.get());
}

void TQRZbCzynn::ZwolnijDane() {
    // The sources are detached first, because emptying m_d destroys the queries they point to.
    Raport.setDataSource(nullptr);
    for (report::Band* b : {bStan, bSes, bCzynn}) b->setDataSource(nullptr);
    m_d = {};
    m_wyniki.Wyczysc();
    m_tr = nullptr;
}

TfrmZbCzynn::TfrmZbCzynn(QWidget* parent)
    : TDialogPomiarowWOkresie(
          [] {
              Ustawienia u{u"frmZbCzynn"_s, u"Zbiorcze zestawienie pomiarów"_s, KontekstPomocy, Okres::RokWstecz,
                           ListaCzynnikow::ZWyborem};
              // The conditions of the factor list include the period, so a change of date can
              // change which factors it offers.
              u.wyjscie = Ustawienia::WyjscieZDaty::OdbudujListe;
              return u;
          }(),
          parent) {}

TfrmZbCzynn::~TfrmZbCzynn() = default;

TRamkaRaportu& TfrmZbCzynn::FormaRaportu() {
    // Created on first use and then kept, so later runs reuse the same bands with new data.
    if (!m_forma) m_forma = std::make_unique<TQRZbCzynn>();
    return *m_forma;
}

void TfrmZbCzynn::PrzygotujZapytania(db::Transaction& Tr) {
    // Makes sure that m_forma exists before it is used at the end of this method.
    FormaRaportu();
    // Comes before the statements are built, so an empty choice ends the run without replacing the
    // form's data.
    wybraneLubBlad(*this, windowTitle());
    const QDate Od = dtOd->date(), Do = dtDo->date();
    const db::Params Okres = parametryOkresu(dtOd, dtDo);
    // Carries its own leading AND, so it is joined directly behind WarunekIstnienia in the
    // statements below.
    const QString Pomiar = pomiarWOkresie() + u" AND "_s + kWybrane;
    TQRZbCzynn::Dane D;
    // One statement per band: the rows of every workstation, session and factor read at once and
    // served by key (KLUCZ).
    D.Strukt = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id, TMPIDPOZ.Poz FROM OStrukt, OSesPom, PCzynSes, TMPIDPOZ "
        u" WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
            WarunekIstnienia() + Pomiar + u" ORDER BY TMPIDPOZ.Poz"_s,
        Okres);
    // The joins give a row for each measurement: a workstation with two sessions of three chosen
    // factors appears six times, and DISTINCT leaves one.
    D.Stan = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id AS KLUCZ, OStrukt.SkrotNazwa, OStrukt.Kod, OStrukt.ID "
        u" FROM OStrukt, PCzynSes, OSesPom, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
            WarunekIstnienia() + Pomiar + u" ORDER BY OStrukt.Kod"_s,
        Okres, u"KLUCZ"_s);
    // The id after the date gives sessions of the same day a fixed order. Data is selected
    // although no band prints it, because the statement is DISTINCT and sorts by it.
    D.Ses = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT OSesPom.IdStan AS KLUCZ, OSesPom.Nazwa, OSesPom.IdStan, OSesPom.Id, OSesPom.Data "_s +
            kSesjeOkresu + u" ORDER BY OSesPom.Data, OSesPom.Id"_s,
        Okres, u"KLUCZ"_s);
    // Built on the same kSesjeOkresu as the session statement above, so the sessions printed are
    // the ones announced and their results come in blocks.
    D.SesjeWynikow = kZapowiedzSesji;
    // The factors of a session by name (the order is otherwise the engine's).
    D.Czyn = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT PCzynSes.IdSesjaPom AS KLUCZ, DCzynn.Nazwa, DCzynn.Id, PCzynSes.IdCzynn, PCzynSes.DataPom "
        u" FROM "_s + kStanowiskaRaportu + u" JOIN OSesPom ON OSesPom.IDStan = W.Id "
        u" JOIN PCzynSes ON PCzynSes.IdSesjaPom = OSesPom.Id JOIN DCzynn ON PCzynSes.IdCzynn = DCzynn.Id "
        u" WHERE PCzynSes.Mierzony = 1 AND "_s +
            kOkresPomiaru + u" AND "_s + kWybrane + u" ORDER BY DCzynn.Nazwa"_s,
        Okres, u"KLUCZ"_s);
    m_forma->UstawDane(Tr, std::move(D),
                       tytulOkresu(u" Zbiorcze zestawienie pomiarów czynnika(ów) w okresie od "_s, Od, Do), Okres);
}

void TfrmZbCzynn::PoWydruku() {
    // The form may not exist if no run got as far as creating it. The queries go, the form itself
    // stays for the next run.
    if (m_forma) m_forma->ZwolnijDane();
}

// ---------------------------------------------------------------------------------------------

TQRHistCzynn::TQRHistCzynn() : TRamkaRaportu(*opisRamki(u"TQRHistCzynn"_s)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    lTytul = tytulRaportu(*this);
    ChildBand3 = Raport.addChild(u"ChildBand3"_s, ChildBand1, 8);

    // Here the factor is the master band, and path, workstation and session repeat beneath it. A
    // workstation measured for two factors is therefore printed under both.
    QRBand5 = Raport.addBand(BandType::Detail, u"QRBand5"_s, 20);
    lCzynnik = para(QRBand5, u"lCzynnik"_s, 4, 3, szer - 10, u"Czynnik :"_s, 70);
    UstawCzcionke(lCzynnik, 10, true, true);
    QRBand5->onBeforePrint = [this](report::Band&, bool&) {
        lCzynnik->setCaption(m_d.Czyn->value(u"NAZWA"_s).toString());
        // Strukt is keyed by factor alone, which gives the workstations of this factor in tree
        // order.
        m_d.Strukt->Ustaw(zKluczem(m_okres, m_d.Czyn->value(u"IDCZYNN"_s).toLongLong()));
    };
    // Under every factor the path of its first workstation is printed again.
    QRBand5->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };

    DodajPasmoStruktury(Raport.addSubDetail(u"bStrukt"_s, 17, QRBand5),
                        [this] { return m_d.Strukt ? m_d.Strukt->value(u"ID"_s).toInt() : 0; });
    UstawCzcionke(lSkrotNazwa, 8, true);
    // As in TQRZbCzynn, the handler already on the band is kept and called before the next query
    // is set.
    const auto sciezka = std::move(bStrukt->onBeforePrint);
    bStrukt->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        // The workstation's id alone would not do: its rows exist once for each factor, and those
        // of other factors would be served too. The factor goes first, as in the statement's key
        // expression.
        m_d.Stan->Ustaw(zKluczem(
            m_okres, kluczPary(m_d.Czyn->value(u"IDCZYNN"_s).toLongLong(), m_d.Strukt->value(u"ID"_s).toLongLong())));
    };

    bStanow = Raport.addSubDetail(u"bStanow"_s, 18, bStrukt);
    lStanowisko = bStanow->addLabel(u"lStanowisko"_s, 10, 1, szer - 20, 16);
    UstawCzcionke(lStanowisko, 10, false, false, true);
    bStanow->onBeforePrint = [this](report::Band&, bool&) {
        lStanowisko->setCaption(m_d.Stan->value(u"KOD"_s).toString() + u" "_s +
                                m_d.Stan->value(u"SKROTNAZWA"_s).toString());
        // Without the session option there is no session query, and the handler must stop before
        // using it.
        if (!m_d.Ses) return;
        m_d.Ses->Ustaw(zKluczem(
            m_okres, kluczPary(m_d.Czyn->value(u"IDCZYNN"_s).toLongLong(), m_d.Stan->value(u"ID"_s).toLongLong())));
    };
    framework::CaleTeksty(bStanow, {lStanowisko});

    bSesja = Raport.addSubDetail(u"bSesja"_s, 34, bStanow);
    lNazwaDataSes = para(bSesja, u"lNazwaDataSes"_s, 20, 1, szer - 30, u"Nazwa sesji / (Data założenia sesji):"_s, 230);
    lDataPom = para(bSesja, u"lDataPom"_s, 20, 17, 350, u"Data pomiaru czynnika: "_s, 150);
    bSesja->onBeforePrint = [this](report::Band&, bool&) {
        lNazwaDataSes->setCaption(m_d.Ses->value(u"NAZWA"_s).toString() + u" / "_s +
                                  TekstDaty(m_d.Ses->value(u"DATA"_s)));
        lDataPom->setCaption(TekstDaty(m_d.Ses->value(u"DATAPOM"_s)));
        // Keyed by session only, since the persons depend on its workstation and date and not on
        // the factor.
        m_d.Zatr->Ustaw(zKluczem(m_okres, m_d.Ses->value(u"IDSESJAPOM"_s).toLongLong()));
    };
    // The heading stands beside the first person of every session.
    bSesja->onAfterPrint = [this](report::Band&, bool) { lOsoby->setCaption(u"Osoby narażone*:"_s); };

    bZrodlo = Raport.addChild(u"bZrodlo"_s, bSesja, 17);
    lZrodlo = para(bZrodlo, u"lZrodlo"_s, 20, 1, szer - 30, u"Źródło czynnika: "_s, 110);
    bZrodlo->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        // The option decides only whether the band prints; the text is set either way.
        Drukuj = Opcje.DrukujZrodlo();
        lZrodlo->setCaption(m_d.Ses->value(u"ZRODLOZAGR"_s).toString());
    };

    QRSubDetail2 = Raport.addSubDetail(u"QRSubDetail2"_s, 16, bSesja);
    lOsoby = QRSubDetail2->addLabel(u"lOsoby"_s, 20, 1, 120, 15, u"Osoby narażone*:"_s);
    lNazwiskoImie = QRSubDetail2->addLabel(u"lNazwiskoImie"_s, 140, 1, szer - 150, 15);
    QRSubDetail2->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        Drukuj = Opcje.DrukujOsoby();
        lNazwiskoImie->setCaption(m_d.Zatr->value(u"NAZWISKO"_s).toString() + u" "_s +
                                  m_d.Zatr->value(u"IMIE"_s).toString());
    };
    // Cleared after the first person, so the following names stand without the heading until the
    // next session puts it back.
    QRSubDetail2->onAfterPrint = [this](report::Band&, bool) { lOsoby->setCaption({}); };
    framework::CaleTeksty(QRSubDetail2, {lNazwiskoImie});

    bParametr = Raport.addSubDetail(u"bParametr"_s, 17, bSesja);
    // Answers true and false in turn, which gives the band a single row for each session. bWyniki
    // below has a switch of its own, as the two bands are asked separately.
    bParametr->setNeedData([raz = false]() mutable { return raz = !raz; });
    lParametr = para(bParametr, u"lParametr"_s, 40, 1, szer - 50, u"Parametr mierzony: "_s, 120);
    bParametr->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        Drukuj = Opcje.DrukujWyniki();
        // Looked up whether printed or not (the five-step legend depends on it).
        const WynikPomiaru& w = m_wyniki.Daj(*m_tr, m_d.Ses->value(u"IDSTAN"_s).toInt(),
                                             m_d.Ses->value(u"IDSESJAPOM"_s).toInt(),
                                             m_d.Czyn->value(u"IDCZYNN"_s).toInt());
        lParametr->setCaption(w.Parametr);
        lwyniki->setCaption(w.Wyniki);
        if (w.PiecKrokow) Legenda5Krok = true;
    };
    // Added after bParametr on purpose: the text of lwyniki is set in that band's handler, so with
    // the order reversed it would show the previous session's results.
    bWyniki = Raport.addSubDetail(u"bWyniki"_s, 17, bSesja);
    bWyniki->setNeedData([raz = false]() mutable { return raz = !raz; });
    lwyniki = para(bWyniki, u"lwyniki"_s, 40, 1, szer - 50, u"Wyniki: "_s, 120);
    bWyniki->onBeforePrint = [this](report::Band&, bool& Drukuj) { Drukuj = Opcje.DrukujWyniki(); };
    ChildBand2 = Raport.addChild(u"ChildBand2"_s, bWyniki, 6);
    ChildBand2->addShape(u"shKrecha"_s, report::Shape::Kind::HorLine, 0, 2, szer, 2)->setPen(Qt::black);
    ChildBand2->onBeforePrint = [this](report::Band&, bool& Drukuj) { Drukuj = Opcje.DrukujWyniki(); };

    qrbLegenda = Raport.addBand(BandType::Summary, u"qrbLegenda"_s, 116);
    qrlOsoby = qrbLegenda->addLabel(u"qrlOsoby"_s, 4, 0, 600, 9,
                                    u"* Lista osób narażonych sporządzona na podstawie daty założenia sesji pomiarowej."_s);
    UstawCzcionke(qrlOsoby, 6);
    // Starts at 12, below the note on persons, and ends at 12 + 102 = 114, within the band's
    // height of 116.
    DodajLegende5Krok(qrbLegenda, 12);
    qrbLegenda->onBeforePrint = [this](report::Band& b, bool& Drukuj) {
        Drukuj = Opcje.DrukujOsoby();
        // The five-step labels are picked by the qr5K part of their names. qrlOsoby does not
        // contain it and keeps its visibility.
        for (const auto& c : b.controls())
            if (c->name().contains(u"qr5K"_s)) c->setVisible(Legenda5Krok);
        // Without the five-step rows the band shrinks to 9, the height of the note on persons, so
        // no blank space is left under it.
        b.setHeight(Legenda5Krok ? 116 : 9);
    };
}

TQRHistCzynn::~TQRHistCzynn() = default;

void TQRHistCzynn::UstawDane(db::Transaction& Tr, Dane D, const QString& Tytul, const db::Params& Okres,
                             const OpcjeHistorii& O) {
    m_tr = &Tr;
    m_d = std::move(D);
    m_okres = Okres;
    m_wyniki.Wyczysc();
    // With the session option off the text is empty, and nothing is announced or read ahead.
    if (!m_d.SesjeWynikow.isEmpty()) m_wyniki.Zapowiedz(Tr, m_d.SesjeWynikow, Okres);
    Opcje = O;
    lTytul->setCaption(Tytul);
    Raport.setDataSource(m_d.Czyn.get());
    bStrukt->setDataSource(m_d.Strukt.get());
    bStanow->setDataSource(m_d.Stan.get());
    // Without the session group the session and employee queries stay closed: no session band.
    bSesja->setEnabled(Opcje.Sesja);
    // Ses and Zatr are null when the session option is off, so the bands then get no source.
    bSesja->setDataSource(m_d.Ses.get());
    QRSubDetail2->setDataSource(m_d.Zatr.get());
}

void TQRHistCzynn::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    // These are the bands that UstawDane gave a source; one added there has to be added here too,
    // or it would keep a pointer to a destroyed query.
    for (report::Band* b : {bStrukt, bStanow, bSesja, QRSubDetail2}) b->setDataSource(nullptr);
    m_d = {};
    m_wyniki.Wyczysc();
    m_tr = nullptr;
}

TfrmHistCzynn::TfrmHistCzynn(QWidget* parent)
    : TDialogPomiarowWOkresie(
          [] {
              Ustawienia u{u"frmHistCzynn"_s, u"Historia czynnika"_s, KontekstPomocy, Okres::RokWstecz,
                           ListaCzynnikow::TylkoLista};
              u.wyjscie = Ustawienia::WyjscieZDaty::OdbudujListe;
              u.PierwszyPoOdbudowie = true;
              u.GeometriaZ = u"tvStrukt"_s;
              return u;
          }(),
          parent) {
    rgSesja = grupaTakNie(this, u"rgSesja"_s, u"Sesja pomiarowa"_s);
    rgZrodlo = grupaTakNie(this, u"rgZrodlo"_s, u"Źródło czynnika"_s);
    rgOsoby = grupaTakNie(this, u"rgOsoby"_s, u"Osoby narażone"_s);
    rgWyniki = grupaTakNie(this, u"rgWyniki"_s, u"Wyniki pomiarów"_s);
    for (QGroupBox* g : {rgSesja, rgZrodlo, rgOsoby, rgWyniki}) {
        pOpcje->addWidget(g);
        // The signal clicked comes from the user's action and not from setChecked, so the defaults
        // set in grupaTakNie trigger nothing. None is needed: all answers start at yes, which fits
        // the three enabled groups.
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            connect(r, &QRadioButton::clicked, this, [this, g] {
                // Runs first, so the dependent groups are already switched when CosClick is
                // called.
                if (g == rgSesja) rgSesjaClick();
                CosClick();
            });
    }
}

TfrmHistCzynn::~TfrmHistCzynn() = default;

void TfrmHistCzynn::rgSesjaClick() {
    const bool Sesja = tak(rgSesja);
    // The groups are only disabled. Their answers stay checked, Opcje still returns them, and they
    // are back in force when sessions are switched on again.
    for (QGroupBox* g : {rgZrodlo, rgOsoby, rgWyniki}) g->setEnabled(Sesja);
}

OpcjeHistorii TfrmHistCzynn::Opcje() const {
    // Filled by position, so the order has to follow the members of OpcjeHistorii. As all four are
    // bool, a swapped pair would compile without a word.
    return {tak(rgSesja), tak(rgZrodlo), tak(rgOsoby), tak(rgWyniki)};
}

TRamkaRaportu& TfrmHistCzynn::FormaRaportu() {
    if (!m_forma) m_forma = std::make_unique<TQRHistCzynn>();
    return *m_forma;
}

void TfrmHistCzynn::PrzygotujZapytania(db::Transaction& Tr) {
    FormaRaportu();
    wybraneLubBlad(*this, windowTitle());
    const QDate Od = dtOd->date(), Do = dtDo->date();
    const db::Params Okres = parametryOkresu(dtOd, dtDo);
    const OpcjeHistorii O = Opcje();
    // Unlike in TfrmZbCzynn, the factor choice is not part of this text; each statement below adds
    // kWybrane itself.
    const QString Pomiar = pomiarWOkresie();
    TQRHistCzynn::Dane D;
    // The factors by name (the order is otherwise the engine's).
    D.Czyn = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT DCzynn.Nazwa, DCzynn.Id, PCzynSes.IdCzynn FROM DCzynn, OStrukt, OSesPom, PCzynSes, "
        u" TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
            WarunekIstnienia() + Pomiar + u" AND PCzynSes.IdCzynn = DCzynn.Id AND "_s + kWybrane +
            u" ORDER BY DCzynn.Nazwa, DCzynn.Id"_s,
        Okres);
    // One statement per band: the rows of every factor, workstation and session read at once and
    // served by key (KLUCZ; of a factor and a workstation, the pair).
    D.Strukt = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT PCzynSes.IdCzynn AS KLUCZ, OStrukt.Id, TMPIDPOZ.Poz, PCzynSes.IdCzynn "
        u" FROM OStrukt, OSesPom, PCzynSes, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
            WarunekIstnienia() + Pomiar + u" AND "_s + kWybrane + u" ORDER BY TMPIDPOZ.Poz"_s,
        Okres, u"KLUCZ"_s);
    // The key names the factor first and the workstation second, in the order used by the handler
    // of bStrukt. The two places have to change together.
    D.Stan = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT "_s + kluczPary(u"PCzynSes.IdCzynn"_s, u"OStrukt.ID"_s) +
            u", OStrukt.SkrotNazwa, OStrukt.Kod, OStrukt.ID, PCzynSes.IdCzynn "
            u" FROM OStrukt, PCzynSes, OSesPom, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
            WarunekIstnienia() + Pomiar + u" AND "_s + kWybrane + u" ORDER BY OStrukt.Kod"_s,
        Okres, u"KLUCZ"_s);
    // Skipped, this leaves Ses and Zatr null and SesjeWynikow empty, the state that UstawDane and
    // the handler of bStanow expect without sessions.
    if (O.Sesja) {
        // Runs from FROM to the end of the WHERE conditions, so it fits behind any select list
        // over these tables, also inside the subquery for the persons.
        const QString& Sesje = kSesjeOkresu;
        // Not DISTINCT: a row stands for one measurement of the factor, with its own date and
        // source, and rows are sorted by the measurement's date before the session's id.
        D.Ses = std::make_unique<ZapytanieWykazu>(
            Tr,
            u" SELECT "_s + kluczPary(u"PCzynSes.IdCzynn"_s, u"OSesPom.IdStan"_s) +
                u", OSesPom.Nazwa, OSesPom.IdStan, OSesPom.Data, PCzynSes.ZrodloZagr, PCzynSes.DataPom, "
                u" PCzynSes.IDSesjaPom "_s +
                Sesje + u" ORDER BY PCzynSes.DataPom, OSesPom.Id"_s,
            Okres, u"KLUCZ"_s);
        // The persons employed on the workstation on each such session's date, by session.
        D.Zatr = std::make_unique<ZapytanieWykazu>(
            Tr,
            u" SELECT S.Id AS KLUCZ, ODanOs.Nazwisko, ODanOs.Imie, OPracow.DataZatr, OPracow.DataZak "
            u" FROM (SELECT DISTINCT OSesPom.Id, OSesPom.IdStan, OSesPom.Data "_s +
                Sesje +
                u") S JOIN OPracow ON OPracow.IdStan = S.IdStan AND OPracow.DataZatr <= S.Data "
                u" AND (OPracow.DataZak >= S.Data OR OPracow.DataZak IS NULL) "
                u" JOIN ODanOs ON OPracow.IdPrac = ODanOs.IdOsoby ORDER BY ODanOs.Nazwisko, ODanOs.Imie"_s,
            Okres, u"KLUCZ"_s);
        D.SesjeWynikow = kZapowiedzSesji;
    }
    // O is passed on as it was read at the start, so the bands follow the same options as the
    // statements built here.
    m_forma->UstawDane(Tr, std::move(D), tytulOkresu(u" Historia czynnika(ów) w okresie od "_s, Od, Do), Okres, O);
}

void TfrmHistCzynn::PoWydruku() {
    if (m_forma) m_forma->ZwolnijDane();
}

} // namespace kelm::reports
