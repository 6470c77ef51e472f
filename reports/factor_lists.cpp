/*
 * Prints lists of the factors of workstations, either from their latest session or from their own
 * factor lists. The dialog turns its page, options and tree node into a report form, fills the id
 * tables, builds the SQL and hands the queries to the form. While the report runs, each band's
 * handler passes the id of its current row to the query of the band below. Queries and caches
 * belong to one transaction and are dropped after the run. Page flag, node and form must be
 * settled before the queries are prepared, because the preparation reads them.
 */
#include "reports/factor_lists.h"

#include "core/database_connection.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_style.h"
#include "framework/structure_path.h"
#include "framework/workstation.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"
#include "platform/report/data_source.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "reports/factor_list_rules.h"
#include "reports/id_lists.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The conditions the queries share.
const QString kWazny =
    u" (OStrukt.DataUtw <= :nowdata AND (OStrukt.DataUsun >= :nowdata OR OStrukt.DataUsun IS NULL)) "_s;
// The workstation's latest session on or before the reference date and its factors.
const QString kSesja =
    u" OStrukt.Id = OSesPom.IdStan AND OSesPom.Id = (SELECT MAX(s.Id) FROM OSesPom s WHERE s.IdStan = OStrukt.Id "
    u" AND s.Data <= :nowdata) AND OSesPom.Id = PCzynSes.IdSesjaPom "_s;
const QString kCzynnik = u" PCzynSes.IdCzynn = DCzynn.Id "_s;
// The session's factor is on the workstation's factor list.
const QString kNaLiscie = u" OStrukt.Id = OczStan.IdStan AND OczStan.IdCzynn = PCzynSes.IdCzynn "_s;
const QString kKrotn = u" PCzynSes.Id = PCzynSesKrotn.Id "_s;
// The pattern comes from GrupyWykazu through the parameter :grupa. Only statements with this
// condition have that parameter, one reason why parameter sets are filtered by name before use.
const QString kGrupa = u" DCzynn.IdGrupy = DGrupy.Id AND DGrupy.NazwaGrupy LIKE :grupa "_s;
// elementMaZnak relies on these two ids: it looks up group 10 in the chemical tables and the other
// one in the dust table.
const QString kRak = u" DCzynn.IdGrupy IN (10, 20) "_s;
const QString kTytulWykazu = u" Wykaz czynników szkodliwych, niebezpiecznych i uciążliwych"_s;

QDate dataStanuWykazu() {
    // Without a valid date in the program state the lists are made as of today. The same date then
    // selects the valid workstations, their session and the wording of the marks.
    const QDate d = core::programState().DataStanu;
    return d.isValid() ? d : QDate::currentDate();
}

std::optional<double> liczbaWykazu(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toDouble();
}

// The font is copied, and a Rozmiar of 0 keeps the size it already has.
QFont czcionkaWykazu(const QFont& f, bool Pogrubiona, bool Kursywa, bool Podkreslona, double Rozmiar = 0) {
    QFont w = f;
    w.setBold(Pogrubiona);
    w.setItalic(Kursywa);
    w.setUnderline(Podkreslona);
    if (Rozmiar > 0) w.setPointSizeF(Rozmiar);
    return w;
}

QString nazwaFormy(RodzajWykazu R) {
    // The name is the key by which the form's constructor finds its frame description, and that
    // result is dereferenced without a test. A new kind of list therefore needs both a case here
    // and a description under the same name.
    switch (R) {
    case RodzajWykazu::Grupy: return u"TQRWykCzynn"_s;
    case RodzajWykazu::Rak: return u"TQRWykCzynnKO"_s;
    case RodzajWykazu::GrupyKrotn: return u"TQRWykCzynnGrStKr"_s;
    case RodzajWykazu::RakKrotn: return u"TQRWykCzynnStKr"_s;
    }
    return {};
}

