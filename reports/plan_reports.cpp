/*
 * Builds two printouts and the dialogs that start them: the plan of factor measurements, laid out
 * by factor or by workstation, and the list of workstations where the approved risk assessment
 * differs from the proposed one. A dialog turns its choices into SQL, opens one query per level of
 * the report and hands them to a printout form that it keeps between runs. While printing, each
 * master band's onBeforePrint passes the key of its current row to the query of the band below, so
 * the handlers depend on running from the outer band inwards. The queries belong to the form until
 * PoWydruku releases them.
 */
#include "reports/plan_reports.h"

#include "core/delphi.h"
#include "core/options.h"
#include "framework/printout_layout.h"
#include "platform/db/db_error.h"
#include "reports/factor_lists.h"
#include "reports/id_lists.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The latest session on or before the reference date of every listed workstation, grouped once
// for the whole report (in place of a sub-query per row), and its condition; the dialog's factor
// list takes its workstations from its own id list.
const QString kOstatnieSesje = u" (SELECT s.IdStan, MAX(s.Id) AS Id FROM OSesPom s, TMPIDPOZ t "
                               u" WHERE s.IdStan = t.Id AND s.Data <= :nowdata GROUP BY s.IdStan) Ost "_s;
// Both texts pick the session by the highest Id per workstation, the date only limiting which
// sessions take part. They share the alias Ost, so kWOstatniej fits either one; only the id table
// and its column differ.
const QString kOstatnieSesjeListy = u" (SELECT s.IdStan, MAX(s.Id) AS Id FROM OSesPom s, TMPIDSTAN t "
                                    u" WHERE s.IdStan = t.IdPom AND s.Data <= :nowdata GROUP BY s.IdStan) Ost "_s;
// Starts with AND, so it has to follow another condition, and the statement must list OStrukt,
// PCzynSes and one of the Ost sub-queries in its FROM. Workstations without a session up to
// :nowdata have no Ost row and drop out here.
const QString kWOstatniej = u" AND OStrukt.Id = Ost.IdStan AND Ost.Id = PCzynSes.IdSesjaPom "_s;
// A factor and a workstation in one key: the factor in the high half, the workstation in the low.
const QString kKluczCzynnStan = ZapytanieWykazu::KluczPary(u"PCzynSes.IdCzynn"_s, u"OStrukt.Id"_s);
// The name under which the key goes to the third query of the factor layout. The query's
// constructor and the band handler that sets the key both use it, so they cannot drift apart.
const QString kParamCzynnStan = u"czynnstan"_s;
// Builds at print time the same pair that kKluczCzynnStan builds in SQL. The order, factor first
// and workstation second, must stay equal in both, or the lines of a workstation would not be
// found.
qint64 kluczCzynnStan(const QVariant& IdCzynn, const QVariant& IdStan) {
    return ZapytanieWykazu::KluczPary(IdCzynn.toLongLong(), IdStan.toLongLong());
}
// A factor still put on the workstation.
const QString kNaStanowisku = u" AND OStrukt.Id = OczStan.IdStan AND OczStan.IdCzynn = PCzynSes.IdCzynn "_s;

// Adds to the layout the group box already has, so the caller must install one first. Having the
// group box as parent also makes the buttons in it exclude one another without touching those of
// another box.
QRadioButton* radio(QGroupBox* g, const QString& nazwa, const QString& tekst) {
    auto* r = new QRadioButton(tekst, g);
    r->setObjectName(nazwa);
    g->layout()->addWidget(r);
    return r;
}

// The dialog's period captions, named and captioned as the report wants.
void etykietyOkresu(TDialogRaportu& d, const QString& NazwaOd, const QString& TekstOd, const QString& TekstDo) {
    d.lOkresOd->setObjectName(NazwaOd);
    d.lOkresDo->setObjectName(u"Label4"_s);
    d.lOkresOd->setText(TekstOd);
    d.lOkresDo->setText(TekstDo);
}

} // namespace

// Niemierzone takes precedence over Zalegle. The texts name different parameters: none for
// unmeasured factors, only :do with overdue ones, both :od and :do otherwise. For a period of 1 to
// 31 March, a next date of 10 January is listed only with Zalegle, which drops the lower bound. A
// null TermNastBad fails both date conditions.
QString WarunekPlanu(bool Niemierzone, bool Zalegle) {
    if (Niemierzone) return u"PCzynSes.DataPom is null "_s;
    if (Zalegle) return u"( PCzynSes.TermNastBad <= :do ) "_s;
    return u"( PCzynSes.TermNastBad >= :od  AND PCzynSes.TermNastBad <= :do ) "_s;
}

// Each variant ends in "w :" because the path of the chosen element is printed right under it. The
// dates are left out for unmeasured factors, whose condition does not use them.
QString TytulPlanu(bool Niemierzone, bool Zalegle, const QDate& Od, const QDate& Do) {
    if (Niemierzone) return u"Czynniki niemierzone w : "_s;
    return u" Plan pomiarów od "_s + core::DateToStr(Od) + u" do "_s + core::DateToStr(Do) +
           (Zalegle ? u" wraz z badaniami zaległymi w :"_s : u" w :"_s);
}

// The date 1 January 9999 marks a factor with no next measurement due; its text comes from ZmTerm
// instead, with an asterisk that refers to the footnote. The test compares printed texts, so
// TekstDaty and DateToStr must format a date alike. Gwiazdka is only ever set to true here, so the
// caller has to start it at false.
QString TekstTerminu(const QVariant& Termin, int ZmTerm, bool& Gwiazdka) {
    const QString t = TekstDaty(Termin);
    if (t.isEmpty() || t != core::DateToStr(QDate(9999, 1, 1))) return t;
    Gwiazdka = true;
    return core::DajTxtTermin(ZmTerm) + u"*"_s;
}

