/*
 * Builds and feeds two printouts: risk-reducing measures per workstation, and benefits per
 * workstation. In each pair the dialog writes SQL over the temporary id table TMPIDPOZ, wraps it
 * in query sources and hands them to the report form through UstawDane. The form's bands then pull
 * rows while the pages are made, outer band first, and their before-print handlers copy column
 * values into labels. A one-line flag lets the workstation band print once per outer row. After
 * the run PoWydruku calls ZwolnijDane, which detaches and destroys the sources while the
 * transaction they read in still exists.
 */
#include "reports/prevention_lists.h"

#include "reports/id_lists.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/report_data.h"
#include "framework/printout_layout.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDateEdit>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// Serves both filters, bound as :crlf in the statements and compared in PustyTekstDzialania. If
// the two ever differed, a workstation could be listed by the statement while its measures are all
// suppressed at print time.
const QString kCrLf = u"\r\n"_s;

// A measure with a text of its own (not all five an emptied field) and a term in the period.
const QString kTrescITermin =
    u" (OProfTch.RodzDzial IS DISTINCT FROM :crlf OR OProfTch.ObszarDzial IS DISTINCT FROM :crlf OR "
    u" OProfTch.DokumZwiaz IS DISTINCT FROM :crlf OR OProfTch.ZesRealiz IS DISTINCT FROM :crlf OR "
    u" OProfTch.Odbierajacy IS DISTINCT FROM :crlf) "
    u" AND ( OProfTch.TermRealiz >= :od  AND OProfTch.TermRealiz <= :do ) "_s;

// Gives a box framed on all four sides whose text wraps. Captions, font size and alignment are
// left to the caller.
report::Label* ramka(report::Band* b, const QString& nazwa, double x, double y, double w, double h) {
    report::Label* l = b->addLabel(nazwa, x, y, w, h);
    l->frame().setAll(true);
    l->setWordWrap(true);
    return l;
}

// The structure-path title of the dialogs without a factor list: the heading above the tree.
void naglowekStruktury(TDialogRaportu& d) {
    // Works from a derived constructor's body because the base constructor has already created
    // pOpcje. The label is parented to the dialog, which deletes it.
    d.pOpcje->addWidget(new QLabel(u"Struktura przedsiębiorstwa"_s, &d));
}

} // namespace

// Only exactly CR LF counts as empty. A zero-length string, which is what a NULL column reads as,
// counts as text, just as IS DISTINCT FROM treats NULL in the statement.
bool PustyTekstDzialania(const QString& Tekst) {
    return Tekst == kCrLf;
}

// One real text is enough: four CR LF values and "Wentylacja" give true, five CR LF values give
// false. An empty list also gives false, because all_of holds for no elements.
bool DzialanieMaTresc(const QStringList& Teksty) {
    return !std::all_of(Teksty.begin(), Teksty.end(), PustyTekstDzialania);
}

// ---------------------------------------------------------------------------------------------