// The structure path of an element read from the database (short names, CR-ended lines).
QString sciezkaWykazuZBazy(int Id) {
    // The path is read in a short snapshot transaction of its own, because the tree handlers call
    // this outside a report run, when no run transaction exists.
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    QString s = framework::DajSciezkeStrukt(Tr, Id, 0);
    Tr.commit();
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------------

ZapytanieWykazu::ZapytanieWykazu(db::Transaction& Tr, const QString& Sql, const db::Params& P)
    : m_nazwy(db::detail::parseNamedParameters(Sql).parameters),
      m_zapytanie(std::make_unique<core::QuerySource>(Tr, Sql, Nazwane(Sql, P))) {}

// The statement must select a column KLUCZ, by which its rows are split into groups. Klucz names
// the parameter that carries the wanted group's key in later calls of Ustaw. When P has no such
// entry, as in the dialog's zapKlucz, no key is chosen until a band handler sets one.
ZapytanieWykazu::ZapytanieWykazu(db::Transaction& Tr, const QString& Sql, const db::Params& P, const QString& Klucz)
    : m_nazwy(db::detail::parseNamedParameters(Sql).parameters), m_klucz(Klucz),
      m_grupy(std::make_unique<core::GroupedQuerySource>(Tr, Sql, u"KLUCZ"_s)) {
    Ustaw(P);
}

ZapytanieWykazu::~ZapytanieWykazu() = default;

namespace {
// Keeps the entries that the statement names, comparing without regard to case, so "id" also
// serves ":Id". Callers can pass one common set to statements that each use a different part of
// it, for example :grupa to a list without groups.
db::Params tylkoNazwane(const QStringList& Nazwy, const db::Params& P) {
    db::Params w;
    for (const auto& [Nazwa, Wartosc] : P)
        if (Nazwy.contains(Nazwa, Qt::CaseInsensitive)) w.append({Nazwa, Wartosc});
    return w;
}
} // namespace

void ZapytanieWykazu::Ustaw(const db::Params& P) {
    // A plain source takes its row id as an ordinary SQL parameter, so new values mean new
    // parameters for the statement.
    if (m_zapytanie) {
        m_zapytanie->setParams(tylkoNazwane(m_nazwy, P));
        return;
    }
    for (const auto& [Nazwa, Wartosc] : P)
        if (Nazwa.compare(m_klucz, Qt::CaseInsensitive) == 0) m_grupy->setKey(Wartosc.toLongLong());
    // The key has already been handed over by setKey. Since a grouped statement selects KLUCZ and
    // doesn't name the key parameter, the filter drops it here, and moving to another row of the
    // parent band leaves the statement's own parameters unchanged.
    m_grupy->setParams(tylkoNazwane(m_nazwy, P));
}

void ZapytanieWykazu::first() {
    // Each constructor sets exactly one of the two sources, so in this and the following methods
    // the test of m_zapytanie picks the right one and the other is never touched.
    m_zapytanie ? m_zapytanie->first() : m_grupy->first();
}

void ZapytanieWykazu::next() {
    m_zapytanie ? m_zapytanie->next() : m_grupy->next();
}

bool ZapytanieWykazu::eof() const {
    return m_zapytanie ? m_zapytanie->eof() : m_grupy->eof();
}

QVariant ZapytanieWykazu::value(const QString& Field) const {
    return m_zapytanie ? m_zapytanie->value(Field) : m_grupy->value(Field);
}

QString ZapytanieWykazu::KluczPary(const QString& Pierwszy, const QString& Drugi) {
    // Packs two ids into one 64-bit key: the pair 3 and 7 gives 3 * 4294967296 + 7 = 12884901895.
    // The cast comes before the multiplication, which would overflow a 32-bit integer. Keys are
    // unique as long as the second id is not negative and stays below 4294967296.
    return u" (CAST("_s + Pierwszy + u" AS BIGINT) * 4294967296 + "_s + Drugi + u") "_s;
}

db::Params ZapytanieWykazu::Nazwane(const QString& Sql, const db::Params& P) {
    // Parses the names from Sql instead of using m_nazwy, so it needs no object and can be called
    // from the constructor's initializer list.
    return tylkoNazwane(db::detail::parseNamedParameters(Sql).parameters, P);
}

// ---------------------------------------------------------------------------------------------

TQRWykazSesji::TQRWykazSesji(RodzajWykazu Rodzaj)
    : TRamkaRaportu(*opisRamki(nazwaFormy(Rodzaj))), m_rodzaj(Rodzaj) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    // All positions and sizes below are pixel values, so the unit is set before the first band is
    // made.
    Raport.setUnits(report::Units::Pixels);

    QRSysData1 = ChildBand1->addLabel(u"QRSysData1"_s, 0, 8, szer, 24);
    QRSysData1->setFont(czcionkaWykazu(QRSysData1->font(), true, false, false, 14));
    QRSysData1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytNazw->setBold(true);
    lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // With groups, the group band is the main detail and the structure band hangs under it;
    // without them the structure band is the main detail itself. UstawDane follows the same split
    // when it gives the report its data source, so both places must change together.
    if (Grupowany()) {
        bGrupa = Raport.addBand(BandType::Detail, u"bGrupa"_s, 30);
        auto* ramka = bGrupa->addShape(u"QRShape1"_s, report::Shape::Kind::Rectangle, 0, 3, szer, 24);
        ramka->setFill(QColor(192, 192, 192));
        ramka->setPen(Qt::black);
        auto* g = bGrupa->addLabel(u"QRLabel1"_s, 8, 7, 70, 16, u"GRUPA : "_s);
        g->setBold(true);
        lGrupa = bGrupa->addLabel(u"lGrupa"_s, 80, 7, 300, 16);
        lGrupa->setBold(true);
        if (ZKrotnoscia()) {
            auto* k = bGrupa->addLabel(u"QRLabel2"_s, szer - 110, 7, 100, 16, u"Krotność"_s);
            k->setBold(true);
            k->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        bStrukt = Raport.addSubDetail(u"bStrukt"_s, 17, bGrupa);
    } else {
        bStrukt = Raport.addBand(BandType::Detail, u"bStrukt"_s, 17);
    }
    lSkrotNazwa = bStrukt->addLabel(u"lSkrotNazwa"_s, 12, 1, szer - 20, 14);
    lSkrotNazwa->setWordWrap(true);
    lSkrotNazwa->setAutoStretch(true);

    // Nad is the band that the factors hang under: the workstation band in the lists with
    // multiples, otherwise the structure band. Its current row decides whose factors are read.
    report::Band* Nad = bStrukt;
    if (ZKrotnoscia()) {
        bStanow = Raport.addSubDetail(u"bStanow"_s, 17, bStrukt);
        qrlStanow = bStanow->addLabel(u"qrlStanow"_s, 20, 1, szer - 30, 16);
        qrlStanow->setFont(czcionkaWykazu(qrlStanow->font(), false, false, true));
        qrlStanow->setWordWrap(true);
        qrlStanow->setAutoStretch(true);
        Nad = bStanow;
    }
    bCzynniki = Raport.addSubDetail(u"bCzynniki"_s, 16, Nad);
    bCzynniki->setPrintIfEmpty(false);
    // The plain carcinogen list has no heading over its factors. The carcinogen list with
    // multiples carries the heading "Krotność:" here, since it has no group band to hold it as the
    // grouped list does.
    if (m_rodzaj != RodzajWykazu::Rak) {
        bHeader = Raport.addSubDetailHeader(u"bHeader"_s, bCzynniki, 16);
        bHeader->addLabel(u"QRLabel3"_s, 30, 0, 90, 16, u"Czynniki : "_s)->setBold(true);
        if (m_rodzaj == RodzajWykazu::RakKrotn) {
            auto* k = bHeader->addLabel(u"QRLabel4"_s, szer - 110, 0, 100, 16, u"Krotność:"_s);
            k->setBold(true);
            k->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    lTyp = bCzynniki->addLabel(u"lTyp"_s, 40, 0, 62, 16);
    lTyp->setFont(czcionkaWykazu(lTyp->font(), true, true, false));
    // The name must end before the multiple's column at szer - 110: from 104 with a width of szer
    // - 230 it ends at szer - 126. Without that column it may run on to szer - 6.
    auto* eNazwa = bCzynniki->addField(u"Nazwa"_s, u"NAZWA"_s, 104, 1, ZKrotnoscia() ? szer - 230 : szer - 110, 14);
    eNazwa->setWordWrap(true);
    eNazwa->setAutoStretch(true);
    if (ZKrotnoscia()) {
        qrKrotn = bCzynniki->addLabel(u"qrKrotn"_s, szer - 110, 0, 100, 16);
        qrKrotn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }

    // The legend band is built for every list, but PrzedRaportem switches it off and pokazZnak
    // switches it on again, so it prints only after some factor has shown a mark.
    bFooter = Raport.addBand(BandType::Summary, u"bFooter"_s, 64);
    auto* gdzie = bFooter->addLabel(u"QRLabel5"_s, 20, 6, 60, 16, u"gdzie:"_s);
    gdzie->setFont(czcionkaWykazu(gdzie->font(), false, true, false));
    bFooter->addShape(u"QRShape2"_s, report::Shape::Kind::HorLine, 20, 22, 120, 2);
    qrlOpisRak1 = bFooter->addLabel(u"qrlOpisRak1"_s, 20, 26, szer - 30, 16);
    qrlOpisRak2 = bFooter->addLabel(u"qrlOpisRak2"_s, 20, 44, szer - 30, 16);
    for (report::Label* l : {qrlOpisRak1, qrlOpisRak2})
        l->setFont(czcionkaWykazu(l->font(), false, true, false));

    // A group: its heading, and its queries run again for its pattern.
    if (bGrupa)
        bGrupa->onBeforePrint = [this](report::Band&, bool&) {
            lGrupa->setCaption(m_grupy ? m_grupy->value(u"NAGLOWEK"_s).toString() : QString());
            // parametry reads the pattern of the current group row, so the set has to be built
            // anew for each group.
            const db::Params p = parametry({});
            // The factor query is set here only without structure elements; with them it also
            // needs an element or workstation id, which the bands below supply. Clearing
            // PoprzStrukt makes the first path of the new group print even when it equals the last
            // one of the group before.
            if (m_strukt) m_strukt->Ustaw(p);
            if (!m_stan.Elementy && m_czynn) m_czynn->Ustaw(p);
            PoprzStrukt.clear();
        };
    bStrukt->onBeforePrint = [this](report::Band& b, bool& Drukuj) {
        // The query of the band below is pointed at this row before the decision whether the
        // structure band prints. With multiples that is the workstation query, which then leads to
        // the factors; otherwise it is the factor query. Without structure elements nothing is set
        // here, since the factors already cover all workstations.
        const int Id = idStrukt();
        if (ZKrotnoscia())
            m_stanow->Ustaw(parametry({{u"Id"_s, Id}}));
        else if (m_stan.Elementy)
            m_czynn->Ustaw(parametry({{u"Id"_s, Id}}));
        Drukuj = pasmoStruktury(b);
    };
    if (bStanow)
        bStanow->onBeforePrint = [this](report::Band& b, bool& Drukuj) {
            qrlStanow->setCaption(m_stanow->value(u"KOD"_s).toString() + u" "_s +
                                  m_stanow->value(u"SKROTNAZWA"_s).toString());
            // The factor rows are chosen by the workstation's own id, so this must happen before
            // the factor band reads its first row.
            m_czynn->Ustaw(parametry({{u"Id"_s, m_stanow->value(u"ID"_s)}}));
            // The chosen workstation's line is in the title: not printed again.
            qrlStanow->setVisible(!m_stan.WezelJestStanowiskiem);
            // A height of 0 keeps the band in the run without taking up space on the page.
            b.setHeight(m_stan.WezelJestStanowiskiem ? 0 : 17);
            if (m_rodzaj == RodzajWykazu::RakKrotn && !MaRakotworcze) Drukuj = false;
        };
    if (bHeader && m_rodzaj == RodzajWykazu::RakKrotn)
        bHeader->onBeforePrint = [this](report::Band&, bool& Drukuj) { Drukuj = MaRakotworcze; };
    bCzynniki->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        if (qrKrotn) {
            DaneKrotnosci D;
            // A missing measurement date alone decides that the factor counts as not measured; the
            // stored multiples are then ignored. In the numbers below NULL becomes 0.
            D.Zmierzony = !m_czynn->value(u"DATAPOM"_s).isNull();
            D.GrZatr = m_czynn->value(u"GRZATR"_s).toInt();
            D.Maks_M = m_czynn->value(u"MAKS_M"_s).toFloat();
            D.Maks_K = m_czynn->value(u"MAKS_K"_s).toFloat();
            D.Maks_Kc = m_czynn->value(u"MAKS_KC"_s).toFloat();
            D.Maks_Ml = m_czynn->value(u"MAKS_ML"_s).toFloat();
            D.MaxMinKrotn = m_czynn->value(u"MAXMINKROTN"_s).toInt();
            D.OcenaKomp = m_czynn->value(u"OCENAKOMP"_s).toInt();
            const KrotnoscWykazu K = ObliczKrotnoscWykazu(D);
            qrKrotn->setCaption(K.Tekst);
            qrKrotn->setColor(K.Kolor);
        }
        // The label keeps its state from the row before, and several paths below leave without
        // showing a mark. Without this reset an unmarked factor would print its predecessor's
        // mark.
        lTyp->setVisible(false);
        const int IdCzynn = m_czynn->value(u"ID"_s).toInt();
        std::optional<KategoriaRak> K;
        switch (m_rodzaj) {
        case RodzajWykazu::Grupy:
        case RodzajWykazu::GrupyKrotn: {
            const QString Wzor = wzor();
            // Factors of the other groups print without a mark, so leaving here keeps Drukuj as it
            // came in.
            if (!GrupaChemiczna(Wzor) && !GrupaPylow(Wzor)) return;
            const Zakres Z = m_rodzaj == RodzajWykazu::GrupyKrotn ? Zakres::Stanowisko
                             : m_stan.Elementy                   ? Zakres::Element
                                                                 : Zakres::Wszystkie;
            // idStrukt is the row of the structure query: a workstation id in the lists with
            // multiples, otherwise an element id. It has to match the scope chosen above, because
            // Znak uses it as the key. No mark doesn't suppress the factor in the grouped lists.
            K = Znak(GrupaChemiczna(Wzor), IdCzynn, Z, idStrukt());
            if (K) pokazZnak(*K);
            return;
        }
        case RodzajWykazu::Rak:
            K = ZnakRak(IdCzynn, m_stan.Elementy ? Zakres::Element : Zakres::Wszystkie, idStrukt());
            break;
        case RodzajWykazu::RakKrotn: K = ZnakRak(IdCzynn, Zakres::Stanowisko, idStrukt()); break;
        }
        // The carcinogen lists print a factor only with its mark.
        Drukuj = K && *K != KategoriaRak::Brak;
        if (Drukuj) pokazZnak(*K);
    };
}

TQRWykazSesji::~TQRWykazSesji() = default;

void TQRWykazSesji::PrzedRaportem() {
    // The forms are kept and used again, so everything that depends on the date or that the last
    // run changed is set anew: legend wording, the footer's state and the carcinogen flag.
    qrlOpisRak1->setCaption(LegendaRak1(m_stan.DataStanu));
    qrlOpisRak2->setCaption(LegendaRak2(m_stan.DataStanu));
    bFooter->setEnabled(false);
    MaRakotworcze = false;
    if (m_rodzaj == RodzajWykazu::Rak) QRSysData1->setCaption(TytulWykazuRak(m_stan.DataStanu));
    else if (m_rodzaj == RodzajWykazu::Grupy && !m_stan.Elementy) QRSysData1->setCaption(kTytulWykazu);
    else QRSysData1->setCaption(kTytulWykazu + u" w"_s);
}

void TQRWykazSesji::PoRaporcie() {
    // The carcinogen list's preview window is captioned with its title.
    if (m_rodzaj == RodzajWykazu::Rak) Raport.setTitle(TytulWykazuRak(m_stan.DataStanu));
}

QString TQRWykazSesji::wzor() const {
    // Reads the current row of the group table, so the result changes as the report moves from
    // group to group. Lists without groups have no such table and get an empty text.
    return m_grupy ? m_grupy->value(u"WZOR"_s).toString() : QString();
}

int TQRWykazSesji::idStrukt() const {
    return m_strukt ? m_strukt->value(u"ID"_s).toInt() : 0;
}

db::Params TQRWykazSesji::parametry(std::initializer_list<std::pair<QString, QVariant>> Dodatkowe) const {
    db::Params p{{u"nowdata"_s, m_stan.DataStanu}};
    // The fallback pattern keeps :grupa filled when the group table yields none, for instance
    // because it has no current row.
    if (Grupowany()) p.append({u"grupa"_s, wzor().isEmpty() ? u"chem%"_s : wzor()});
    for (const auto& [n, v] : Dodatkowe)
        p.append({n, v});
    return p;
}

void TQRWykazSesji::pokazZnak(KategoriaRak K) {
    // Brak leaves the label as the caller has set it, hidden, and doesn't turn on the legend.
    if (K == KategoriaRak::Brak) return;
    lTyp->setCaption(TekstZnaku(K, m_stan.DataStanu));
    lTyp->setVisible(true);
    bFooter->setEnabled(true);
}

bool TQRWykazSesji::pasmoStruktury(report::Band& b) {
    // Without structure elements there is no path to print. The band is suppressed here, and the
    // factors follow from the single row that UstawDane supplies.
    if (!m_stan.Elementy) return false;
    const int Id = idStrukt();
    const bool PerElement = !ZKrotnoscia();
    // Whether the band has anything of the group (or any carcinogen) to head.
    switch (m_rodzaj) {
    case RodzajWykazu::Grupy:
    case RodzajWykazu::GrupyKrotn: {
        // The elements (workstations) with a factor of the group, all from one statement per group.
        if (!m_maGrupe)
            m_maGrupe = std::make_unique<core::GroupedQuerySource>(
                *m_tr,
                u"SELECT DISTINCT "_s + (PerElement ? u"OStrukt.IdRodzStrukt"_s : u"OStrukt.Id"_s) +
                    u" AS KLUCZ FROM OStrukt, OSesPom, PCzynSes, DCzynn, DGrupy WHERE "_s +
                    WarunekStruktury(u"OStrukt.Id"_s) + u" AND "_s + kWazny + u" AND "_s + kSesja + u" AND "_s +
                    kCzynnik + u" AND "_s + kGrupa,
                u"KLUCZ"_s);
        // The pattern is passed at every row because the group may have changed since the last
        // one; then the key selects the row's own part. An empty part means the element has no
        // factor of this group and gets no heading.
        m_maGrupe->setParams({{u"nowdata"_s, m_stan.DataStanu}, {u"grupa"_s, wzor()}});
        m_maGrupe->setKey(Id);
        m_maGrupe->first();
        if (m_maGrupe->eof()) return false;
        break;
    }
    case RodzajWykazu::Rak:
        if (!elementMaZnak(Zakres::Element, Id)) return false;
        break;
    case RodzajWykazu::RakKrotn:
        // The flag outlives this call: the workstation band and the factor heading below read it
        // to stay silent for a workstation without carcinogens. It must be set before the early
        // return, otherwise they would use the previous workstation's answer.
        MaRakotworcze = elementMaZnak(Zakres::Stanowisko, Id);
        if (!MaRakotworcze) return false;
        break;
    }
    // Per element its own path; per workstation the path of the element holding it.
    const int Element = PerElement ? Id : m_strukt->value(u"IDRODZSTRUKT"_s).toInt();
    // The node's own path is cut off because the title already names it. The last CR is kept only
    // per element, where the height below is computed from the number of CRs.
    const QString Tekst = LinieElementu(SciezkaElementu(Element), Stan.SciezkaWezla, PerElement);
    // Two workstations in a row under one element give the same text, so the path prints for the
    // first only. PoprzStrukt is updated even when the text is empty.
    const bool Nowe = !Tekst.isEmpty() && Tekst != PoprzStrukt;
    PoprzStrukt = Tekst;
    lSkrotNazwa->setCaption(Nowe ? Tekst : QString());
    if (!Nowe) {
        // A repeated path gives a band of height 0 but still reports true, unlike the case above
        // where the row has nothing to head at all.
        b.setHeight(0);
        return true;
    }
    if (PerElement) {
        // One text row is counted as the font size plus 5. For two lines in a 10 point font, n is
        // 2: with Stan.Drukuj set the label is 30 high and the band 32, without it one more row is
        // counted and they are 45 and 47.
        const double Wiersz = lSkrotNazwa->font().pointSizeF() + 5;
        const int n = int(Tekst.count(u'\r'));
        lSkrotNazwa->setHeight(Wiersz * (Stan.Drukuj ? n : n + 1));
        b.setHeight(lSkrotNazwa->height() + 2);
    } else {
        lSkrotNazwa->setHeight(14);
        b.setHeight(17);
    }
    return true;
}

std::optional<KategoriaRak> TQRWykazSesji::Znak(bool Chemiczny, int IdCzynn, Zakres Z, int Id) const {
    // Returns no value when no row is found, which differs from Brak, a row that was found and
    // carries no mark. ZnakRak depends on this difference.
    if (Chemiczny && Z == Zakres::Wszystkie) {
        // Without structure elements a chemical agent is marked by the dictionary's type bits.
        db::Query& q = m_tr->prepared(u"SELECT DISTINCT TypCzynnika FROM DNDSChem WHERE IdCzChem = :id ORDER BY 1"_s);
        // Several rows of the agent may differ in type; the order makes the lowest type decide, so
        // the result doesn't depend on the order in which the database returns them.
        q.bind(u"id"_s, IdCzynn).exec();
        if (!q.next()) return std::nullopt;
        return ZnakChemiczny(q.value(0).toInt());
    }
    // The agent tables are joined by session and factor, so the type and, for dusts, the measured
    // values and limits are those of the session that is being listed.
    const QString Tabela = Chemiczny ? u"PCZCHEM"_s : u"PPyly"_s;
    const QString Kolumny = Chemiczny ? u"PCZCHEM.TYPCZYN"_s
                                      : u"PPyly.TypCzynnika, PPyly.PomCalk, PPyly.NDSCalk, PPyly.PomResp, PPyly.NDSResp"_s;
    // The factor's rows of every element (workstation) of the run from one statement per factor;
    // without elements, of all the listed workstations.
    const QString Klucz = Z == Zakres::Element ? u"OStrukt.IdRodzStrukt"_s : Z == Zakres::Stanowisko ? u"OStrukt.Id"_s : u"0"_s;
    // The scope decides the key column and the agent kind decides the table, so both form the key
    // of the cache. Zrodlo is a reference into the map: a source made below stays there for later
    // factors and rows.
    std::unique_ptr<core::GroupedQuerySource>& Zrodlo = m_znaki[{Chemiczny, int(Z)}];
    if (!Zrodlo)
        Zrodlo = std::make_unique<core::GroupedQuerySource>(
            *m_tr,
            u"SELECT "_s + Klucz + u" AS KLUCZ, OStrukt.Id AS IDSTAN, "_s + Kolumny + u" FROM "_s + Tabela +
                u", PCzynSes, OSesPom, OStrukt WHERE "_s + WarunekStruktury(u"OStrukt.Id"_s) + u" AND "_s + kWazny +
                u" AND "_s + kSesja + u" AND PCzynSes.IdCzynn = :id AND PCzynSes.IdSesjaPom = "_s + Tabela +
                u".IdSesjaPom AND PCzynSes.IdCzynn = "_s + Tabela + u".IdCzynn"_s,
            u"KLUCZ"_s);
    core::GroupedQuerySource& q = *Zrodlo;
    q.setParams({{u"id"_s, IdCzynn}, {u"nowdata"_s, m_stan.DataStanu}});
    // In the scope without elements the statement selects the constant 0 as KLUCZ, so the key 0
    // returns the rows of all workstations at once.
    q.setKey(Z == Zakres::Wszystkie ? 0 : Id);
    // Of several workstations the first in the tree decides.
    std::optional<KategoriaRak> Wynik;
    // An id missing from PozycjeStanowisk gets a position one below this start value, so it loses
    // to any listed workstation but can still supply a result when it is alone.
    int Najblizsza = std::numeric_limits<int>::max();
    for (q.first(); !q.eof(); q.next()) {
        const int Poz = m_stan.PozycjeStanowisk.value(q.value(u"IDSTAN"_s).toInt(), std::numeric_limits<int>::max() - 1);
        // The first row is always taken, and equal positions keep the earlier row. If rows come
        // for the workstations at positions 4 and 1, the second replaces the first, and the
        // category at position 1 stands even when it is Brak.
        if (Wynik && Poz >= Najblizsza) continue;
        Najblizsza = Poz;
        if (Chemiczny) {
            Wynik = ZnakChemiczny(q.value(u"TYPCZYN"_s).toInt());
        } else {
            Wynik = ZnakPylu(q.value(u"TYPCZYNNIKA"_s).toInt(), liczbaWykazu(q.value(u"POMCALK"_s)),
                             liczbaWykazu(q.value(u"NDSCALK"_s)), liczbaWykazu(q.value(u"POMRESP"_s)),
                             liczbaWykazu(q.value(u"NDSRESP"_s)));
        }
    }
    return Wynik;
}

std::optional<KategoriaRak> TQRWykazSesji::ZnakRak(int IdCzynn, Zakres Z, int Id) const {
    // The dust table is asked only when there is no chemical row at all. A chemical row without a
    // mark gives Brak, which is a value too, and ends the search here.
    if (auto K = Znak(true, IdCzynn, Z, Id)) return K;
    return Znak(false, IdCzynn, Z, Id);
}

// Answers whether a heading is worth printing by computing the marks of the row's factors up to
// the first real one. It uses Znak with the same scope as the factor band, so that heading and
// factors agree.
bool TQRWykazSesji::elementMaZnak(Zakres Z, int Id) {
    const bool Krotn = ZKrotnoscia();
    // The carcinogen groups' factors of every element (workstation) from one statement.
    std::unique_ptr<core::GroupedQuerySource>& Zrodlo = m_czynnikiRak[int(Z)];
    if (!Zrodlo)
        Zrodlo = std::make_unique<core::GroupedQuerySource>(
            *m_tr,
            QString(u"SELECT DISTINCT "_s + (Z == Zakres::Element ? u"OStrukt.IdRodzStrukt"_s : u"OStrukt.Id"_s) +
                u" AS KLUCZ, DCzynn.Nazwa, DCzynn.Id, DCzynn.IdGrupy FROM OStrukt, OSesPom, PCzynSes, DCzynn"_s +
                (Krotn ? u", PCzynSesKrotn"_s : QString()) + u" WHERE "_s + WarunekStruktury(u"OStrukt.Id"_s) +
                u" AND "_s + kWazny + u" AND "_s + kSesja + u" AND "_s + kCzynnik +
                (Krotn ? u" AND "_s + kKrotn : QString()) + u" AND "_s + kRak + u" ORDER BY 2, 3"_s),
            u"KLUCZ"_s, db::Params{{u"nowdata"_s, m_stan.DataStanu}});
    // The factors are copied out first, so the loop over this source is finished before Znak
    // starts reading its own sources.
    QList<std::pair<int, int>> Czynniki;
    Zrodlo->setKey(Id);
    for (Zrodlo->first(); !Zrodlo->eof(); Zrodlo->next())
        Czynniki.append({Zrodlo->value(u"ID"_s).toInt(), Zrodlo->value(u"IDGRUPY"_s).toInt()});
    for (const auto& [IdCzynn, Grupa] : Czynniki)
        if (const auto K = Znak(Grupa == 10, IdCzynn, Z, Id); K && *K != KategoriaRak::Brak) return true;
    return false;
}

// Takes over the queries and keeps a pointer to the transaction, which must live until
// ZwolnijDane. Strukt may be null without structure elements and Stan in lists without a
// workstation band, but Czynn is required.
void TQRWykazSesji::UstawDane(db::Transaction& Tr, const StanWykazu& S, std::unique_ptr<ZapytanieWykazu> Strukt,
                              std::unique_ptr<ZapytanieWykazu> Stan, std::unique_ptr<ZapytanieWykazu> Czynn) {
    m_tr = &Tr;
    m_stan = S;
    // These sources were built on the transaction, date and workstations of an earlier run, and
    // they are made only when their pointer is empty. Without the reset the new list would print
    // marks from the old data.
    m_maGrupe.reset();
    m_znaki.clear();
    for (auto& z : m_czynnikiRak)
        z.reset();
    m_strukt = std::move(Strukt);
    m_stanow = std::move(Stan);
    m_czynn = std::move(Czynn);
    // Stands in for the structure query when there are no elements: its single row gives the
    // factor band one pass under the structure band.
    m_jedenWiersz = std::make_unique<report::TableDataSource>(QStringList{u"ID"_s}, std::vector<QVariantList>{{0}});
    if (Grupowany()) {
        // The group rows are the fixed list of GrupyWykazu, so the report visits every group,
        // including those without factors.
        m_grupy = std::make_unique<report::TableDataSource>(QStringList{u"NAGLOWEK"_s, u"WZOR"_s});
        for (const GrupaWykazu& g : GrupyWykazu())
            m_grupy->addRow({g.Naglowek, g.Wzor});
        Raport.setDataSource(m_grupy.get());
        bStrukt->setDataSource(m_strukt ? static_cast<report::DataSource*>(m_strukt.get()) : m_jedenWiersz.get());
    } else {
        // Without groups the structure rows drive the whole report, just as the constructor made
        // the structure band the main detail.
        Raport.setDataSource(m_strukt ? static_cast<report::DataSource*>(m_strukt.get()) : m_jedenWiersz.get());
    }
    if (bStanow) bStanow->setDataSource(m_stanow.get());
    bCzynniki->setDataSource(m_czynn.get());
    // Without structure elements the factors are the whole list's.
    if (!m_stan.Elementy) m_czynn->Ustaw(parametry({}));
}

void TQRWykazSesji::ZwolnijDane() {
    // The report and the bands hold plain pointers to the sources, so they are detached before the
    // objects behind them are destroyed. Bands that this kind of list doesn't have are null and
    // are skipped.
    Raport.setDataSource(nullptr);
    for (report::Band* b : {bStrukt, bStanow, bCzynniki})
        if (b) b->setDataSource(nullptr);
    // The queries and caches go before the transaction pointer is cleared, since they were made on
    // that transaction. The form itself remains for the next run.
    m_czynn.reset();
    m_stanow.reset();
    m_strukt.reset();
    m_grupy.reset();
    m_jedenWiersz.reset();
    m_maGrupe.reset();
    m_znaki.clear();
    for (auto& z : m_czynnikiRak)
        z.reset();
    m_tr = nullptr;
}

// ---------------------------------------------------------------------------------------------

TQRWykCzynStan::TQRWykCzynStan() : TRamkaRaportu(*opisRamki(u"TQRWykCzynStan"_s)) {
    using report::BandType;
    // Both layouts are built into one report, as two separate chains of three bands; UstawUklad
    // enables one chain and disables the other. Each chain feeds the queries m_1, m_2 and m_3 from
    // the outer band to the inner one.
    const double szer = SzerokoscPasm();
    Title = ChildBand1;
    QRSysData2 = Title->addLabel(u"QRSysData2"_s, 0, 8, szer, 24, u"Wykaz czynników na stanowisku w"_s);
    QRSysData2->setFont(czcionkaWykazu(QRSysData2->font(), true, false, false, 14));
    QRSysData2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytNazw->setBold(true);
    lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytNazw->setTop(36);
    QRShape9 = Title->addShape(u"QRShape9"_s, report::Shape::Kind::Rectangle, 0, 40, szer, 24);
    QRShape9->setPen(Qt::black);
    qrlUklad = Title->addLabel(u"qrlUklad"_s, 10, 47, 300, 16);
    qrlUklad->setBold(true);
    {
        // The frame's own handler is moved out, kept by the new one and called first, so that the
        // box is placed from the title's height as it then stands. With the title at 36 and a
        // height of 28, the box starts at 66 and ends at 90, which is also the band's height of 28
        // + 62.
        auto tytul = std::move(Title->onBeforePrint);
        Title->onBeforePrint = [this, tytul](report::Band& b, bool& Drukuj) {
            tytul(b, Drukuj);
            QRShape9->setTop(lTytNazw->top() + lTytNazw->height() + 2);
            qrlUklad->setTop(QRShape9->top() + 5);
            b.setHeight(lTytNazw->height() + 62);
        };
    }

    // By factor: the factor, then the structure lines and the workstations that have it.
    bCzynnik = Raport.addBand(BandType::Detail, u"bCzynnik"_s, 20);
    auto* nazwa = bCzynnik->addField(u"NAZWA"_s, u"NAZWA"_s, 4, 3, szer - 8, 14);
    nazwa->setFont(czcionkaWykazu(nazwa->font(), true, false, true));
    nazwa->setWordWrap(true);
    nazwa->setAutoStretch(true);
    bStrukt = Raport.addSubDetail(u"bStrukt"_s, 17, bCzynnik);
    lSkrotNazwa = bStrukt->addLabel(u"lSkrotNazwa"_s, 12, 1, szer - 20, 14);
    bStanow = Raport.addSubDetail(u"bStanow"_s, 16, bStrukt);
    qrlStanow = bStanow->addLabel(u"qrlStanow"_s, 30, 0, szer - 40, 16);

    // By workstation: the structure lines, the workstation, its factors.
    b2Strukt = Raport.addBand(BandType::Detail, u"b2Strukt"_s, 17);
    l2SkrotNazwa = b2Strukt->addLabel(u"l2SkrotNazwa"_s, 12, 1, szer - 20, 14);
    l2SkrotNazwa->setBold(true);
    b2Stan = Raport.addSubDetail(u"b2Stan"_s, 18, b2Strukt);
    qrl2Stanow = b2Stan->addLabel(u"qrl2Stanow"_s, 20, 2, szer - 30, 16);
    qrl2Stanow->setFont(czcionkaWykazu(qrl2Stanow->font(), true, false, true));
    b2Czynn = Raport.addSubDetail(u"b2Czynn"_s, 16, b2Stan);
    auto* nazwa2 = b2Czynn->addField(u"NAZWA2"_s, u"NAZWA"_s, 40, 1, szer - 50, 14);
    nazwa2->setWordWrap(true);
    nazwa2->setAutoStretch(true);
    for (report::Label* l : {lSkrotNazwa, l2SkrotNazwa, qrlStanow, qrl2Stanow}) {
        l->setWordWrap(true);
        l->setAutoStretch(true);
    }

    // By factor, the second query lists the workstations that have the current factor, so its :Id
    // is a factor id here, while in the other layout it is a workstation id.
    bCzynnik->onBeforePrint = [this](report::Band&, bool&) {
        m_2->Ustaw({{u"Id"_s, m_1->value(u"ID"_s)}, {u"nowdata"_s, m_data}});
    };
    // Under every factor the lines print again.
    bCzynnik->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };
    bStrukt->onBeforePrint = [this](report::Band& b, bool& Drukuj) {
        // The innermost query needs the workstation and the factor together. The factor id comes
        // along as a column of the second query, so both are read from one row.
        m_3->Ustaw({{u"ID"_s, m_2->value(u"ID"_s)}, {u"IdCzynn"_s, m_2->value(u"IDCZYNN"_s)}, {u"nowdata"_s, m_data}});
        Drukuj = linieStruktury(b, *lSkrotNazwa, m_2->value(u"IDRODZSTRUKT"_s).toInt());
    };
    bStanow->onBeforePrint = [this](report::Band&, bool&) {
        // Trimming removes the leading blank that would remain when the workstation has no code.
        qrlStanow->setCaption(
            QString(m_3->value(u"KOD"_s).toString() + u" "_s + m_3->value(u"SKROTNAZWA"_s).toString()).trimmed());
    };
    b2Strukt->onBeforePrint = [this](report::Band& b, bool& Drukuj) {
        // By workstation the main query already runs over workstations, so the second one only
        // fetches the name and code of this same id.
        m_2->Ustaw({{u"ID"_s, m_1->value(u"ID"_s)}, {u"nowdata"_s, m_data}});
        Drukuj = linieStruktury(b, *l2SkrotNazwa, m_1->value(u"IDRODZSTRUKT"_s).toInt());
    };
    b2Stan->onBeforePrint = [this](report::Band&, bool&) {
        qrl2Stanow->setCaption(
            QString(m_2->value(u"KOD"_s).toString() + u" "_s + m_2->value(u"SKROTNAZWA"_s).toString()).trimmed());
        // The third statement of this layout has no date parameter, as the main query has already
        // filtered the workstations by date.
        m_3->Ustaw({{u"id"_s, m_2->value(u"ID"_s)}});
    };
    UstawUklad(false);
}

TQRWykCzynStan::~TQRWykCzynStan() = default;

void TQRWykCzynStan::PrzedRaportem() {
    // The form is used for several runs. Without this the first path would be missing whenever it
    // equals the last one printed by the run before.
    PoprzStrukt.clear();
}

// Must be called before UstawDane, which reads m_wgStanowisk to decide which bands receive the
// queries. Calling it between the two steps would enable bands that have no data source.
void TQRWykCzynStan::UstawUklad(bool WgStanowisk) {
    m_wgStanowisk = WgStanowisk;
    for (report::Band* b : {bCzynnik, bStrukt, bStanow})
        b->setEnabled(!WgStanowisk);
    for (report::Band* b : {b2Strukt, b2Stan, b2Czynn})
        b->setEnabled(WgStanowisk);
    qrlUklad->setCaption(WgStanowisk ? u"Stanowisko/ Czynnik"_s : u"Czynnik/ stanowisko"_s);
}

bool TQRWykCzynStan::linieStruktury(report::Band& b, report::Label& l, int IdRodzStrukt) {
    const QString Tekst = LinieElementu(SciezkaElementu(IdRodzStrukt), Stan.SciezkaWezla, false);
    // A path is printed once for consecutive workstations of the same element. Unlike the session
    // lists, a repeated path suppresses the band through the return value rather than by a height
    // of 0.
    const bool Drukuj = !Tekst.isEmpty() && Tekst != PoprzStrukt;
    PoprzStrukt = Tekst;
    l.setCaption(Drukuj ? Tekst : QString());
    b.setHeight(17);
    return Drukuj;
}

// The three queries go from outer to inner, and their statements must fit the layout set before,
// because the band handlers of each layout read different columns and pass different ids.
void TQRWykCzynStan::UstawDane(std::unique_ptr<ZapytanieWykazu> Glowne, std::unique_ptr<ZapytanieWykazu> Drugie,
                               std::unique_ptr<ZapytanieWykazu> Trzecie, const QDate& DataStanu) {
    m_1 = std::move(Glowne);
    m_2 = std::move(Drugie);
    m_3 = std::move(Trzecie);
    m_data = DataStanu;
    Raport.setDataSource(m_1.get());
    // Only the chain of the current layout gets the second and third query; the main query always
    // drives the report.
    if (m_wgStanowisk) {
        b2Stan->setDataSource(m_2.get());
        b2Czynn->setDataSource(m_3.get());
    } else {
        bStrukt->setDataSource(m_2.get());
        bStanow->setDataSource(m_3.get());
    }
}

void TQRWykCzynStan::ZwolnijDane() {
    // Detaches the bands of both layouts, since the layout may have been switched since the last
    // run, and does so before the queries they point to are destroyed.
    Raport.setDataSource(nullptr);
    for (report::Band* b : {bStrukt, bStanow, b2Stan, b2Czynn})
        b->setDataSource(nullptr);
    m_3.reset();
    m_2.reset();
    m_1.reset();
}

// ---------------------------------------------------------------------------------------------

namespace {

TDialogRaportu::Ustawienia ustawieniaWykazu() {
    TDialogRaportu::Ustawienia u{u"frmWykCzynn"_s, u"Wykaz czynników szkodliwych i uciążliwych w przedsiębiorstwie "_s,
                                 TfrmWykCzynn::KontekstPomocy, TDialogRaportu::Okres::Brak,
                                 TDialogRaportu::ListaCzynnikow::ZWyborem};
    u.PierwszyPoOdbudowie = true;
    u.GeometriaZ = u"pCzynn"_s;
    return u;
}

// The box must already have its layout, because the button is added to it here. Buttons with the
// same parent box exclude each other, so the options need no button group.
QRadioButton* opcjaWykazu(QGroupBox* g, const QString& Nazwa, const QString& Tekst) {
    auto* r = new QRadioButton(Tekst, g);
    r->setObjectName(Nazwa);
    g->layout()->addWidget(r);
    return r;
}

// The workstation ids of the nodes' lists (a comma list each), the 0 of a leaf that is no
// workstation and the -1 of an empty list left out.
QList<int> idStanZListy(const QString& Lista) {
    const QList<int> Ids = IdZListy(Lista);
    QList<int> l;
    l.reserve(Ids.size());
    // The set only answers whether an id was seen; the list keeps the order of first appearance,
    // which later becomes the printing order. "12,0,7,12,-1" gives 12 and 7.
    QSet<int> Byly;
    Byly.reserve(Ids.size());
    for (int Id : Ids)
        if (Id > 0 && !Byly.contains(Id)) {
            Byly.insert(Id);
            l << Id;
        }
    return l;
}

} // namespace

TfrmWykCzynn::TfrmWykCzynn(QWidget* parent) : TDialogRaportu(ustawieniaWykazu(), parent) {
    // The cast relies on the base dialog having a box layout as the first item of its main layout;
    // the pages are inserted there as its first entry.
    auto* gora = static_cast<QBoxLayout*>(layout()->itemAt(0)->layout());
    pcWykazCzynn = new QTabWidget(this);
    pcWykazCzynn->setObjectName(u"pcWykazCzynn"_s);
    pcWykazCzynn->setStyleSheet(u"QTabBar::tab { background: #cee3ce; padding: 4px 12px; }"
                                u" QTabBar::tab:selected { font-weight: bold; }"_s);
    gora->insertWidget(0, pcWykazCzynn, 1);

    // First page: the structure and the options of the session lists.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(u"TabSheet1"_s);
    auto* l1 = new QHBoxLayout(TabSheet1);
    static_cast<QBoxLayout*>(pStrukt->layout())->insertWidget(0, new QLabel(u"Struktura przedsiębiorstwa"_s, pStrukt));
    // pStrukt, and on the second page rgCzynniki and lbCzynniki, exist before this constructor's
    // body makes the pages and are only moved onto them. Adding them to a page's layout also
    // changes their parent widget.
    l1->addWidget(pStrukt, 1);
    auto* opcje1 = new QVBoxLayout;
    l1->addLayout(opcje1);
    rgGrupy = new QGroupBox(u"Opcje wydruku "_s, TabSheet1);
    rgGrupy->setObjectName(u"rgGrupy"_s);
    // A layout created with the box as its parent installs itself there, and opcjaWykazu needs it
    // in place before the first button is added.
    new QVBoxLayout(rgGrupy);
    rbGrupy = opcjaWykazu(rgGrupy, u"rbGrupy"_s, u"Grupy ( w tym rakotwórcze ) "_s);
    rbRakotworcze = opcjaWykazu(rgGrupy, u"rbRakotworcze"_s, u"Tylko rakotwórcze"_s);
    rbGrupy->setChecked(true);
    opcje1->addWidget(rgGrupy);
    auto* gbUwzglednij = new QGroupBox(u" Uwzględnij "_s, TabSheet1);
    auto* lu = new QVBoxLayout(gbUwzglednij);
    cbStrukt = new QCheckBox(u"Elementy struktury przedsiębiorstwa"_s, gbUwzglednij);
    cbStrukt->setObjectName(u"cbStrukt"_s);
    cbStrukt->setChecked(true);
    cbKrotn = new QCheckBox(u"Krotności"_s, gbUwzglednij);
    cbKrotn->setObjectName(u"cbKrotn"_s);
    cbKrotn->setChecked(false);
    lu->addWidget(cbStrukt);
    lu->addWidget(cbKrotn);
    opcje1->addWidget(gbUwzglednij);
    opcje1->addStretch(1);
    pcWykazCzynn->addTab(TabSheet1, u" Czynniki w sesji "_s);

    // Second page: the structure, the layout and the factors put on the workstations.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(u"TabSheet2"_s);
    auto* l2 = new QHBoxLayout(TabSheet2);
    pStrukt2 = new QWidget(TabSheet2);
    pStrukt2->setObjectName(u"pStrukt2"_s);
    auto* ls2 = new QVBoxLayout(pStrukt2);
    ls2->setContentsMargins(0, 0, 0, 0);
    tvStrukt2 = new registry::TWidokStruktury(pStrukt2, registry::TNakladkaStruktury::Obrazki::Wyboru);
    tvStrukt2->setObjectName(u"tvStrukt2"_s);
    tvStrukt2->setMinimumSize(320, 300);
    ls2->addWidget(tvStrukt2);
    l2->addWidget(pStrukt2, 1);
    auto* opcje2 = new QVBoxLayout;
    l2->addLayout(opcje2);
    rgUklad = new QGroupBox(u" Zestawienie wg: "_s, TabSheet2);
    rgUklad->setObjectName(u"rgUklad"_s);
    new QHBoxLayout(rgUklad);
    rbCzynnikow = opcjaWykazu(rgUklad, u"rbCzynnikow"_s, u"czynników"_s);
    rbStanowisk = opcjaWykazu(rgUklad, u"rbStanowisk"_s, u"stanowisk"_s);
    rbCzynnikow->setChecked(true);
    opcje2->addWidget(rgUklad);
    opcje2->addWidget(rgCzynniki);
    pCzynn = new QWidget(TabSheet2);
    pCzynn->setObjectName(u"pCzynn"_s);
    auto* lc = new QVBoxLayout(pCzynn);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(lbCzynniki);
    opcje2->addWidget(pCzynn, 1);
    pcWykazCzynn->addTab(TabSheet2, u" Czynniki na stanowisku "_s);

    connect(cbStrukt, &QCheckBox::clicked, this, db::guard([this] { cbStruktClick(); }, this));
    // The signal clicked comes from the user's action and not from setChecked, so the code may
    // change these options, as cbStruktClick does with cbKrotn, without starting their handlers.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbGrupy, rbRakotworcze, cbKrotn, rbCzynnikow, rbStanowisk})
        connect(b, &QAbstractButton::clicked, this, db::guard([this] { CosClick(); }, this));
    connect(tvStrukt2, &registry::TWidokStruktury::ZmianaBiezacego, this, db::guard([this] { tvStrukt2Click(); }, this));
    connect(pcWykazCzynn, &QTabWidget::currentChanged, this, db::guard([this] { pcWykazCzynnChange(); }, this));
}

TfrmWykCzynn::~TfrmWykCzynn() {
    // The main window may still point to this dialog's second tree as the report tree. The pointer
    // is cleared because the tree is destroyed together with the dialog.
    if (registry::TfrmStanowiska* g = registry::frmStanowiska())
        if (g->DrzewoRaportu == tvStrukt2) g->DrzewoRaportu = nullptr;
}

void TfrmWykCzynn::showEvent(QShowEvent* e) {
    {
        // Changing the page from code would also run pcWykazCzynnChange, which selects nodes and
        // reads paths while the trees are not yet filled for this showing.
        const QSignalBlocker b(pcWykazCzynn);
        pcWykazCzynn->setCurrentIndex(0);
    }
    // The node belongs to the tree of the previous showing, whose model is replaced just below.
    // Until the user opens the second page there is no choice there, and its list can't be
    // printed.
    Wezel2 = QPersistentModelIndex();
    if (registry::TfrmStanowiska* Glowne = registry::frmStanowiska(); Glowne && Glowne->tvStruktPrzeds)
        Glowne->KopiujDrzewo(Glowne->tvStruktPrzeds, tvStrukt2);
    else
        tvStrukt2->UstawModel(nullptr);
    lbCzynniki->clear();
    // The factor choice stays from one showing to the next.
    const bool Wybrany = rbWybrany->isChecked();
    // The factor choice is read before this call and put back after it, so the base class may set
    // its own start state in between.
    TDialogRaportu::showEvent(e);
    if (Wybrany) UstawWyborCzynnikow(0);
}

bool TfrmWykCzynn::DrugaStrona() const {
    return pcWykazCzynn->currentIndex() == 1;
}

namespace {
// An invalid node or one without a structure element gives an empty path, and in that case the
// database isn't asked.
QString sciezkaWezla(const QPersistentModelIndex& W) {
    const framework::TStrukt* S = registry::StruktWezla(W);
    return S ? sciezkaWykazuZBazy(S->Id) : QString();
}
} // namespace

void TfrmWykCzynn::tvStruktClick() {
    const QModelIndex w = tvStrukt->BiezacyWezel();
    // When the tree has no current node the earlier choice stays, together with its path; only a
    // valid node replaces both.
    if (!w.isValid()) return;
    Wezel = w;
    const framework::TStrukt* S = WezelStrukt();
    WezelJestStanowiskiem = S && S->TypStrukt == 1;
    // Without structure elements the lists cover the whole tree: no path is printed.
    SciezkaWezla = cbStrukt->isChecked() ? sciezkaWezla(Wezel) : QString();
}

// Switching the structure elements off makes the lists cover the whole tree. The tree is then
// disabled and moved to its first node, so that a valid node remains and DrukujWykazSesji doesn't
// refuse the run.
void TfrmWykCzynn::cbStruktClick() {
    TDialogRaportu::WybierzWezelPonownie();
    const bool Elementy = cbStrukt->isChecked();
    tvStrukt->setEnabled(Elementy);
    SciezkaWezla.clear();
    if (tvStrukt->IleGornych() > 0) {
        const QModelIndex Pierwszy = tvStrukt->model()->index(0, 0);
        tvStrukt->setCurrentIndex(Pierwszy);
        tvStruktClick();
    }
    if (Elementy) tvStrukt->setFocus();
    // Multiples are printed per workstation, so they need the structure elements. Unchecking the
    // box here keeps the screen in line with Wybrany, which ignores the option without them.
    cbKrotn->setEnabled(Elementy);
    if (!Elementy) cbKrotn->setChecked(false);
}

void TfrmWykCzynn::tvStrukt2Click() {
    const QModelIndex w = tvStrukt2->BiezacyWezel();
    // Stored before the test, so an empty choice also clears the earlier node and DrukujWykazStan
    // refuses to run.
    Wezel2 = w;
    if (!w.isValid()) {
        lbCzynniki->clear();
        return;
    }
    // Both pages share SciezkaWezla, so each page's handler writes it again for its own node. The
    // list of factors is then rebuilt, since it shows those found under the node.
    SciezkaWezla = sciezkaWezla(Wezel2);
    OdbudujListeCzynnikow();
}

void TfrmWykCzynn::pcWykazCzynnChange() {
    registry::TfrmStanowiska* Glowne = registry::frmStanowiska();
    if (DrugaStrona()) {
        if (tvStrukt2->IleGornych() == 0 || !tvStrukt2->isEnabled()) return;
        if (Glowne) Glowne->DrzewoRaportu = tvStrukt2;
        {
            // Setting the node would already notify the handler. With the signals blocked, the
            // explicit call below is the only one, so the path is read and the factor list built
            // once.
            const QSignalBlocker b(tvStrukt2);
            tvStrukt2->setCurrentIndex(tvStrukt2->model()->index(0, 0));
        }
        tvStrukt2->setFocus();
        tvStrukt2Click();
        // An existing factor choice is kept when the user returns to this page; only when neither
        // button is checked are a default choice and selection set.
        if (!rbWybrany->isChecked() && !rbWszystkie->isChecked()) {
            UstawWyborCzynnikow(1);
            ZaznaczCzynniki(1, lbCzynniki);
        }
    } else {
        if (tvStrukt->IleGornych() == 0 || !tvStrukt->isEnabled()) return;
        {
            const QSignalBlocker b(tvStrukt);
            tvStrukt->setCurrentIndex(tvStrukt->model()->index(0, 0));
        }
        tvStrukt->setFocus();
        tvStruktClick();
        // The main window's report tree follows the visible page, so it's switched back together
        // with the page. It isn't reached when the first tree is empty or disabled, as happens
        // without structure elements.
        if (Glowne) Glowne->DrzewoRaportu = tvStrukt;
    }
}

QString TfrmWykCzynn::TabeleListyCzynnikow() const {
    return u" OStrukt, OCZSTAN, DCzynn "_s;
}

QString TfrmWykCzynn::WarunkiListyCzynnikow() const {
    // The factors come from the workstations' own lists and not from sessions, so the choice also
    // offers factors that have never been measured. It matches the joins of the statements in
    // PrzygotujZapStan.
    return kWazny + u" AND OStrukt.Id = OCZSTAN.IdStan AND OCZSTAN.IdCzynn = DCzynn.Id "_s;
}

void TfrmWykCzynn::OdbudujListeCzynnikow() {
    // The second page's list: the factors on the lists of the workstations under Wezel2.
    const QScopedValueRollback<QPersistentModelIndex> w(Wezel, Wezel2);
    // Wezel holds the second page's node only while the base method runs. The rollback restores
    // the first page's node on return and also when an error is thrown.
    TDialogRaportu::OdbudujListeCzynnikow();
}

void TfrmWykCzynn::WybierzWezelPonownie() {
    if (!DrugaStrona()) {
        TDialogRaportu::WybierzWezelPonownie();
        return;
    }
    if (Wezel2.isValid()) {
        // The node is only shown as current again. Blocking the signals avoids rebuilding the
        // factor list, which would lose the user's selection in it.
        const QSignalBlocker b(tvStrukt2);
        tvStrukt2->UstawBiezacyWezel(Wezel2);
    }
    tvStrukt2->setFocus();
}

void TfrmWykCzynn::bPodgladClick() {
    // Preview and printing differ only in this flag, which is set first because the run methods
    // pass it on to Wykonaj.
    Drukuj = false;
    DrugaStrona() ? DrukujWykazStan() : DrukujWykazSesji();
}

void TfrmWykCzynn::bDrukujClick() {
    Drukuj = true;
    DrugaStrona() ? DrukujWykazStan() : DrukujWykazSesji();
}

bool TfrmWykCzynn::DrukujWykazSesji() {
    if (!Wezel.isValid()) return false;
    // Must be set before Wykonaj: the choice of form, the preparation of the queries and the file
    // name all depend on this flag. Returns false when no node is chosen, without starting a run.
    m_wykazStan = false;
    return Wykonaj(Drukuj);
}

bool TfrmWykCzynn::DrukujWykazStan() {
    if (!Wezel2.isValid()) return false;
    m_wykazStan = true;
    // For the whole run the second page's node stands in for Wezel, so code written for Wezel
    // works on the right element; the first page gets its node back afterwards, even after an
    // error.
    const QScopedValueRollback<QPersistentModelIndex> w(Wezel, Wezel2);
    const QScopedValueRollback<bool> s(m_wykazStan, true);
    SciezkaWezla = sciezkaWezla(Wezel2);
    return Wykonaj(Drukuj);
}

RodzajWykazu TfrmWykCzynn::Wybrany() const {
    const bool Rak = rbRakotworcze->isChecked();
    // Multiples count only together with the structure elements, whatever the state of the box.
    // The result is read several times in a run, so the options must not change until it ends.
    if (cbStrukt->isChecked() && cbKrotn->isChecked()) return Rak ? RodzajWykazu::RakKrotn : RodzajWykazu::GrupyKrotn;
    return Rak ? RodzajWykazu::Rak : RodzajWykazu::Grupy;
}

TQRWykazSesji* TfrmWykCzynn::FormaSesji(RodzajWykazu R) const {
    // Null until FormaRaportu has made the form of this kind. PrzygotujZapSesji uses the result
    // without a test, so the form must be chosen before the queries are prepared.
    return m_formy[int(R)].get();
}

TRamkaRaportu& TfrmWykCzynn::FormaRaportu() {
    if (m_wykazStan) {
        if (!m_stan) m_stan = std::make_unique<TQRWykCzynStan>();
        // The layout is set at every call, not only when the form is made, because the user may
        // have changed the option since the last run.
        m_stan->UstawUklad(rbStanowisk->isChecked());
        return *m_stan;
    }
    const RodzajWykazu R = Wybrany();
    // The enum value is the index into the array, and F is a reference, so a form made below is
    // stored and found again by the next run and by FormaSesji.
    auto& F = m_formy[int(R)];
    if (!F) {
        switch (R) {
        case RodzajWykazu::Grupy: F = std::make_unique<TQRWykCzynn>(); break;
        case RodzajWykazu::Rak: F = std::make_unique<TQRWykCzynnKO>(); break;
        case RodzajWykazu::GrupyKrotn: F = std::make_unique<TQRWykCzynnGrStKr>(); break;
        case RodzajWykazu::RakKrotn: F = std::make_unique<TQRWykCzynnStKr>(); break;
        }
    }
    return *F;
}

QString TfrmWykCzynn::NazwaPliku() const {
    if (m_wykazStan) return u"WykCzynnStan"_s;
    // Only the plain carcinogen list has a file name of its own; the one with multiples shares the
    // name of the grouped lists.
    return Wybrany() == RodzajWykazu::Rak ? u"WykCzynnRak"_s : u"WykCzynn"_s;
}

void TfrmWykCzynn::PoWydruku() {
    // All forms made so far are released, not just the one used. For a form without data this only
    // clears pointers that are already empty.
    for (auto& F : m_formy)
        if (F) F->ZwolnijDane();
    if (m_stan) m_stan->ZwolnijDane();
}

void TfrmWykCzynn::PrzygotujZapytania(db::Transaction& Tr) {
    if (m_wykazStan)
        PrzygotujZapStan(Tr);
    else
        PrzygotujZapSesji(Tr, Wybrany());
}

void TfrmWykCzynn::PrzygotujZapSesji(db::Transaction& Tr, RodzajWykazu R) {
    StanWykazu S;
    S.Elementy = cbStrukt->isChecked();
    // The flag of the last tree click may still be set when the structure elements are switched
    // off, so it counts only together with them.
    S.WezelJestStanowiskiem = S.Elementy && WezelJestStanowiskiem;
    S.DataStanu = dataStanuWykazu();
    const int IdWezla = WezelStrukt() ? WezelStrukt()->Id : 0;
    // The workstations of the run (TMPIDSTAN) and the rows of its first query in tree order
    // (TMPIDPOZ): per element the elements holding the workstations, per workstation these.
    QList<int> Stanowiska, Pozycje;
    if (!S.Elementy) {
        // Every workstation of the tree the user sees.
        const QAbstractItemModel* m = tvStrukt->model();
        // An empty tree may have no model at all; the loop then doesn't run and the list stays
        // empty. The top nodes are taken in order, so the ids keep the order of the tree.
        for (int i = 0; m && i < m->rowCount(); ++i)
            Stanowiska += idStanZListy(registry::DajIdStanWezla(m->index(i, 0)));
        Pozycje = Stanowiska;
    } else if (R == RodzajWykazu::Grupy) {
        Stanowiska = idStanZListy(registry::DajIdStanWezla(Wezel));
        Pozycje = S.WezelJestStanowiskiem ? QList<int>{IdWezla} : idStanZListy(registry::DajIdKomorekWezla(Wezel));
    } else if (R == RodzajWykazu::Rak) {
        // A workstation chosen: the element holding it.
        Stanowiska = idStanZListy(registry::DajIdStanWezla(S.WezelJestStanowiskiem ? QModelIndex(Wezel.parent()) : QModelIndex(Wezel)));
        Pozycje = idStanZListy(registry::DajIdKomorekWezla(Wezel));
    } else {
        // With multiples each row of the report is a workstation, so the same ids limit the
        // queries and give the printing order.
        Stanowiska = Pozycje = idStanZListy(registry::DajIdStanWezla(Wezel));
    }
    // A list without ids becomes the single value -1. It can't be confused with a real entry,
    // because idStanZListy keeps only ids above 0.
    if (Stanowiska.isEmpty()) Stanowiska = {-1};
    if (Pozycje.isEmpty()) Pozycje = {-1};
    // The tables are filled before any statement is built on them: the conditions refer to the
    // workstations of the run, and the structure queries take their order from TMPIDPOZ.
    WypelnijTabStan(Tr, Stanowiska);
    WypelnijTabPoz(Tr, Pozycje);
    // The index is the workstation's place in the tree, by which Znak chooses among several: for
    // the ids 12, 7 and 30 the map holds 0, 1 and 2, so a row of 12 wins.
    for (int i = 0; i < Stanowiska.size(); ++i)
        S.PozycjeStanowisk.insert(Stanowiska[i], i);

    // The pattern is only a start value; the group band replaces it before the rows of each group
    // are read.
    const db::Params P{{u"nowdata"_s, S.DataStanu}, {u"grupa"_s, u"chem%"_s}};
    const QString Str = WarunekStruktury(u"OStrukt.Id"_s);
    const auto zap = [&Tr, &P](const QString& Sql) { return std::make_unique<ZapytanieWykazu>(Tr, Sql, P); };
    // The rows of every element (or workstation) :Id from one statement selecting it as KLUCZ.
    const auto zapKlucz = [&Tr, &P](const QString& Sql) {
        // The name Id is the one under which the band handlers pass the current element or
        // workstation, so it works as the key although the statement has no such parameter.
        return std::make_unique<ZapytanieWykazu>(Tr, Sql, P, u"Id"_s);
    };
    std::unique_ptr<ZapytanieWykazu> Strukt, Stan, Czynn;
    // The elements are sorted by their position in the table and not by name or id, so the list
    // follows the tree on the screen.
    const QString Elementy =
        u" SELECT DISTINCT OStrukt.Id, TMPIDPOZ.Poz FROM OStrukt, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s + kWazny +
        u" ORDER BY 2"_s;
    switch (R) {
    case RodzajWykazu::Grupy: {
        // Besides being in the session, a factor must still be on the workstation's own factor
        // list to appear here. The plain carcinogen list below doesn't ask for that.
        const QString Reszta = Str + u" AND "_s + kNaLiscie + u" AND "_s + kWazny + u" AND "_s + kSesja + u" AND "_s +
                               kCzynnik + u" AND "_s + kGrupa;
        const QString Tabele = u" FROM OStrukt, OczStan, OSesPom, PCzynSes, DCzynn, DGrupy WHERE "_s;
        if (S.Elementy) Strukt = zap(Elementy);
        // The key is the element that holds the workstation, so one statement returns the factors
        // of all elements. Column 1 is the key, which is why sorting by name and id uses columns 2
        // and 3.
        if (S.Elementy && !S.WezelJestStanowiskiem)
            Czynn = zapKlucz(u" SELECT DISTINCT OStrukt.IdRodzStrukt AS KLUCZ, DCzynn.Nazwa, DCzynn.Id"_s + Tabele +
                             Reszta + u" ORDER BY 2, 3"_s);
        else
            Czynn = zap(u" SELECT DISTINCT DCzynn.Nazwa, DCzynn.Id"_s + Tabele +
                        (S.Elementy ? u" OStrukt.Id = :Id AND "_s : QString()) + Reszta + u" ORDER BY 1, 2"_s);
        break;
    }
    case RodzajWykazu::Rak:
        if (S.Elementy) {
            Strukt = zap(Elementy);
            Czynn = zapKlucz(u" SELECT DISTINCT OStrukt.IdRodzStrukt AS KLUCZ, DCzynn.Nazwa, DCzynn.Id FROM OStrukt, "
                             u"OSesPom, PCzynSes, DCzynn WHERE "_s +
                             Str + u" AND "_s + kWazny + u" AND "_s + kSesja + u" AND "_s + kCzynnik + u" AND "_s + kRak +
                             u" ORDER BY 2, 3"_s);
        } else {
            // Without elements the factor groups aren't limited in SQL. The factor band asks
            // ZnakRak for each factor and drops those without a mark.
            Czynn = zap(u" SELECT DISTINCT DCzynn.Nazwa, DCzynn.Id FROM OStrukt, OSesPom, PCzynSes, DCzynn WHERE "_s +
                        Str + u" AND "_s + kWazny + u" AND "_s + kSesja + u" AND "_s + kCzynnik + u" ORDER BY 1, 2"_s);
        }
        break;
    case RodzajWykazu::GrupyKrotn:
    case RodzajWykazu::RakKrotn: {
        const bool Grupy = R == RodzajWykazu::GrupyKrotn;
        const QString Tabele = u" OStrukt, OczStan, OSesPom, PCzynSes, PCzynSesKrotn, DCzynn"_s +
                               (Grupy ? u", DGrupy "_s : u" "_s);
        // Both kinds share the joins and differ only in the last condition: the pattern of the
        // current group, or the two carcinogen groups, which need no join to DGrupy.
        const QString Warunki = kNaLiscie + u" AND "_s + kWazny + u" AND "_s + kSesja + u" AND "_s + kCzynnik +
                                u" AND "_s + kKrotn + u" AND "_s + (Grupy ? kGrupa : kRak);
        // One row per workstation in tree order. IdRodzStrukt is selected as well because
        // pasmoStruktury prints the path of the element holding the workstation.
        Strukt = zap(u" SELECT DISTINCT OStrukt.Id, OStrukt.IdRodzStrukt, TMPIDPOZ.Poz FROM "_s + Tabele +
                     u", TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s + Warunki + u" ORDER BY 3"_s);
        // Each workstation's own line and factors: the rows of all of them, each by its id.
        Stan = zapKlucz(u" SELECT DISTINCT OStrukt.Id AS KLUCZ, OStrukt.SkrotNazwa, OStrukt.Kod, OStrukt.Id FROM "_s +
                        Tabele + u" WHERE "_s + Str + u" AND "_s + Warunki +
                        (Grupy ? QString() : u" ORDER BY OStrukt.SkrotNazwa"_s));
        // The columns are exactly those the factor band reads for the multiple, its colour and its
        // lookup of the mark; a column left out here would be missing there.
        Czynn = zapKlucz(u" SELECT OStrukt.Id AS KLUCZ, DCzynn.Nazwa, DCzynn.Id, PCzynSes.DataPom, PCzynSes.OcenaKomp, "
                         u" PCzynSesKrotn.GrZatr, PCzynSesKrotn.Maks_M, PCzynSesKrotn.Maks_K, PCzynSesKrotn.Maks_Kc, "
                         u" PCzynSesKrotn.Maks_Ml, PCzynSesKrotn.MaxMinKrotn FROM "_s +
                         Tabele + u" WHERE "_s + Str + u" AND "_s + Warunki + u" ORDER BY DCzynn.Nazwa, DCzynn.Id"_s);
        break;
    }
    }
    // The form takes over the queries. It must be the same kind R for which they were built, since
    // its bands expect their columns and keys.
    FormaSesji(R)->UstawDane(Tr, S, std::move(Strukt), std::move(Stan), std::move(Czynn));
}

void TfrmWykCzynn::PrzygotujZapStan(db::Transaction& Tr) {
    // "Wybrany " with no factor selected lists nothing: the run is refused as a wrong choice.
    if (!WszystkieCzynniki() && WybraneCzynniki().isEmpty())
        throw db::DbError(-104, u"Nie wybrano czynnika"_s, u"Wykaz czynników na stanowisku"_s);
    const QString F = FiltrCzynnikow();
    const QString Str = WarunekStruktury(u"OStrukt.Id"_s);
    // The option orders the workstations by code or by short name. It acts in the inner queries
    // only; the order of the elements comes from TMPIDPOZ.
    const QString Kolejnosc = core::Opcje().SortStrukKod ? u" ORDER BY OStrukt.Kod "_s : u" ORDER BY OStrukt.SkrotNazwa "_s;
    const QDate Data = dataStanuWykazu();
    // The ids are 0 until the band handlers supply real ones. Each statement receives only those
    // of the three values that it names.
    const db::Params P{{u"nowdata"_s, Data}, {u"Id"_s, 0}, {u"IdCzynn"_s, 0}};
    const auto zap = [&Tr, &P](const QString& Sql) { return std::make_unique<ZapytanieWykazu>(Tr, Sql, P); };
    // The form exists and its layout is set only after FormaRaportu has run. The statements below
    // are chosen by that layout and not by the buttons, so they always fit the enabled bands.
    TQRWykCzynStan& Forma = *m_stan;
    // By workstation the factor filter is repeated in all three statements. It keeps out
    // workstations without a chosen factor in the first two, and limits the printed factors in the
    // third.
    if (Forma.WgStanowisk()) {
        Forma.UstawDane(
            zap(u" SELECT DISTINCT OStrukt.Id, OStrukt.IdRodzStrukt, TMPIDPOZ.Poz FROM OStrukt, OCzStan, DCzynn, TMPIDPOZ "
                u" WHERE "_s + Str + u" AND "_s + kWazny + u" AND OStrukt.Id = OCzStan.IdStan AND OCzStan.IdCzynn = DCzynn.Id "_s +
                F + u" AND OStrukt.Id = TMPIDPOZ.Id ORDER BY 3"_s),
            zap(u" SELECT DISTINCT OStrukt.Id, OStrukt.SkrotNazwa, OStrukt.Kod FROM OStrukt, OCzStan, DCzynn "
                u" WHERE OStrukt.Id = :Id AND OStrukt.Id = OCzStan.IdStan AND OCzStan.IdCzynn = DCzynn.Id "_s +
                F + Kolejnosc),
            zap(u" SELECT DISTINCT DCzynn.Nazwa FROM OStrukt, DCzynn, OCzStan WHERE OStrukt.Id = :Id "
                u" AND OStrukt.Id = OCzStan.IdStan AND OCzStan.IdCzynn = DCzynn.Id "_s +
                F + u" ORDER BY DCzynn.Nazwa"_s),
            Data);
    } else {
        // By factor the filter is needed only in the first statement, because the others work on
        // one factor already chosen by it. In the second, :Id is that factor; in the third, :Id is
        // the workstation and :IdCzynn the factor.
        Forma.UstawDane(
            zap(u" SELECT DISTINCT DCzynn.Nazwa, DCzynn.Id FROM DCzynn, OStrukt, OCzStan WHERE "_s + Str + u" AND "_s +
                kWazny + u" AND OStrukt.Id = OCzStan.IdStan AND OCzStan.IdCzynn = DCzynn.Id "_s + F +
                u" ORDER BY 1, 2"_s),
            zap(u" SELECT DISTINCT OStrukt.Id, OStrukt.IdRodzStrukt, TMPIDPOZ.Poz, OCzStan.IdCzynn "
                u" FROM OStrukt, OCzStan, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s + kWazny +
                u" AND OStrukt.Id = OCzStan.IdStan AND OCzStan.IdCzynn = :Id ORDER BY 3"_s),
            zap(u" SELECT DISTINCT OStrukt.SkrotNazwa, OStrukt.Kod FROM OStrukt, OCzStan WHERE OStrukt.Id = :Id AND "_s +
                kWazny + u" AND OStrukt.Id = OCzStan.IdStan AND OCzStan.IdCzynn = :IdCzynn "_s + Kolejnosc),
            Data);
    }
}

} // namespace kelm::reports