// Any other code, such as 0 or the -1 of an assessment not yet set, gives an empty text, which
// leaves its column blank.
QString NazwaOcenyZmiany(int Kod) {
    switch (Kod) {
    case 10: return u"małe"_s;
    case 20: return u"średnie"_s;
    case 30: return u"duże"_s;
    case 40: return u"praca wzbr."_s;
    default: return {};
    }
}

// ---------------------------------------------------------------------------------------------

TQRPlan::TQRPlan(const QString& Forma, const QString& NaglowekKolumny) : TRamkaRaportu(*opisRamki(Forma)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    QRSysData2 = ChildBand1->addLabel(u"QRSysData2"_s, 14, 4, szer - 28, 20);
    QRSysData2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    UstawCzcionke(QRSysData2, 12, true);
    lTytNazw->setTop(28);
    lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    UstawCzcionke(lTytNazw, 10, true);
    QRShape9 = ChildBand1->addShape(u"QRShape9"_s, report::Shape::Kind::Rectangle, 0, 0, szer, 32);
    QRShape9->setFill(QColor(192, 192, 192));
    QRShape9->setPen(Qt::black);
    QRLabel12 = ChildBand1->addLabel(u"QRLabel12"_s, 10, 0, 300, 16, NaglowekKolumny);
    QRLabel12->setBold(true);
    QRLabel13 = ChildBand1->addLabel(u"QRLabel13"_s, szer - 190, 0, 180, 16, u"Data badania"_s);
    qrLBadOstNast = ChildBand1->addLabel(u"qrLBadOstNast"_s, szer - 190, 0, 180, 16, u"ostatniego/następnego"_s);
    for (report::Label* l : {QRLabel13, qrLBadOstNast}) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The base handler is taken out and run first inside the new one, because the box is placed by
    // the path label's height, which that handler may change. With the label at 28 and 15 high, y
    // is 45: the box covers 45 to 77, the left heading starts at 52 and the two right-hand lines
    // at 46 and 60.
    const auto sciezka = std::move(ChildBand1->onBeforePrint);
    ChildBand1->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        // The grey heading box 2 below the path, its headings inside.
        const double y = lTytNazw->top() + lTytNazw->height() + 2;
        QRShape9->setTop(y);
        QRLabel12->setTop(y + 7);
        QRLabel13->setTop(y + 1);
        qrLBadOstNast->setTop(y + 15);
    };

    // A summary band comes after the detail rows, so Terminy can still switch the footnote on
    // while those rows are being printed.
    qrbBrakTerminu = Raport.addBand(BandType::Summary, u"qrbBrakTerminu"_s, 48);
    qrlBrakTerminuUzasad = qrbBrakTerminu->addLabel(
        u"qrlBrakTerminuUzasad"_s, 4, 4, szer - 8, 40,
        u"*) pracodawca może odstąpić od wykonywania dalszych badań i pomiarów przedmiotowego czynnika szkodliwego "
        u"aż do czasu wystąpienia zmiany w wyposażeniu technicznym, w procesie technologicznym lub w warunkach "
        u"wykonywania pracy, które mogły mieć wpływ na zmianę poziomu emisji, poziomu narażenia albo wystąpiły "
        u"okoliczności, które uzasadniają ich ponowne wykonanie"_s);
    qrlBrakTerminuUzasad->setWordWrap(true);
    qrlBrakTerminuUzasad->setAutoStretch(true);
    UstawCzcionke(qrlBrakTerminuUzasad, 8);
}

TQRPlan::~TQRPlan() = default;

// The dialog keeps the form for later runs, so a footnote switched on in one run has to be
// switched off before the next.
void TQRPlan::PrzedRaportem() {
    qrbBrakTerminu->setEnabled(false);
}

// Besides the title it stores the unmeasured mode, which Terminy reads for every row; it has to be
// called before printing starts.
void TQRPlan::UstawTytul(const QString& Tytul, bool N) {
    QRSysData2->setCaption(Tytul);
    Niemierzone = N;
}

// Fills the two date columns from the current row of W, which must deliver DATAPOM, TERMNASTBAD
// and ZMTERM. Both plan layouts use it, so their dates and footnote follow the same rules.
void TQRPlan::Terminy(report::Label* DataPom, report::Label* Termin, const report::DataSource& W) {
    DataPom->setCaption(TekstDaty(W.value(u"DATAPOM"_s)));
    // Without a measurement there is no next date to print.
    Termin->setVisible(!Niemierzone);
    bool Gwiazdka = false;
    Termin->setCaption(TekstTerminu(W.value(u"TERMNASTBAD"_s), W.value(u"ZMTERM"_s).toInt(), Gwiazdka));
    // The caption is set even when the label is hidden, so the mode is checked again: an asterisk
    // nobody sees must not bring up the footnote.
    if (Gwiazdka && !Niemierzone) qrbBrakTerminu->setEnabled(true);
}

// Takes over the three queries, outermost level first. The bands already point at these objects;
// moving a unique_ptr leaves the object where it is, so the pointers stay valid. P is kept as the
// base to which the band handlers add the key of their row.
void TQRPlan::UstawDane(std::unique_ptr<ZapytanieWykazu> Q1, std::unique_ptr<ZapytanieWykazu> Q2,
                        std::unique_ptr<ZapytanieWykazu> Q3, const db::Params& P) {
    m_1 = std::move(Q1);
    m_2 = std::move(Q2);
    m_3 = std::move(Q3);
    m_p = P;
}