TQRZestDz::TQRZestDz() : TRamkaRaportu(*opisRamki(u"TQRZestDz"_s)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    lTytul = ChildBand1->addLabel(u"lTytul"_s, 14, 4, 692, 24, u"Zestawienie działań ograniczajacych poziom ryzyka w :"_s);
    lTytul->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytul->setFontSize(14);
    auto* lTermin = ChildBand1->addLabel(u"lTermin"_s, 150, 32, 130, 24, u"w terminie: "_s);
    lTermin->setFontSize(14);
    lOd = ChildBand1->addLabel(u"lOd"_s, 280, 32, 110, 24);
    auto* lMyslnik = ChildBand1->addLabel(u"lMyslnik"_s, 390, 32, 20, 24, u" - "_s);
    lDo = ChildBand1->addLabel(u"lDo"_s, 410, 32, 180, 24);
    for (report::Label* l : {lOd, lMyslnik, lDo}) l->setFontSize(14);
    lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytNazw->setBold(true);
    // The band already carries a handler, which is moved out and called last by the new one, so
    // both run. It is called without a test, so the frame must have installed it before this
    // point; plain assignment would lose its output.
    const auto sciezka = std::move(ChildBand1->onBeforePrint);
    ChildBand1->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        lOd->setCaption(TekstDaty(m_od));
        lDo->setCaption(TekstDaty(m_do) + u"   w :"_s);
        sciezka(b, Drukuj);
    };

    // The lambda supplies the id of the current row, or 0 while no data is attached, that is
    // before UstawDane and after ZwolnijDane.
    DodajPasmoStruktury(Raport.addBand(BandType::Detail, u"bStrukt"_s, 17),
                        [this] { return m_strukt ? m_strukt->value(u"ID"_s).toInt() : 0; });

    // The workstation's line, once under its structure line: its code and name come with the
    // listed workstation's row.
    bStanowisko = Raport.addSubDetail(u"bStanowisko"_s, 36, bStrukt);
    // The first call for a row turns the flag to true and yields the one line; the second turns it
    // back to false and ends the band. That leaves the flag ready for the next structure row.
    bStanowisko->setNeedData([this] { return m_podany = !m_podany; });
    bStanowisko->addLabel(u"lStanowisko"_s, 10, 2, 100, 16, u"Stanowisko : "_s)->setBold(true);
    qrlKod = bStanowisko->addLabel(u"qrlKod"_s, 110, 2, szer - 120, 16);
    qrlNazwa = bStanowisko->addLabel(u"qrlNazwa"_s, 110, 18, szer - 120, 16);
    bStanowisko->onBeforePrint = [this](report::Band&, bool&) {
        qrlKod->setCaption(m_strukt->value(u"KOD"_s).toString());
        qrlNazwa->setCaption(m_strukt->value(u"SKROTNAZWA"_s).toString());
        // Points the measures at this workstation: the key is matched with the KLUCZ column of the
        // second statement. It has to happen here, before the subordinate measure band asks for
        // its first row.
        m_czynn->setKey(m_strukt->value(u"ID"_s).toLongLong());
    };
    framework::CaleTeksty(bStanowisko, {qrlKod, qrlNazwa});

    // One measure: framed boxes, each as high as its text.
    bCzynniki = Raport.addSubDetail(u"bCzynniki"_s, 244, bStanowisko);
    auto* n = bCzynniki->addLabel(u"lCzynnik"_s, 20, 4, 80, 16, u"Czynnik : "_s);
    n->setBold(true);
    QFont f = n->font();
    f.setUnderline(true);
    n->setFont(f);
    qrlCzynnik = bCzynniki->addLabel(u"qrlCzynnik"_s, 100, 4, szer - 110, 16);
    {
        QFont g = qrlCzynnik->font();
        g.setUnderline(true);
        qrlCzynnik->setFont(g);
    }
    // The order matters: the handler below fills boxes 0 to 4 from the five text columns in this
    // same order and box 5 with the completion term. A box added or moved here needs the same
    // change there.
    const struct {
        const char16_t* nazwa;
        const char16_t* etykieta;
        double wys;
    } pola[] = {{u"qrlRodzDzial", u"Rodzaj działania : ", 58}, {u"qrlObszarDzial", u"Obszar działania : ", 58},
                {u"qrlDokumZwiaz", u"Dokumenty związane : ", 30}, {u"qrlZesRealiz", u"Zespół realizujący : ", 16},
                {u"qrlOdbierajacy", u"Odbierający pracę : ", 16}, {u"qrlTermRealiz", u"Termin realizacji : ", 16}};
    // Each box starts 4 below the previous one's end: the tops come out at 24, 86, 148, 182, 202
    // and 222. The last box ends at 238, inside the band's height of 244.
    double y = 24;
    for (const auto& p : pola) {
        bCzynniki->addLabel(QString::fromUtf16(p.nazwa) + u"Etyk"_s, 30, y, 140, 16, QString::fromUtf16(p.etykieta));
        Pola << ramka(bCzynniki, QString::fromUtf16(p.nazwa), 170, y, szer - 180, p.wys);
        y += p.wys + 4;
    }
    bCzynniki->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        QStringList Teksty;
        for (const char16_t* k : {u"RODZDZIAL", u"OBSZARDZIAL", u"DOKUMZWIAZ", u"ZESREALIZ", u"ODBIERAJACY"})
            Teksty << m_czynn->value(QString::fromUtf16(k)).toString();
        // Repeats in code the text condition of the SQL, so a measure with five emptied fields
        // takes no space on the page. The captions are set either way.
        Drukuj = DzialanieMaTresc(Teksty);
        qrlCzynnik->setCaption(m_czynn->value(u"NAZWA"_s).toString());
        for (int i = 0; i < 5; ++i) Pola[i]->setCaption(Teksty[i]);
        Pola[5]->setCaption(TekstDaty(m_czynn->value(u"TERMREALIZ"_s)));
    };
    QList<report::TextControl*> Cale{qrlCzynnik};
    for (report::Label* p : std::as_const(Pola)) Cale << p;
    framework::CaleTeksty(bCzynniki, Cale);
}