// The report and its bands are detached before the queries are destroyed, as they hold plain
// pointers to them. The queries then go from the innermost level outwards.
void TQRPlan::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    for (report::Band* b : Raport.bands()) b->setDataSource(nullptr);
    m_3.reset();
    m_2.reset();
    m_1.reset();
}

// A row: the text on the left, the measurement date, " / " and the next date on the right.
static void wierszTerminow(report::Band* b, double szer, report::Label*& Tekst, report::Label*& DataPom,
                           report::Label*& Termin, const QString& NazwaTekstu, double x) {
    // The columns are measured from the right edge, so they line up whatever indent x the text
    // has. With szer 700 and x 20, the text spans 20 to 500, the measurement date 505 to 585, the
    // slash 587 to 603 and the next date 605 to 700.
    Tekst = b->addLabel(NazwaTekstu, x, 1, szer - 200 - x, 15);
    Tekst->setWordWrap(true);
    Tekst->setAutoStretch(true);
    DataPom = b->addLabel(u"qrlDataPom"_s, szer - 195, 1, 80, 15);
    DataPom->setAlignment(Qt::AlignRight | Qt::AlignTop);
    b->addLabel(u"qrlUkosnik"_s, szer - 113, 1, 16, 15, u" / "_s);
    Termin = b->addLabel(u"tTermin"_s, szer - 95, 1, 95, 15);
    Termin->setWordWrap(true);
    Termin->setAutoStretch(true);
}

TQRPlanPom::TQRPlanPom() : TQRPlan(u"TQRPlanPom"_s, u"Czynnik/ stanowisko"_s) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    QRBand5 = Raport.addBand(BandType::Detail, u"QRBand5"_s, 18);
    qrlCzynnik = QRBand5->addLabel(u"qrlCzynnik"_s, 4, 2, szer - 8, 15);
    qrlCzynnik->setBold(true);
    // Narrows the second query to the factor about to be printed. The name idczynn has to match
    // the one given to that query's constructor in PrzygotujZapytania.
    QRBand5->onBeforePrint = [this](report::Band&, bool&) {
        qrlCzynnik->setCaption(m_1->value(u"NAZWA"_s).toString());
        db::Params p = m_p;
        p.append({u"idczynn"_s, m_1->value(u"IDCZYNN"_s)});
        m_2->Ustaw(p);
    };
    // The unit chain prints once per factor and again only when it changes.
    QRBand5->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };
    framework::CaleTeksty(QRBand5, {qrlCzynnik});

    bStrukt = Raport.addSubDetail(u"bStrukt"_s, 17, QRBand5);
    lSkrotNazwa = bStrukt->addLabel(u"lSkrotNazwa"_s, 12, 1, 700, 14);
    lSkrotNazwa->setWordWrap(true);
    // Prints the chain of units above the workstation only when it differs from the one printed
    // last, which PoprzStrukt remembers. ObliczPasmoStruktury decides this and also gives the text
    // and its number of lines.
    bStrukt->onBeforePrint = [this](report::Band& b, bool& Drukuj) {
        const PasmoStruktury p = ObliczPasmoStruktury(SciezkaElementu(m_2->value(u"ID"_s).toInt()), Stan.SciezkaWezla,
                                                      PoprzStrukt, Stan.Drukuj, lSkrotNazwa->font().pointSizeF());
        lSkrotNazwa->setCaption(p.Tekst);
        if (!p.Drukowane) {
            // A repeated chain takes no room on the page, but the handler carries on: the third
            // query still has to be set below, or this workstation would show the lines of the one
            // before it.
            b.setHeight(0);
            Drukuj = false;
        } else {
            // Each line takes the font size plus 4, without the gap after the last one. Two lines
            // at 10 points give 2 * 14 - 4 = 24, and the band is 26 high.
            lSkrotNazwa->setHeight(p.Linie * (lSkrotNazwa->font().pointSizeF() + 4) - 4);
            b.setHeight(lSkrotNazwa->height() + 2);
        }
        PoprzStrukt = p.Tekst;
        db::Params q = m_p;
        // The key needs both parts, since the same workstation may appear under several factors,
        // each with its own dates.
        q.append({kParamCzynnStan, kluczCzynnStan(m_1->value(u"IDCZYNN"_s), m_2->value(u"ID"_s))});
        m_3->Ustaw(q);
    };

    bStanow = Raport.addSubDetail(u"bStanow"_s, 17, bStrukt);
    wierszTerminow(bStanow, szer, qrlStanow, qrlDataPom, tTermin, u"qrlStanow"_s, 20);
    bStanow->onBeforePrint = [this](report::Band&, bool&) {
        qrlStanow->setCaption(QString(m_3->value(u"KOD"_s).toString() + u" "_s + m_3->value(u"SKROTNAZWA"_s).toString()).trimmed());
        Terminy(qrlDataPom, tTermin, *m_3);
    };
}