TQRZestDz::~TQRZestDz() = default;

// Takes ownership of both sources, while the report and the measure band receive only raw pointers
// to them. The sources therefore have to stay alive until ZwolnijDane.
void TQRZestDz::UstawDane(std::unique_ptr<core::QuerySource> Strukt, std::unique_ptr<core::GroupedQuerySource> Czynn,
                          const QDate& Od, const QDate& Do, const QDate& DataStanu) {
    m_strukt = std::move(Strukt);
    m_czynn = std::move(Czynn);
    m_od = Od;
    m_do = Do;
    m_data = DataStanu;
    Raport.setDataSource(m_strukt.get());
    bCzynniki->setDataSource(m_czynn.get());
}

// The raw pointers are withdrawn before the sources are destroyed; in the other order the report
// would for a moment hold dangling ones.
void TQRZestDz::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    bCzynniki->setDataSource(nullptr);
    m_czynn.reset();
    m_strukt.reset();
}

TfrmZestDz::TfrmZestDz(QWidget* parent)
    : TDialogRaportu(
          [] {
              // The period starts as the year ending on the reference date. Without a factor list
              // the base dialog leaves lbCzynniki and the radio buttons null.
              Ustawienia u{u"frmZestDz"_s, u"Zestawienie działań ograniczających poziom ryzyka"_s, KontekstPomocy,
                           Okres::RokWstecz, ListaCzynnikow::Brak};
              // With no name here the base destructor saves the window geometry without looking up
              // a child widget to go with it.
              u.GeometriaZ.clear();
              return u;
          }(),
          parent) {
    // Replaces the names given by the base dialog, so a lookup by object name must use dOd and dDo
    // in this dialog.
    dtOd->setObjectName(u"dOd"_s);
    dtDo->setObjectName(u"dDo"_s);
    naglowekStruktury(*this);
}

TfrmZestDz::~TfrmZestDz() = default;

// The form is created on first use and kept for later runs; only its data is exchanged between
// them.
TRamkaRaportu& TfrmZestDz::FormaRaportu() {
    if (!m_forma) m_forma = std::make_unique<TQRZestDz>();
    return *m_forma;
}