TQRPlanPomStan::TQRPlanPomStan() : TQRPlan(u"TQRPlanPomStan"_s, u"Stanowisko/ czynnik"_s) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    // The function reads the current element at print time. It gives 0 while no query is attached,
    // because the form is built before UstawDane and outlives ZwolnijDane.
    DodajPasmoStruktury(Raport.addBand(BandType::Detail, u"bStrukt"_s, 17),
                        [this] { return m_1 ? m_1->value(u"ID"_s).toInt() : 0; });
    lSkrotNazwa->setAutoStretch(true);
    // The handler set up by DodajPasmoStruktury is wrapped, not replaced: it fills the caption
    // that is trimmed below, and the second query is set after it.
    const auto sciezka = std::move(bStrukt->onBeforePrint);
    bStrukt->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        // Without its final line break.
        QString t = lSkrotNazwa->caption();
        if (t.endsWith(u'\r')) t.chop(1);
        lSkrotNazwa->setCaption(t);
        db::Params p = m_p;
        p.append({u"ID"_s, m_1->value(u"ID"_s)});
        m_2->Ustaw(p);
    };
    // Every workstation below an intermediate level prints its chain.
    bStrukt->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };

    bStanow = Raport.addSubDetail(u"bStanow"_s, 18, bStrukt);
    qrlStanow = bStanow->addLabel(u"qrlStanow"_s, 10, 2, szer - 20, 15);
    qrlStanow->setBold(true);
    // Sets the factor rows for this workstation. Each name must match its query's constructor: ID
    // for the second query, id for the third.
    bStanow->onBeforePrint = [this](report::Band&, bool&) {
        qrlStanow->setCaption(QString(m_2->value(u"KOD"_s).toString() + u" "_s + m_2->value(u"SKROTNAZWA"_s).toString()).trimmed());
        db::Params p = m_p;
        p.append({u"id"_s, m_2->value(u"ID"_s)});
        m_3->Ustaw(p);
    };
    framework::CaleTeksty(bStanow, {qrlStanow});
    bCzynnik = Raport.addSubDetail(u"bCzynnik"_s, 17, bStanow);
    wierszTerminow(bCzynnik, szer, qrlCzynnik, qrlDataPom, tTermin, u"qrlCzynnik"_s, 30);
    bCzynnik->onBeforePrint = [this](report::Band&, bool&) {
        qrlCzynnik->setCaption(m_3->value(u"NAZWA"_s).toString());
        Terminy(qrlDataPom, tTermin, *m_3);
    };
}

// ---------------------------------------------------------------------------------------------

TfrmPlanPom::TfrmPlanPom(QWidget* parent)
    : TDialogRaportu(
          [] {
              // The factor list is filtered by the period, so leaving a date field has to rebuild
              // it.
              Ustawienia u{u"frmPlanPom"_s, u"Plan pomiarów czynników na stanowiskach"_s, KontekstPomocy,
                           Okres::RokNaprzod, ListaCzynnikow::ZWyborem};
              u.wyjscie = Ustawienia::WyjscieZDaty::OdbudujListe;
              return u;
          }(),
          parent) {
    etykietyOkresu(*this, u"Label3"_s, u"Termin następnego badania - Od :"_s, u"do :"_s);
    Label3 = lOkresOd;
    Label4 = lOkresDo;
    rgMierz = new QGroupBox(this);
    rgMierz->setObjectName(u"rgMierz"_s);
    // The layout installs itself on the group box given as its parent; radio() relies on finding
    // it there.
    new QHBoxLayout(rgMierz);
    rbMierzone = radio(rgMierz, u"rbMierzone"_s, u"Czynniki mierzone"_s);
    rbNiemierzone = radio(rgMierz, u"rbNiemierzone"_s, u"Czynniki niemierzone"_s);
    rbMierzone->setChecked(true);
    cbPrzypPom = new QCheckBox(u"Uwzględnić terminy badań zaległych"_s, this);
    cbPrzypPom->setObjectName(u"cbPrzypPom"_s);
    rgUklad = new QGroupBox(u" Zestawienie wg: "_s, this);
    rgUklad->setObjectName(u"rgUklad"_s);
    new QHBoxLayout(rgUklad);
    rbCzynnikow = radio(rgUklad, u"rbCzynnikow"_s, u"czynników"_s);
    rbStanowisk = radio(rgUklad, u"rbStanowisk"_s, u"stanowisk"_s);
    rbCzynnikow->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{rgMierz, cbPrzypPom, rgUklad}) pOpcje->addWidget(w);
    // The buttons are connected through clicked, which setChecked does not emit, so the default
    // choices made above start no database work while the dialog is being built.
    for (QRadioButton* r : {rbMierzone, rbNiemierzone})
        connect(r, &QRadioButton::clicked, this, db::guard([this] { rgMierzClick(); }, this));
    // Overdue dates change WarunekPlanu and with it the factors on offer, so the list is rebuilt
    // first and the node selected again afterwards. The layout buttons below leave that condition
    // alone and need no rebuild.
    connect(cbPrzypPom, &QCheckBox::clicked, this, db::guard([this] { OdbudujListeCzynnikow(); WybierzWezelPonownie(); }, this));
    for (QRadioButton* r : {rbCzynnikow, rbStanowisk})
        connect(r, &QRadioButton::clicked, this, [this] { CosClick(); });
}

TfrmPlanPom::~TfrmPlanPom() = default;

bool TfrmPlanPom::Niemierzone() const {
    return rbNiemierzone->isChecked();
}

bool TfrmPlanPom::WgStanowisk() const {
    return rbStanowisk->isChecked();
}

// Gives null until FormaRaportu has created the form for the chosen layout; it never creates one
// itself.
TQRPlan* TfrmPlanPom::Forma() const {
    if (WgStanowisk()) return m_wgStan.get();
    return m_wgCzynn.get();
}