// Builds two statements from shared fragments: one lists the workstations in tree order, the other
// their measures ordered by workstation id. The two orders need not agree, since the form selects
// a workstation's measures by key. Both must apply the same session choice and measure filter, or
// a workstation could print with no measures.
void TfrmZestDz::PrzygotujZapytania(db::Transaction& Tr) {
    // Makes sure m_forma exists, as it is used without a test at the end.
    FormaRaportu();
    const QDate Od = dtOd->date(), Do = dtDo->date(), Data = DataStanuRaportow();
    const db::Params P{{u"od"_s, Od.startOfDay()}, {u"do"_s, Do.startOfDay()}, {u"nowdata"_s, Data},
                       {u"crlf"_s, kCrLf}};
    // Each chosen workstation's latest session on or before the reference date (the greatest id
    // among them), found once for all, and its measures with a text and a term in the period.
    const QString Ostatnie =
        u" (SELECT s.IdStan, MAX(s.Id) AS Id FROM OSesPom s JOIN (SELECT DISTINCT Id FROM TMPIDPOZ) w "
        u" ON w.Id = s.IdStan WHERE s.Data <= :nowdata GROUP BY s.IdStan) OSesPom "_s;
    // Used whole in the first statement. The second cuts it at the first " WHERE " to place the
    // join of DCzynn before the filter, so the joins themselves must never contain that word.
    const QString Dzialania = u" JOIN OProfOrg ON OProfOrg.IdSesja = OSesPom.Id JOIN OProfTch ON OProfTch.IdProf = "
                              u"OProfOrg.Id WHERE "_s +
                              kTrescITermin;
    // The workstations listed, with what their line prints (only theirs are read).
    auto Strukt = std::make_unique<core::QuerySource>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id, TMPIDPOZ.Poz, OStrukt.Kod, OStrukt.SkrotNazwa FROM TMPIDPOZ "
        u" JOIN OStrukt ON OStrukt.Id = TMPIDPOZ.Id JOIN "_s +
            Ostatnie + u" ON OSesPom.IdStan = OStrukt.Id "_s + Dzialania + u" AND "_s + WarunekIstnienia() +
            u" ORDER BY TMPIDPOZ.Poz"_s,
        P);
    // The measures of each workstation by the factor's name (the order is otherwise the engine's).
    auto Czynn = std::make_unique<core::GroupedQuerySource>(
        Tr,
        u" SELECT DISTINCT OSesPom.IdStan AS KLUCZ, DCzynn.Nazwa, OProfTch.RodzDzial, OProfTch.ObszarDzial, "
        u" OProfTch.DokumZwiaz, OProfTch.ZesRealiz, OProfTch.Odbierajacy, OProfTch.TermRealiz FROM "_s +
            Ostatnie + Dzialania.left(Dzialania.indexOf(u" WHERE "_s)) +
            u" JOIN DCzynn ON DCzynn.Id = OProfTch.IdCzynn WHERE "_s + kTrescITermin + u" ORDER BY 1, 2, 8, 3"_s,
        u"KLUCZ"_s, P);
    // The sources are handed over unread. No test for an empty result is made here, unlike in the
    // benefits list, so a run without rows still goes on to the report.
    m_forma->UstawDane(std::move(Strukt), std::move(Czynn), Od, Do, Data);
}

// Called at the end of every run that got as far as its clean-up, also after a failed query, and
// before the transaction is dropped.
void TfrmZestDz::PoWydruku() {
    if (m_forma) m_forma->ZwolnijDane();
}

// ---------------------------------------------------------------------------------------------

const QList<RodzajSwiadczenia>& RodzajeSwiadczen() {
    // This table drives the SQL columns, the column positions and the printed rows, all matched by
    // index. The prefix forms the column names: Napoje gives NapojeIdCzynn, NapojeIlosc and
    // NapojeKoszt. A new entry needs those columns in OProfOrg and one more row in the height of
    // bStan.
    static const QList<RodzajSwiadczenia> l{
        {u"Posiłki profilaktyczne"_s, u"PosProf"_s, {}},
        {u"Napoje"_s, u"Napoje"_s, {}},
        {u"Dodatki pieniężne"_s, u"Dod"_s, {}},
        {u"Dodatkowe urlopy (w dniach)"_s, u"DodUrl"_s, u"DodUrlCzas"_s},
        {u"Inne środki odżywcze"_s, u"InneSr"_s, {}},
        {u"Skrócony czas pracy (w godzinach)"_s, u"SkrCzas"_s, u"SkrCzasCzas"_s},
        {u"Uprawnienia wynikające ze szczególnych warunków pracy"_s, u"Upraw"_s, {}},
    };
    return l;
}

TuffrmQRWykSwd::TuffrmQRWykSwd() : TRamkaRaportu(*opisRamki(u"TuffrmQRWykSwd"_s)) {
    using report::BandType;
    auto* t = ChildBand1->addLabel(u"lTytul"_s, 14, 4, 692, 20,
                                   u"Wykaz stanowisk, na których pracownicy otrzymują świadczenia "_s);
    t->setBold(true);
    t->setFontSize(12);
    ChildBand1->addLabel(u"lTermin"_s, 14, 30, 90, 16, u"w terminie: "_s)->setBold(true);
    lOd = ChildBand1->addLabel(u"lOd"_s, 104, 30, 90, 16);
    ChildBand1->addLabel(u"lMyslnik"_s, 194, 30, 20, 16, u" - "_s)->setBold(true);
    lDo = ChildBand1->addLabel(u"lDo"_s, 214, 30, 160, 16);
    lOd->setBold(true);
    lDo->setBold(true);
    lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytNazw->setBold(true);
    const auto sciezka = std::move(ChildBand1->onBeforePrint);
    ChildBand1->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        lOd->setCaption(TekstDaty(m_od));
        lDo->setCaption(TekstDaty(m_do) + u"   w :"_s);
        sciezka(b, Drukuj);
    };

    // m_wykaz is tested first because kolumnyWykazu dereferences it.
    DodajPasmoStruktury(Raport.addBand(BandType::Detail, u"bStrukt"_s, 17),
                        [this] { return m_wykaz ? m_wykaz->valueAt(kolumnyWykazu().Id).toInt() : 0; });

    // The workstation's benefit table, once per row.
    const double wiersz = 15;
    // Eight table rows are one heading and seven kinds. They start at 38 and end at 38 + 8 * 15 =
    // 158, within the band's height of 166.
    bStan = Raport.addSubDetail(u"bStan"_s, 40 + 8 * wiersz + 6, bStrukt);
    bStan->setNeedData([this] { return m_podany = !m_podany; });
    auto* l = bStan->addLabel(u"lStanowisko"_s, 10, 2, 90, 15, u"Stanowisko :"_s);
    qrlStan = bStan->addLabel(u"qrlStan"_s, 100, 2, 600, 15);
    for (report::Label* x : {l, qrlStan}) {
        x->setBold(true);
        QFont f = x->font();
        f.setUnderline(true);
        f.setPointSizeF(8);
        x->setFont(f);
    }
    bStan->addLabel(u"lDataPom"_s, 10, 19, 90, 15, u"Data pomiaru:"_s)->setFontSize(8);
    qrlData = bStan->addLabel(u"qrlData"_s, 100, 19, 120, 15);
    qrlData->setFontSize(8);
    const double x0 = 10, xKod = 380, xLiczba = 480, xCzas = 550, xKoszt = 620, xKoniec = 712;
    // Five edges bound four columns, each as wide as the distance to the next edge: 100, 70, 70
    // and 92. The row labels fill the space from x0 to xKod.
    const double kolumny[] = {xKod, xLiczba, xCzas, xKoszt, xKoniec};
    double y = 38;
    const QStringList naglowki{u"Kod czynnika"_s, u"Liczba"_s, u"Czas"_s, u"Koszt"_s};
    for (int k = 0; k < 4; ++k) {
        report::Label* h = ramka(bStan, u"lNagl"_s + QString::number(k), kolumny[k], y, kolumny[k + 1] - kolumny[k], wiersz);
        h->setCaption(naglowki[k]);
        h->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        h->setFontSize(8);
    }
    y += wiersz;
    for (int r = 0; r < RodzajeSwiadczen().size(); ++r) {
        const RodzajSwiadczenia& s = RodzajeSwiadczen()[r];
        report::Label* e = ramka(bStan, u"l"_s + s.Prefiks, x0, y, xKod - x0, wiersz);
        e->setCaption(s.Etykieta);
        e->setFontSize(8);
        std::array<report::Label*, 4> w{};
        for (int k = 0; k < 4; ++k) {
            w[k] = ramka(bStan, u"q"_s + s.Prefiks + QString::number(k), kolumny[k], y, kolumny[k + 1] - kolumny[k], wiersz);
            w[k]->setAlignment(Qt::AlignRight | Qt::AlignTop);
            w[k]->setFontSize(8);
        }
        // Rows are appended in the order of RodzajeSwiadczen, and the handler below relies on this
        // when it pairs cells with column positions by index.
        Komorki << w;
        y += wiersz;
    }
    bStan->onBeforePrint = [this](report::Band&, bool&) {
        const core::QuerySource& d = *m_wykaz;
        const Kolumny& k = kolumnyWykazu();
        qrlStan->setCaption(d.valueAt(k.Kod).toString() + u" "_s + d.valueAt(k.SkrotNazwa).toString());
        qrlData->setCaption(TekstDaty(d.valueAt(k.Data)));
        for (std::size_t r = 0; r < k.Rodzaje.size(); ++r) {
            const std::array<int, 4>& c = k.Rodzaje[r];
            const std::array<report::Label*, 4>& w = Komorki[qsizetype(r)];
            // The factor's code joined in by the statement (none for no factor or an unknown one).
            w[0]->setCaption(d.valueAt(c[0]).toString());
            // A NULL number reads as 0 and prints as "0"; the time and cost cells treat NULL as
            // zero in the same way.
            w[1]->setCaption(QString::number(d.valueAt(c[1]).toInt()));
            // For a kind without a time column the stored position is -1. The test keeps that from
            // reaching valueAt and leaves the cell blank instead of showing 0.
            w[2]->setCaption(RodzajeSwiadczen()[qsizetype(r)].KolumnaCzasu.isEmpty()
                                 ? QString()
                                 : QString::number(d.valueAt(c[2]).toInt()));
            w[3]->setCaption(core::FormatujDwaMiejsca(d.valueAt(c[3]).toDouble()));
        }
    };
    QList<report::TextControl*> Cale{qrlStan};
    for (const auto& w : std::as_const(Komorki)) Cale << w[0];
    framework::CaleTeksty(bStan, Cale);
}