// Unmeasured factors are found by a missing measurement date, so the period and the overdue option
// have no effect on them and are disabled. The list is rebuilt in either direction, as the two
// modes select different factors.
void TfrmPlanPom::rgMierzClick() {
    const bool Mierzone = !Niemierzone();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, dtOd, dtDo, rgCzynniki, cbPrzypPom})
        if (w) w->setEnabled(Mierzone);
    OdbudujListeCzynnikow();
    WybierzWezelPonownie();
}

// Returns the full set whatever the mode. Both ends are taken at the start of their day, so a next
// date stored without a time still counts when it equals the last day.
db::Params TfrmPlanPom::parametry() const {
    return {{u"nowdata"_s, DataStanuRaportow()}, {u"od"_s, dtOd->date().startOfDay()}, {u"do"_s, dtDo->date().startOfDay()}};
}

QString TfrmPlanPom::TabeleListyCzynnikow() const {
    return u" OStrukt, PCzynSes, DCzynn, "_s + kOstatnieSesjeListy;
}

// Meant to be used with TabeleListyCzynnikow, which supplies the tables and the Ost alias named
// here. It applies the same plan condition as the report, so both follow the mode and period set
// in the dialog.
QString TfrmPlanPom::WarunkiListyCzynnikow() const {
    return WarunekIstnienia() + kWOstatniej + u" AND "_s + WarunekPlanu(Niemierzone(), cbPrzypPom->isChecked()) +
           u" AND PCzynSes.IdCzynn = DCzynn.Id "_s;
}

// The condition may name fewer parameters than parametry() returns, for example no :od when
// overdue dates are included, so the set goes through Nazwane together with the text.
db::Params TfrmPlanPom::ParametryListyCzynnikow() const {
    return ZapytanieWykazu::Nazwane(WarunkiListyCzynnikow(), parametry());
}

// Creates a form on first use and keeps it. After a change of layout both may exist, which is why
// PoWydruku goes through both.
TRamkaRaportu& TfrmPlanPom::FormaRaportu() {
    if (WgStanowisk()) {
        if (!m_wgStan) m_wgStan = std::make_unique<TQRPlanPomStan>();
        return *m_wgStan;
    }
    if (!m_wgCzynn) m_wgCzynn = std::make_unique<TQRPlanPom>();
    return *m_wgCzynn;
}

// Opens the queries for the chosen layout and attaches them to its form. The cast holds because
// FormaRaportu returns only the two classes derived from TQRPlan, and the call also makes sure the
// form used below exists. The plan condition M goes into every level, so that a master row has
// rows under it and none from outside the plan.
void TfrmPlanPom::PrzygotujZapytania(db::Transaction& Tr) {
    auto& F = static_cast<TQRPlan&>(FormaRaportu());
    const bool N = Niemierzone(), Z = cbPrzypPom->isChecked();
    // "Wybrany " without a factor is the wrong choice the dialog tells of.
    if (!WszystkieCzynniki() && WybraneCzynniki().isEmpty())
        throw db::DbError(-104, u"Nie wybrano czynnika"_s, windowTitle());
    F.UstawTytul(TytulPlanu(N, Z, dtOd->date(), dtDo->date()), N);
    const QString M = u" AND "_s + WarunekPlanu(N, Z);
    // By factor, only the first query needs this filter, as the lower levels are reached through
    // its factors. By workstation the factors are the lowest level, so all three queries carry it;
    // otherwise a workstation could be listed without any chosen factor.
    const QString Wyb = FiltrCzynnikow(u"DCzynn.Id"_s);
    const db::Params P = parametry();
    if (!WgStanowisk()) {
        // The factors by name (the order is otherwise the engine's).
        auto Q1 = std::make_unique<ZapytanieWykazu>(
            Tr,
            u" SELECT DISTINCT DCzynn.Nazwa, DCzynn.Id, PCzynSes.IdCzynn FROM DCzynn, OStrukt, OczStan, "_s +
                kOstatnieSesje + u", PCzynSes, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s + WarunekIstnienia() +
                kNaStanowisku + kWOstatniej + M + u" AND PCzynSes.IdCzynn = DCzynn.Id "_s + Wyb +
                u" ORDER BY DCzynn.Nazwa, DCzynn.Id"_s,
            P);
        // The workstations of every factor from one statement; the lines of every factor and
        // workstation from one statement too (keyed by both).
        auto Q2 = std::make_unique<ZapytanieWykazu>(
            Tr,
            u" SELECT DISTINCT PCzynSes.IdCzynn AS KLUCZ, OStrukt.Id, TMPIDPOZ.Poz, PCzynSes.IdCzynn FROM OStrukt, "_s +
                kOstatnieSesje + u", OczStan, PCzynSes, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
                WarunekIstnienia() + kNaStanowisku + kWOstatniej + M + u" ORDER BY TMPIDPOZ.Poz"_s,
            db::Params{}, u"idczynn"_s);
        // Starts without parameters; the band handler supplies the common ones and the key
        // together for each workstation. DISTINCT merges rows equal in every column, while
        // different dates of one factor stay separate lines.
        auto Q3 = std::make_unique<ZapytanieWykazu>(
            Tr,
            u" SELECT DISTINCT "_s + kKluczCzynnStan +
                u" AS KLUCZ, OStrukt.SkrotNazwa, OStrukt.Kod, PCzynSes.TermNastBad, "
                u" PCzynSes.ZMTERM, PCzynSes.DataPom FROM OStrukt, OczStan, "_s +
                kOstatnieSesje + u", PCzynSes, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s + WarunekIstnienia() +
                kNaStanowisku + kWOstatniej + M + u" ORDER BY OStrukt.Kod"_s,
            db::Params{}, kParamCzynnStan);
        // The sources are attached before UstawDane because the moves empty Q1, Q2 and Q3, after
        // which get() would return null.
        F.Raport.setDataSource(Q1.get());
        m_wgCzynn->bStrukt->setDataSource(Q2.get());
        m_wgCzynn->bStanow->setDataSource(Q3.get());
        F.UstawDane(std::move(Q1), std::move(Q2), std::move(Q3), P);
        return;
    }
    // DISTINCT leaves one row per workstation however many of its factors are in the plan.
    // TMPIDPOZ.Poz has to be in the select list because the rows are ordered by it.
    auto Q1 = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id, TMPIDPOZ.Poz FROM OStrukt, "_s + kOstatnieSesje +
            u", OczStan, PCzynSes, DCzynn, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s + WarunekIstnienia() +
            kNaStanowisku + kWOstatniej + u" AND PCzynSes.IdCzynn = DCzynn.Id "_s + Wyb + M +
            u" ORDER BY TMPIDPOZ.Poz"_s,
        P);
    // The line and the factors of every workstation, each from one statement.
    auto Q2 = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id AS KLUCZ, OStrukt.Id, OStrukt.SkrotNazwa, OStrukt.Kod FROM OStrukt, OCzStan, "
        u" PCzynSes, "_s + kOstatnieSesje + u", DCzynn, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id "_s +
            kNaStanowisku + kWOstatniej + u" AND PCzynSes.IdCzynn = DCzynn.Id "_s + Wyb + M +
            (core::Opcje().SortStrukKod ? u" ORDER BY OStrukt.Kod "_s : u" ORDER BY OStrukt.SkrotNazwa "_s),
        db::Params{}, u"ID"_s);
    auto Q3 = std::make_unique<ZapytanieWykazu>(
        Tr,
        u" SELECT DISTINCT OStrukt.Id AS KLUCZ, DCzynn.Nazwa, PCzynSes.TermNastBad, PCzynSes.DataPom, PCzynSes.ZMTERM "
        u" FROM OStrukt, DCzynn, "_s + kOstatnieSesje + u", PCzynSes, OCzStan, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id "_s +
            kWOstatniej + M + u" AND PCzynSes.IdCzynn = DCzynn.Id "_s + Wyb + kNaStanowisku +
            u" ORDER BY DCzynn.Nazwa, PCzynSes.TermNastBad"_s,
        db::Params{}, u"id"_s);
    F.Raport.setDataSource(Q1.get());
    m_wgStan->bStanow->setDataSource(Q2.get());
    m_wgStan->bCzynnik->setDataSource(Q3.get());
    F.UstawDane(std::move(Q1), std::move(Q2), std::move(Q3), P);
}