TuffrmQRWykSwd::~TuffrmQRWykSwd() = default;

// Looks the names up on the first row and then answers from the cache, sparing a search by name
// for each cell of each row. It needs m_wykaz set, and the cache must be dropped whenever the
// statement changes.
const TuffrmQRWykSwd::Kolumny& TuffrmQRWykSwd::kolumnyWykazu() {
    if (m_kolumny) return *m_kolumny;
    const core::QuerySource& d = *m_wykaz;
    Kolumny k{.Id = d.columnIndex(u"ID"_s), .Kod = d.columnIndex(u"KOD"_s), .SkrotNazwa = d.columnIndex(u"SKROTNAZWA"_s),
              .Data = d.columnIndex(u"DATA"_s), .Rodzaje = {}};
    for (const RodzajSwiadczenia& s : RodzajeSwiadczen())
        k.Rodzaje.push_back({d.columnIndex(s.Prefiks + u"KodCzynn"_s), d.columnIndex(s.Prefiks + u"Ilosc"_s),
                             s.KolumnaCzasu.isEmpty() ? -1 : d.columnIndex(s.KolumnaCzasu),
                             d.columnIndex(s.Prefiks + u"Koszt"_s)});
    // The returned reference points into m_kolumny and holds only until the next reset.
    return m_kolumny.emplace(std::move(k));
}

// The cached positions belong to the previous statement, so they go before the new source can be
// asked for a row.
void TuffrmQRWykSwd::UstawDane(std::unique_ptr<core::QuerySource> Wykaz, const QDate& Od, const QDate& Do) {
    m_kolumny.reset();
    m_wykaz = std::move(Wykaz);
    m_od = Od;
    m_do = Do;
    Raport.setDataSource(m_wykaz.get());
}

// Detaches the report first, then drops the positions together with the source they describe.
void TuffrmQRWykSwd::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    m_kolumny.reset();
    m_wykaz.reset();
}

TuffrmWykSwd::TuffrmWykSwd(QWidget* parent)
    : TDialogRaportu(
          [] {
              Ustawienia u{u"uffrmWykSwd"_s, u"Wykaz stanowisk, na których pracownicy otrzymują świadczenia"_s,
                           KontekstPomocy, Okres::RokWstecz, ListaCzynnikow::Brak};
              u.GeometriaZ.clear();
              return u;
          }(),
          parent) {
    naglowekStruktury(*this);
}

TuffrmWykSwd::~TuffrmWykSwd() = default;

TRamkaRaportu& TuffrmWykSwd::FormaRaportu() {
    if (!m_forma) m_forma = std::make_unique<TuffrmQRWykSwd>();
    return *m_forma;
}