// Runs through whichever forms exist, not just the one printed, so that none keeps queries after
// the run.
void TfrmPlanPom::PoWydruku() {
    if (m_wgCzynn) m_wgCzynn->ZwolnijDane();
    if (m_wgStan) m_wgStan->ZwolnijDane();
}

// ---------------------------------------------------------------------------------------------

TQRZmianaOceny::TQRZmianaOceny() : TRamkaRaportu(*opisRamki(u"TQRZmianaOceny"_s)) {
    using report::BandType;
    const double szer = SzerokoscPasm();
    lTytul = ChildBand1->addLabel(u"lTytul"_s, 14, 4, szer - 28, 40);
    lTytul->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytul->setWordWrap(true);
    UstawCzcionke(lTytul, 12, true);
    lTytNazw->setTop(48);
    lTytNazw->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lTytNazw->setBold(true);
    // The title takes 4 to 44 and the path starts at 48, so the band can only be sized once the
    // wrapped handler has run. A path label 30 high gives 48 + 30 + 5 = 83.
    const auto sciezka = std::move(ChildBand1->onBeforePrint);
    ChildBand1->onBeforePrint = [this, sciezka](report::Band& b, bool& Drukuj) {
        sciezka(b, Drukuj);
        // The title (two lines at most) and the path's lines under it.
        b.setHeight(lTytNazw->top() + lTytNazw->height() + 5);
    };
    ChildBand3 = Raport.addChild(u"ChildBand3"_s, ChildBand1, 20);
    ChildBand3->addLabel(u"lOcenaRyzyka"_s, szer - 330, 2, 110, 16, u"Ocena ryzyka: "_s)->setBold(true);
    ChildBand3->addLabel(u"lProponowana"_s, szer - 220, 2, 100, 16, u"proponowana"_s)->setBold(true);
    ChildBand3->addLabel(u"lZatwierdzona"_s, szer - 110, 2, 100, 16, u"zatwierdzona"_s)->setBold(true);

    DodajPasmoStruktury(Raport.addBand(BandType::Detail, u"bStrukt"_s, 17),
                        [this] { return m_strukt ? m_strukt->value(u"ID"_s).toInt() : 0; });
    lSkrotNazwa->setBold(true);
    const auto pasmo = std::move(bStrukt->onBeforePrint);
    // First link of a chain four queries long: element, workstation, session, factor. Every link
    // passes its key as ID, the name with which PrzygotujZapytania creates the three lower
    // queries.
    bStrukt->onBeforePrint = [this, pasmo](report::Band& b, bool& Drukuj) {
        pasmo(b, Drukuj);
        db::Params p = m_p;
        p.append({u"ID"_s, m_strukt->value(u"ID"_s)});
        m_stan->Ustaw(p);
    };
    bStrukt->onAfterPrint = [this](report::Band&, bool) { PoprzStrukt.clear(); };

    bStan = Raport.addSubDetail(u"bStan"_s, 18, bStrukt);
    lStanowisko = bStan->addLabel(u"lStanowisko"_s, 10, 1, szer - 20, 16);
    UstawCzcionke(lStanowisko, 10, false, false, true);
    bStan->onBeforePrint = [this](report::Band&, bool&) {
        lStanowisko->setCaption(m_stan->value(u"KOD"_s).toString() + u" "_s + m_stan->value(u"SKROTNAZWA"_s).toString());
        db::Params p = m_p;
        p.append({u"ID"_s, m_stan->value(u"ID"_s)});
        m_ses->Ustaw(p);
    };
    framework::CaleTeksty(bStan, {lStanowisko});

    bSesja = Raport.addSubDetail(u"bSesja"_s, 17, bStan);
    bSesja->addLabel(u"lNaglSesji"_s, 20, 1, 230, 15, u"Nazwa sesji / (Data założenia sesji):"_s);
    lNazwaDataSes = bSesja->addLabel(u"lNazwaDataSes"_s, 250, 1, szer - 260, 15);
    // Besides the caption it selects the factor rows by the session's own Id, so two sessions of
    // one workstation keep their rows apart.
    bSesja->onBeforePrint = [this](report::Band&, bool&) {
        lNazwaDataSes->setCaption(m_ses->value(u"NAZWA"_s).toString() + u" / "_s + TekstDaty(m_ses->value(u"DATA"_s)));
        db::Params p = m_p;
        p.append({u"ID"_s, m_ses->value(u"ID"_s)});
        m_czynn->Ustaw(p);
    };

    bCzynnik = Raport.addSubDetail(u"bCzynnik"_s, 17, bSesja);
    lCzynnik = bCzynnik->addLabel(u"lCzynnik"_s, 30, 1, szer - 370, 15);
    lCzynnik->setWordWrap(true);
    lCzynnik->setAutoStretch(true);
    UstawCzcionke(lCzynnik, 10, true, true);
    lOcenaP = bCzynnik->addLabel(u"lOcenaP"_s, szer - 220, 1, 100, 15);
    lOcenaZ = bCzynnik->addLabel(u"lOcenaZ"_s, szer - 110, 1, 100, 15);
    // The proposed assessment comes from OCENAKOMP and the approved one from OCENAKONC. With 20
    // and 30 the row reads "średnie" and "duże"; with -1 as the approved one that column stays
    // blank.
    bCzynnik->onBeforePrint = [this](report::Band&, bool&) {
        lCzynnik->setCaption(m_czynn->value(u"NAZWA"_s).toString());
        lOcenaP->setCaption(NazwaOcenyZmiany(m_czynn->value(u"OCENAKOMP"_s).toInt()));
        lOcenaZ->setCaption(NazwaOcenyZmiany(m_czynn->value(u"OCENAKONC"_s).toInt()));
    };
    ChildBand2 = Raport.addChild(u"ChildBand2"_s, bCzynnik, 16);
    lUzasadnienie = ChildBand2->addLabel(u"lUzasadnienie"_s, 40, 0, szer - 50, 15);
    lUzasadnienie->setWordWrap(true);
    lUzasadnienie->setAutoStretch(true);
    // Reads the same row as bCzynnik, whose child this band is. A factor without a reason text
    // leaves no empty line.
    ChildBand2->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        const QString u = m_czynn->value(u"UMOTZMOCENY"_s).toString();
        lUzasadnienie->setCaption(u);
        Drukuj = !u.isEmpty();
    };
}

TQRZmianaOceny::~TQRZmianaOceny() = default;

// Takes over the queries and then attaches them through the members, as the parameters are empty
// after the moves. The order of the arguments is that of the levels, outermost first.
void TQRZmianaOceny::UstawDane(std::unique_ptr<ZapytanieWykazu> Strukt, std::unique_ptr<ZapytanieWykazu> Stan,
                               std::unique_ptr<ZapytanieWykazu> Ses, std::unique_ptr<ZapytanieWykazu> Czynn,
                               const db::Params& P, const QString& Tytul) {
    m_strukt = std::move(Strukt);
    m_stan = std::move(Stan);
    m_ses = std::move(Ses);
    m_czynn = std::move(Czynn);
    m_p = P;
    lTytul->setCaption(Tytul);
    Raport.setDataSource(m_strukt.get());
    bStan->setDataSource(m_stan.get());
    bSesja->setDataSource(m_ses.get());
    bCzynnik->setDataSource(m_czynn.get());
}

// Same order as in TQRPlan: first the plain pointers in the report and bands, then the queries,
// innermost first.
void TQRZmianaOceny::ZwolnijDane() {
    Raport.setDataSource(nullptr);
    for (report::Band* b : {bStan, bSesja, bCzynnik}) b->setDataSource(nullptr);
    m_czynn.reset();
    m_ses.reset();
    m_stan.reset();
    m_strukt.reset();
}