// Assembles one statement from the table of kinds: columns to print, a join per kind for the
// factor's code, and the conditions that make a workstation worth listing. The period is applied
// after the newest record is chosen, so a workstation whose newest record lies outside it is left
// out even if an older one lies inside.
void TuffrmWykSwd::PrzygotujZapytania(db::Transaction& Tr) {
    FormaRaportu();
    QStringList Kolumny, Obecne, Kody;
    for (const RodzajSwiadczenia& s : RodzajeSwiadczen()) {
        // The kind's factor code: the code of the factor its id names, when that is not 0.
        const QString k = u"k"_s + s.Prefiks;
        Kolumny << k + u".Kod AS "_s + s.Prefiks + u"KodCzynn"_s;
        // DCzynn is joined once per kind, hence an alias for each, such as kNapoje. The test for 0
        // stands in the ON part of a LEFT JOIN, so a kind without a factor gives a NULL code and
        // does not remove the workstation.
        Kody << u" LEFT JOIN DCzynn "_s + k + u" ON "_s + k + u".Id = OProfOrg."_s + s.Prefiks + u"IdCzynn AND OProfOrg."_s +
                    s.Prefiks + u"IdCzynn <> 0"_s;
        Kolumny << u"OProfOrg."_s + s.Prefiks + u"IdCzynn"_s << u"OProfOrg."_s + s.Prefiks + u"Ilosc"_s;
        if (!s.KolumnaCzasu.isEmpty()) {
            Kolumny << u"OProfOrg."_s + s.KolumnaCzasu;
            // Joined with OR, one positive value in any kind is enough to list the workstation. A
            // kind with time adds three conditions and the others two, which makes 16 for the
            // present table.
            Obecne << u"OProfOrg."_s + s.KolumnaCzasu + u" > 0"_s;
        }
        Kolumny << u"OProfOrg."_s + s.Prefiks + u"Koszt"_s;
        Obecne << u"OProfOrg."_s + s.Prefiks + u"Ilosc > 0"_s << u"OProfOrg."_s + s.Prefiks + u"Koszt > 0.0"_s;
    }
    const QDate Od = dtOd->date(), Do = dtDo->date();
    // Each chosen workstation's newest prevention record (its greatest session id, whatever it
    // holds) found once for all of them, not by a sub-query per row.
    const QString Sql =
        u" SELECT OStrukt.Id, OStrukt.SkrotNazwa, OStrukt.Kod, OSesPom.ID AS ID_1, OSesPom.Data, OProfOrg.ID AS ID_2, "_s +
        Kolumny.join(u", "_s) +
        u", TMPIDPOZ.Poz FROM TMPIDPOZ JOIN OStrukt ON OStrukt.Id = TMPIDPOZ.Id "
        u" JOIN (SELECT p.IDStan, MAX(p.IDSesja) AS IDSesja FROM OProfOrg p "
        u" WHERE p.IDStan IN (SELECT t.Id FROM TMPIDPOZ t) GROUP BY p.IDStan) Najnowszy ON Najnowszy.IDStan = OStrukt.ID "
        u" JOIN OProfOrg ON OProfOrg.IDStan = OStrukt.ID AND OProfOrg.IDSesja = Najnowszy.IDSesja "
        u" JOIN OSesPom ON OSesPom.ID = OProfOrg.IDSesja AND OSesPom.IDStan = OStrukt.ID "_s +
        Kody.join(QString()) + u" WHERE ("_s + Obecne.join(u" OR "_s) +
        u") AND OSesPom.Data BETWEEN :pOd AND :pDo ORDER BY TMPIDPOZ.Poz"_s;
    const db::Params P{{u"pOd"_s, Od}, {u"pDo"_s, Do}};
    auto Wykaz = std::make_unique<core::QuerySource>(Tr, Sql, P);
    // Nothing to print: said before any page is made (the rows read once more by the report).
    Wykaz->first();
    // Wykonaj catches this, shows the text as a warning and ends the run. Thrown before UstawDane,
    // it leaves the form without a source.
    if (Wykaz->eof()) throw BrakDanychRaportu{u" Dla podanego przedziału czasu i wybranych komórek brak danych "_s};
    m_forma->UstawDane(std::move(Wykaz), Od, Do);
}

void TuffrmWykSwd::PoWydruku() {
    if (m_forma) m_forma->ZwolnijDane();
}

} // namespace kelm::reports