TfrmZmianaOceny::TfrmZmianaOceny(QWidget* parent)
    : TDialogRaportu(
          [] {
              Ustawienia u{u"frmZmianaOceny"_s, u"Wykaz stanowisk, na których dokonano zmiany oceny ryzyka zawodowego"_s,
                           KontekstPomocy, Okres::RokWstecz, ListaCzynnikow::Brak};
              u.wyjscie = Ustawienia::WyjscieZDaty::OdnowSciezke;
              u.GeometriaZ.clear();
              return u;
          }(),
          parent) {
    etykietyOkresu(*this, u"Label3"_s, u"Sesje pomiarowe  od :"_s, u"do :"_s);
    // The title goes to the box around the date fields; if their parent is not a group box,
    // nothing is changed.
    if (auto* g = qobject_cast<QGroupBox*>(dtOd->parentWidget())) g->setTitle(u"Opcje wydruku"_s);
}

TfrmZmianaOceny::~TfrmZmianaOceny() = default;

TRamkaRaportu& TfrmZmianaOceny::FormaRaportu() {
    if (!m_forma) m_forma = std::make_unique<TQRZmianaOceny>();
    return *m_forma;
}

void TfrmZmianaOceny::PrzygotujZapytania(db::Transaction& Tr) {
    // Called for its side effect: m_forma has to exist before UstawDane is called through it at
    // the end.
    FormaRaportu();
    const QDate Od = dtOd->date(), Do = dtDo->date();
    const db::Params P{{u"nowdata"_s, DataStanuRaportow()}, {u"od"_s, Od.startOfDay()}, {u"do"_s, Do.startOfDay()}};
    // Shared by the first three queries so that they agree on what counts as a change: a measured
    // factor whose approved assessment is set and differs from the proposed one. Proposed 20 with
    // approved 30 counts, 20 with 20 or with -1 does not. The session must lie in the period and
    // also not after the reference date.
    const QString Zmiana = u" AND OStrukt.Id = OSesPom.IdStan AND OSesPom.Data <= :nowdata "
                           u" AND (OSesPom.Data >= :od  AND OSesPom.Data <= :do ) AND OSesPom.Id = PCzynSes.IdSesjaPom "
                           u" AND PCzynSes.Mierzony = 1 AND PCzynSes.OcenaKonc <> PCzynSes.OcenaKomp "
                           u" AND PCzynSes.OcenaKonc <> -1 "_s;
    auto Strukt = std::make_unique<ZapytanieWykazu>(
        Tr, u" SELECT DISTINCT OStrukt.Id, TMPIDPOZ.Poz FROM OStrukt, OSesPom, PCzynSes, TMPIDPOZ "
            u" WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
                WarunekIstnienia() + Zmiana + u" ORDER BY TMPIDPOZ.Poz"_s,
        P);
    // The workstations of every element, the sessions of every workstation and the rows of every
    // session: each from one statement for the whole run, keyed by its master's id.
    auto Stan = std::make_unique<ZapytanieWykazu>(
        Tr, u" SELECT DISTINCT OStrukt.Id AS KLUCZ, OStrukt.SkrotNazwa, OStrukt.Kod, OStrukt.ID FROM OStrukt, OSesPom, "
            u" PCzynSes, TMPIDPOZ WHERE OStrukt.Id = TMPIDPOZ.Id AND "_s +
                WarunekIstnienia() + Zmiana + u" ORDER BY OStrukt.Kod"_s,
        db::Params{}, u"ID"_s);
    // Keyed by workstation, while the rows carry the session's Id for the next level. Ordering by
    // Id after the date keeps sessions of the same day in a fixed order.
    auto Ses = std::make_unique<ZapytanieWykazu>(
        Tr, u" SELECT DISTINCT OSesPom.IdStan AS KLUCZ, OSesPom.Nazwa, OSesPom.Data, OSesPom.Id FROM OSesPom, PCzynSes, "
            u" OStrukt, TMPIDPOZ WHERE OSesPom.IdStan = TMPIDPOZ.Id AND OStrukt.Id = OSesPom.IdStan "_s +
                Zmiana + u" ORDER BY OSesPom.Data, OSesPom.Id"_s,
        db::Params{}, u"ID"_s);
    // A listed session shows its rows whose approved assessment is not set too.
    auto Czynn = std::make_unique<ZapytanieWykazu>(
        Tr, u" SELECT DISTINCT PCzynSes.IdSesjaPom AS KLUCZ, DCzynn.Nazwa, PCzynSes.OCENAKONC, PCzynSes.OCENAKOMP, "
            u" PCzynSes.UMOTZMOCENY FROM OSesPom, PCzynSes, DCzynn, TMPIDPOZ WHERE OSesPom.IdStan = TMPIDPOZ.Id "
            u" AND OSesPom.Data <= :nowdata AND (OSesPom.Data >= :od  AND OSesPom.Data <= :do ) "
            u" AND PCzynSes.IdSesjaPom = OSesPom.Id AND PCzynSes.Mierzony = 1 "
            u" AND PCzynSes.OcenaKonc <> PCzynSes.OcenaKomp AND PCzynSes.IdCzynn = DCzynn.Id ORDER BY DCzynn.Nazwa"_s,
        db::Params{}, u"ID"_s);
    m_forma->UstawDane(std::move(Strukt), std::move(Stan), std::move(Ses), std::move(Czynn), P,
                       u" Wykaz stanowisk, na których dokonano zmiany oceny ryzyka zawodowego w okresie od "_s +
                           core::DateToStr(Od) + u" do "_s + core::DateToStr(Do) + u" w :"_s);
}

// The form is created only by a run, so there may be nothing to release yet.
void TfrmZmianaOceny::PoWydruku() {
    if (m_forma) m_forma->ZwolnijDane();
}

} // namespace kelm::reports
