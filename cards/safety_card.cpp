/*
 * Builds and fills a four-part A4 portrait card for one workstation: the register with its factor
 * list and employment table, the measurement and risk sheets, the medical, organisational and
 * technical prevention, and the employees' signature list. The constructor lays out the bands
 * once; Przygotuj then stores pointers to the card data and the settings, looks up factor codes
 * and runs the report, whose callbacks ask for one record at a time. przedWydrukiem has to run
 * before the data callbacks, because it resets their counters and one-shot flags and enables the
 * bands of the chosen parts. The data methods of parts II to IV also switch the page title.
 */
#include "cards/safety_card.h"

#include "cards/card_data.h"
#include "cards/card_element.h"
#include "cards/employment_band.h"
#include "cards/report_parts.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "framework/card_printout.h"
#include "framework/printout_layout.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/text_metrics.h"

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

using namespace druk;
using report::Band;
using report::Label;
using report::Memo;
using report::Shape;

// The column sets below are each made to add up to this width, so a change to one column has to be
// balanced within its own set.
constexpr double kSzerPion = 718; // the printable width of A4 portrait with 10 mm margins
// Part II: number, row title and the three measurement columns.
constexpr double kKartX[] = {0, 25, 188, 365, 542};
// Each start in kKartX is the sum of the widths before it, for example 25 + 163 = 188, and the
// last column ends at 542 + 176 = 718. The two arrays have to be changed together.
constexpr double kKartW[] = {25, 163, 177, 177, 176};
// Part I factor list: "Grupa"/"Kod" and the five groups.
constexpr double kKodW = 70;
// (718 - 70) / 5 gives 129.6 per group, so the column edges are fractional.
constexpr double kGrupaW = (kSzerPion - kKodW) / 5;
// Part I employment: label column and four year columns.
constexpr double kZatrLabelW = 318;
// 318 + 4 * 100 = 718, which leaves room for exactly four years; nastepnyWierszZatrudnienia fills
// the same four.
constexpr double kZatrKolW = 100;
// Part III technical recommendations: the nine columns.
constexpr double kTechW[] = {50, 50, 118, 90, 90, 80, 80, 60, 100};

Label* pogrubiona(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst,
                  double h = 14) {
    Label* l = etykieta(b, nazwa, x, y, w, tekst, h);
    l->setBold(true);
    return l;
}

QString liczba(int v) {
    return core::FormatujLiczbeCalk(v, 2);
}

// A heading of several lines, one label per line.
void wiersze(Band* b, const QString& nazwa, double x, double y, double w, const QStringList& teksty,
             bool bold = false, Qt::Alignment a = Qt::AlignLeft, double krok = 12) {
    // The step serves both as the distance between lines and as the label height. Three lines from
    // y = 20 with a step of 16 stand at 20, 36 and 52. The line number added to the name starts at
    // 1 and keeps the control names apart.
    for (int i = 0; i < teksty.size(); ++i) {
        Label* l = etykieta(b, nazwa + QString::number(i + 1), x, y + i * krok, w, teksty[i], krok);
        l->setBold(bold);
        l->setAlignment(a);
    }
}

} // namespace

QString TytulCzesci(int Czesc, bool NumRzym) {
    switch (Czesc) {
    case 1:
        return u"KARTA BEZPIECZEŃSTWA I OCHRONY ZDROWIA NA STANOWISKU PRACY"_s;
    case 2:
        return NumRzym ? u"II. KARTA BADAŃ, POMIARÓW I OCENY RYZYKA"_s
                       : u"KARTA BADAŃ, POMIARÓW I OCENY RYZYKA"_s;
    case 3:
        return NumRzym ? u"III. OGRANICZANIE RYZYKA ZAWODOWEGO"_s : u"OGRANICZANIE RYZYKA ZAWODOWEGO"_s;
    case 4:
        return NumRzym ? u"IV. PODPISY PRACOWNIKÓW"_s : u"PODPISY PRACOWNIKÓW"_s;
    default:
        return {};
    }
}

// An unlisted code gives a single space, not an empty text. nastepneZalecenie lets through only
// the four codes named here, so a new rating has to be added there and in jestZalecenieTech as
// well.
QString OcenaZalecenia(int Kod) {
    switch (Kod) {
    case 10:
        return u"małe"_s;
    case 20:
        return u"średnie"_s;
    case 30:
        return u"duże"_s;
    case 40:
        return u"praca wzbr."_s;
    default:
        return u" "_s;
    }
}

TfrmQRepKartBezp::~TfrmQRepKartBezp() = default;

// Only the layout is made here. The callbacks capture this and read m_dane and m_u when the report
// runs, so the pointers have to be set by Przygotuj first.
TfrmQRepKartBezp::TfrmQRepKartBezp() {
    druk::ustawRaport(qrKartBezp, report::Orientation::Portrait);
    utworzPasma();
}

void TfrmQRepKartBezp::utworzPasma() {
    report::Report& r = qrKartBezp;

    // Page header: session, title of the current part, print date, registry number, workstation.
    bHeader = r.addBand(report::BandType::PageHeader, u"bHeader"_s, 62);
    etykieta(bHeader, u"lNazwaSesji"_s, 0, 0, 70, u"Nazwa sesji:"_s);
    lSesja = etykieta(bHeader, u"lSesja"_s, 72, 0, 380);
    qrlDataWydr = etykieta(bHeader, u"qrlDataWydr"_s, kSzerPion - 220, 0, 220);
    qrlDataWydr->setAlignment(Qt::AlignRight);
    lHeader = pogrubiona(bHeader, u"lHeader"_s, 0, 18, kSzerPion, {}, 18);
    lHeader->setFontSize(11);
    lHeader->setAlignment(Qt::AlignHCenter);
    etykieta(bHeader, u"lNrRejestru"_s, 0, 40, 70, u"Nr Rejestru"_s);
    lNrRej = pogrubiona(bHeader, u"lNrRej"_s, 72, 40, 150, {});
    lKodStanow = etykieta(bHeader, u"lKodStanow"_s, 230, 40, kSzerPion - 230);
    lKodStanow->setAlignment(Qt::AlignRight);
    bHeader->addShape(u"shHeader"_s, Shape::Kind::HorLine, 0, 58, kSzerPion, 2);

    utworzCzescI();
    utworzCzescII();
    utworzCzescIII();
    utworzCzescIV();

    // Page footer.
    QRBand2 = r.addBand(report::BandType::PageFooter, u"QRBand2"_s, 50);
    QRBand2->addShape(u"shStopka"_s, Shape::Kind::HorLine, 0, 0, kSzerPion, 2);
    qrStopka = etykieta(QRBand2, u"qrStopka"_s, 0, 4, kSzerPion);
    qrStopka->setAlignment(Qt::AlignHCenter);
    qrlStopkaOg = etykieta(QRBand2, u"qrlStopkaOg"_s, 0, 18, kSzerPion);
    qrlStr = etykieta(QRBand2, u"qrlStr"_s, 308, 32, 100);
    // The number is written afresh each time the footer is printed and is blank when page
    // numbering is switched off in the options.
    QRBand2->onBeforePrint = [this](Band&, bool&) {
        qrlStr->setCaption(core::Opcje().NumStr ? QString::number(qrKartBezp.pageNumber()) : QString());
    };

    // The main record of the report is delivered exactly once per run: m_daneDane blocks a second
    // one until przedWydrukiem clears it. The flag is set before the element is read, and the
    // captions of both the register band and the page header's workstation code are filled here
    // from that single read.
    r.setNeedData([this] {
        if (m_daneDane) return false;
        m_daneDane = true;
        const DaneElementu e = CzytajElement(m_u->IdElementu);
        lKod->setCaption(e.Kod);
        lNrRejStan->setCaption(m_u->NumerRej);
        lDataZal->setCaption(core::DateToStr(e.DataUtw));
        lRegon->setCaption(e.Regon);
        lKodStanow->setCaption(u"[ "_s + e.Kod + u" ] "_s + e.SkrotNazwa);
        lNazwa->setCaption(e.SkrotNazwa);
        mLokalizacja->setText(m_u->Lokalizacja);
        mOpis->setText(zCrLf(m_u->Opis));
        return true;
    });
    r.onBeforePrint = [this](report::Report&) { przedWydrukiem(); };
    framework::CaleTeksty(bHeader, {lNrRej, lKodStanow});
}

void TfrmQRepKartBezp::utworzCzescI() {
    report::Report& r = qrKartBezp;
    bStan = r.addBand(report::BandType::Detail, u"bStan"_s, 200);
    ramka(bStan, u"shPieczec"_s, 0, 0, 230, 110);
    etykieta(bStan, u"lPieczec"_s, 4, 92, 222, u"Pieczęć zakładu pracy"_s)->setAlignment(Qt::AlignHCenter);
    wiersze(
        bStan, u"lTytulRej"_s, 236, 20, 258,
        {u"I. Rejestr wyników badań i pomiarów "_s, u"czynników występujących"_s, u"na stanowisku pracy"_s},
        true, Qt::AlignHCenter, 16);
    ramka(bStan, u"shRejestr"_s, 500, 0, kSzerPion - 500, 110);
    etykieta(bStan, u"lNrRejestruStan"_s, 504, 6, 200, u"Nr Rejestru"_s);
    lNrRejStan = pogrubiona(bStan, u"lNrRejStan"_s, 504, 22, 200, {});
    etykieta(bStan, u"lDataZalozenia"_s, 504, 50, 200, u"Data założenia rejestru"_s);
    lDataZal = pogrubiona(bStan, u"lDataZal"_s, 504, 66, 200, {});
    ramka(bStan, u"shNazwa"_s, 0, 116, 360, 44);
    lNazwa = pogrubiona(bStan, u"lNazwa"_s, 4, 120, 352, {});
    lNazwa->setAlignment(Qt::AlignHCenter);
    etykieta(bStan, u"lNazwaOpis"_s, 4, 142, 352, u"(nazwa lub symbol stanowiska pracy)"_s)
        ->setAlignment(Qt::AlignHCenter);
    ramka(bStan, u"shRegon"_s, 366, 116, kSzerPion - 366, 44);
    etykieta(bStan, u"lNrRegon"_s, 370, 120, 300, u"Nr statystyczny REGON"_s);
    lRegon = pogrubiona(bStan, u"lRegon"_s, 370, 138, 300, {});
    etykieta(bStan, u"lLokalizacja"_s, 0, 168, 175, u"Lokalizacja stanowiska pracy"_s);
    mLokalizacja = memo(bStan, u"mLokalizacja"_s, 180, 168, kSzerPion - 180);
    etykieta(bStan, u"lKodStanowiska"_s, 0, 184, 175, u"Kod stanowiska"_s);
    lKod = pogrubiona(bStan, u"lKod"_s, 180, 184, 300, {});

    framework::CaleTeksty(bStan, {lNrRejStan, lNazwa, lRegon, mLokalizacja, lKod});

    bCharStan = r.addChild(u"bCharStan"_s, bStan, 22);
    etykieta(bCharStan, u"lCharStan"_s, 0, 4, 175, u"Charakterystyka stanowiska"_s);
    mOpis = memo(bCharStan, u"mOpis"_s, 180, 4, kSzerPion - 180);
    mOpis->setAutoStretch(true);
    bCharStan->onBeforePrint = [this](Band&, bool& print) { print = bStan->lastPrinted(); };

    // The factor list by group.
    bKod = r.addSubDetail(u"bKod"_s, 18);
    bKod->setNeedData([this] { return nastepnyWierszKodow(); });
    bKodHead = r.addSubDetailHeader(u"bKodHead"_s, bKod, 44);
    pogrubiona(bKodHead, u"lWykaz"_s, 0, 6, kSzerPion,
               u"Wykaz czynników występujących na stanowisku pracy"_s);
    const QStringList grupy{u"Grupa"_s,    u"Chemiczne"_s,   u"Pyły"_s,
                            u"Fizyczne"_s, u"Biologiczne"_s, u"Uciążliwe"_s};
    // Column 0 is the narrow row heading and the five groups follow it, so group i starts at 70 +
    // (i - 1) * 129.6; the second one, for example, starts at 199.6. Heading and row frames come
    // from the same x and w, which keeps the table lines continuous.
    for (int i = 0; i < 6; ++i) {
        const double x = i == 0 ? 0 : kKodW + (i - 1) * kGrupaW, w = i == 0 ? kKodW : kGrupaW;
        ramka(bKodHead, u"shGrupa"_s + QString::number(i), x, 24, w, 20);
        pogrubiona(bKodHead, u"lGrupa"_s + QString::number(i), x + 2, 27, w - 4, grupy[i])
            ->setAlignment(Qt::AlignHCenter);
        m_ramkiKodow.push_back(ramka(bKod, u"shKod"_s + QString::number(i), x, 0, w, 18));
    }
    etykieta(bKod, u"lKodNaglowek"_s, 2, 2, kKodW - 4, u"Kod"_s)->setAlignment(Qt::AlignHCenter);
    for (int i = 0; i < 5; ++i) {
        // The heading list has the row title at index 0, hence i + 1. The order of lKody is
        // therefore that of the headings, and nastepnyWierszKodow has to supply the codes in the
        // same order.
        lKody[i] = etykieta(bKod, u"lKod"_s + grupy[i + 1], kKodW + i * kGrupaW + 2, 2, kGrupaW - 4);
        lKody[i]->setAlignment(Qt::AlignHCenter);
    }
    framework::CaleTeksty(bKod, {lKody[0], lKody[1], lKody[2], lKody[3], lKody[4]});
    bKodFoot = r.addSubDetailFooter(u"bKodFoot"_s, bKod, 10);

    // The employment table.
    Zatrudnienie = std::make_unique<PasmoZatrudnienia>(r, kZatrLabelW, kZatrKolW, 22);
    Zatrudnienie->bZatr->setNeedData([this] { return nastepnyWierszZatrudnienia(); });
    etykieta(Zatrudnienie->bZatrHead, u"lZatrudnienie"_s, 0, 4, kSzerPion, u"Zatrudnienie"_s)->setBold(true);
}

void TfrmQRepKartBezp::utworzCzescII() {
    report::Report& r = qrKartBezp;
    bKart = r.addSubDetail(u"bKart"_s, 22);
    bKart->setNeedData([this] { return nastepnyWierszKarty(); });
    // The frames are 23 high on a band of 22, so the bottom line of one row falls on the top line
    // of the next. nastepnyWierszKarty keeps this one-pixel overlap when it resizes a row.
    for (int i = 0; i < 5; ++i)
        m_ramkiKarty.push_back(ramka(bKart, u"shKart"_s + QString::number(i), kKartX[i], 0, kKartW[i], 23));
    lNr = etykieta(bKart, u"lNr"_s, 2, 4, kKartW[0] - 4);
    lNr->setAlignment(Qt::AlignHCenter);
    mTytul = memo(bKart, u"mTytul"_s, kKartX[1] + 3, 4, kKartW[1] - 6);
    mTytul->setFont(report::reportFont(u"Arial"_s, 8, true));
    for (int i = 0; i < 3; ++i)
        mKol[i] = memo(bKart, u"mKol"_s + QString::number(i + 1), kKartX[i + 2] + 3, 4, kKartW[i + 2] - 6);
    // The row number moves on only after the row was really printed, not when its data is
    // supplied. After the last row it returns to 1, which tells nastepnyWierszKarty to ask for the
    // next set of columns; with eight rows the sequence is 1 to 8 and then 1 again.
    bKart->onAfterPrint = [this](Band&, bool printed) {
        if (!printed) return;
        if (++m_wierszKarty > int(m_dane->KartPom.size())) m_wierszKarty = 1;
    };

    bKartFoot = r.addSubDetailFooter(u"bKartFoot"_s, bKart, 25);
    auto uwaga = [this](const QString& nazwa, double x, double y, double w, const QString& t,
                        bool bold = false) {
        Label* l = etykieta(bKartFoot, nazwa, x, y, w, t, 11);
        l->setFontSize(7);
        l->setBold(bold);
        return l;
    };
    uwaga(
        u"lGwiazdka1"_s, 0, 2, kSzerPion,
        u"*) Ryzyko jest akceptowalne, gdy zatwierdzona ocena ryzyka jest na poziomie małym lub średnim."_s);
    qrlCNP = uwaga(u"qrlCNP"_s, 0, 13, kSzerPion,
                   u"**) Ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej niepewności pomiaru"_s);
    // The legend of the five-step method: a bold lead and its explanation per item.
    struct Pozycja {
        QString Lead, Tekst;
    };
    const QList<Pozycja> grupa1{
        {u"Mało prawdopodobne następstwa zagrożeń,"_s,
         u" to takie, które nie powinny wystąpić podczas całego okresu aktywności zawodowej pracownika."_s},
        {u"Prawdopodobne następstwa zagrożeń,"_s,
         u"to takie, które mogą wystąpić nie częściej niż kilkakrotnie podczas okresu aktywności zawodowej "
         u"pracownika. "_s},
        {u"Wysoce prawdopodobne następstwa zagrożeń, "_s,
         u" to takie, które mogą wystąpić wielokrotnie podczas okresu aktywności zawodowej pracownika. "_s}};
    const QList<Pozycja> grupa2{
        {u"Ciężkość następstw jest mała,"_s,
         u" jeżeli powstające w wyniku zagrożeń urazy i choroby nie powodują długotrwałych dolegliwości i "
         u"absencji w pracy (np. bóle głowy, niewielkie stłuczenia i zranienia, podrażnienia oczu itp.)"_s},
        {u"Ciężkość następstw jest średnia,"_s,
         u" jeżeli powstające w wyniku zagrożeń urazy i choroby powodują niewielkie, ale długotrwałe lub "
         u"nawracające okresowo dolegliwości i są związane z krótkimi okresami absencji (np. zranienia, "
         u"alergie skórne, nieskomplikowane złamania itp.)"_s},
        {u"Ciężkość następstw jest duża,"_s,
         u" jeżeli powstające w wyniku zagrożeń urazy i choroby powodują ciężkie i stałe dolegliwości i/lub "
         u"śmierć (np. oparzenia III stopnia, amputacje, zawodowe uszkodzenie słuchu itp.)"_s}};
    // The legend starts at 26, just below the two notes at 2 and 13 with their height of 11. The
    // counter n is shared by group numbers and items, so the names stay unique: qr5KNr1, items 2
    // to 4, qr5KNr5, items 6 to 8.
    double y = 26;
    int n = 0;
    for (const auto& [numer, grupa] : {std::pair{u"1)"_s, grupa1}, std::pair{u"2)"_s, grupa2}}) {
        uwaga(u"qr5KNr"_s + QString::number(++n), 0, y, 16, numer);
        for (const Pozycja& p : grupa) {
            const QString k = QString::number(++n);
            Label* lead = uwaga(u"qr5KLead"_s + k, 16, y, 10, p.Lead, true);
            // The lead is measured in its own bold font, and the explanation starts right where it
            // ends. The explanation wraps inside the remaining width, so its further lines are
            // indented under its own first line and not under the lead.
            const double w = report::textWidthPx(p.Lead, lead->font()) + 2;
            lead->setWidth(w);
            Label* tekst = uwaga(u"qr5KTekst"_s + k, 16 + w, y, kSzerPion - 16 - w, p.Tekst);
            tekst->setWordWrap(true);
            // Each wrapped line takes 10 pixels and each item one more, so an explanation of two
            // lines moves the next item down by 21.
            const int l = report::lineCount(p.Tekst, tekst->font(), tekst->width());
            tekst->setHeight(l * 10.0 + 1);
            y += l * 10.0 + 1;
        }
    }
    // Visibility is decided when the footer prints, from the flags as they stand at that moment;
    // przedWydrukiem clears them at the start of the run. The legend controls are found by the
    // "qr5K" in their names, so a legend control named otherwise would stay visible at all times.
    bKartFoot->onBeforePrint = [this](Band& b, bool&) {
        qrlCNP->setVisible(m_dane->JestCNP && core::Opcje().RyzykoCNP);
        const bool piecKrokow = m_dane->Jest5Krok;
        for (const auto& c : b.controls())
            if (c->name().contains(u"qr5K"_s)) c->setVisible(piecKrokow);
        // Both heights are fixed. 25 covers the two notes, the lower of which ends at 13 + 11 =
        // 24. With the legend, ten wrapped lines in six items need 26 + 100 + 6 = 132 and fit in
        // 133; longer wording that wraps to more lines needs a larger number here.
        b.setHeight(piecKrokow ? 133 : 25);
    };
    bKartFootChild = r.addChild(u"bKartFootChild"_s, bKartFoot, 36);
    Label* l3 = etykieta(
        bKartFootChild, u"lGwiazdka3"_s, 0, 2, kSzerPion,
        u"***) pracodawca może odstąpić od wykonywania dalszych badań i pomiarów przedmiotowego czynnika "
        u"szkodliwego aż do czasu wystąpienia zmiany w wyposażeniu technicznym, w procesie technologicznym "
        u"lub "
        u"w warunkach wykonywania pracy, które mogły mieć wpływ na zmianę poziomu emisji, poziomu narażenia "
        u"albo wystąpiły okoliczności, które uzasadniają ich ponowne wykonanie"_s,
        33);
    l3->setFontSize(7);
    l3->setWordWrap(true);
    // This keeps the third note together with the footer it belongs to: without a printed footer
    // there is no note.
    bKartFootChild->onBeforePrint = [this](Band&, bool& print) { print = bKartFoot->lastPrinted(); };
}

void TfrmQRepKartBezp::utworzCzescIII() {
    report::Report& r = qrKartBezp;
    // Medical prevention.
    bProfilaktykaMed = r.addSubDetail(u"bProfilaktykaMed"_s, 186);
    bProfilaktykaMed->setForceNewPage(true);
    bProfilaktykaMed->setNeedData([this] { return daneMedyczne(); });
    // daneOrganizacyjne reads this flag to decide on its page break, so the medical band has to
    // come before the organisational one.
    bProfilaktykaMed->onAfterPrint = [this](Band&, bool printed) { m_medWydrukowane |= printed; };
    pogrubiona(bProfilaktykaMed, u"lProfMed"_s, 0, 4, kSzerPion, u"Profilaktyka medyczna"_s);
    ramka(bProfilaktykaMed, u"shBadania"_s, 0, 22, kSzerPion, 20);
    pogrubiona(bProfilaktykaMed, u"lBadania"_s, 30, 25, 400, u"Badania lekarskie (ew. psychologiczne)"_s);
    // Pole is the address of the member that receives the new memo, which lets one loop create the
    // three rows and still leave mBadWstep, mBadOkres and mPrzeciwWsk set for daneMedyczne.
    struct WierszMed {
        QString Nr;
        QStringList Tytul;
        Memo** Pole;
        QString Nazwa;
    };
    const QList<WierszMed> med{
        {u"1"_s, {u"Wstępne (zakres)"_s}, &mBadWstep, u"mBadWstep"_s},
        {u"2"_s, {u"Okresowe (zakres i częstotliwość)"_s}, &mBadOkres, u"mBadOkres"_s},
        {u"3"_s, {u"Przeciwskazania"_s, u"do zatrudnienia"_s}, &mPrzeciwWsk, u"mPrzeciwWsk"_s}};
    // Three rows of 48 starting at 42 end at 186, exactly the height given to the band. Another
    // row would need a taller band.
    double y = 42;
    for (const WierszMed& w : med) {
        ramka(bProfilaktykaMed, u"shMedNr"_s + w.Nr, 0, y, 25, 48);
        ramka(bProfilaktykaMed, u"shMedTytul"_s + w.Nr, 25, y, 175, 48);
        ramka(bProfilaktykaMed, u"shMedTekst"_s + w.Nr, 200, y, kSzerPion - 200, 48);
        etykieta(bProfilaktykaMed, u"lMedNr"_s + w.Nr, 2, y + 4, 21, w.Nr)->setAlignment(Qt::AlignHCenter);
        for (int i = 0; i < w.Tytul.size(); ++i) {
            // A one-line title gets a height of 40 so that it can wrap within its row; a title
            // already split into two lines gets 12 per line, because the second label stands
            // directly below the first.
            Label* t = pogrubiona(bProfilaktykaMed, u"lMedTytul"_s + w.Nr + u"_"_s + QString::number(i + 1),
                                  29, y + 4 + 12.0 * i, 168, w.Tytul[i], w.Tytul.size() == 1 ? 40 : 12);
            t->setWordWrap(true);
        }
        *w.Pole = memo(bProfilaktykaMed, w.Nazwa, 204, y + 4, kSzerPion - 208, 42);
        y += 48;
    }

    // Organisational prevention.
    bProfilaktykaOrg = r.addSubDetail(u"bProfilaktykaOrg"_s, 330);
    bProfilaktykaOrg->setNeedData([this] { return daneOrganizacyjne(); });
    pogrubiona(bProfilaktykaOrg, u"lProfOrg"_s, 0, 4, kSzerPion, u"Profilaktyka organizacyjna"_s);
    // Indices 3 to 6 are the code, count, time and cost columns. The same numbers are passed to
    // pole and used for the frames below. The last column ends at 595 + 123 = 718.
    constexpr double kX[] = {0, 25, 125, 325, 415, 505, 595};
    constexpr double kW[] = {25, 100, 200, 90, 90, 90, 123};
    const QStringList glowki{u"Kod"_s, u"Liczba"_s, u"Czas"_s, u"Koszt"_s};
    for (int i = 0; i < 4; ++i) {
        ramka(bProfilaktykaOrg, u"shOrgGlowka"_s + QString::number(i), kX[i + 3], 22, kW[i + 3], 18);
        pogrubiona(bProfilaktykaOrg, u"lOrgGlowka"_s + QString::number(i), kX[i + 3] + 2, 24, kW[i + 3] - 4,
                   glowki[i])
            ->setAlignment(Qt::AlignHCenter);
    }
    struct WierszOrg {
        QStringList Tekst;
        bool Kod, Czas;
    };
    // The order of these nine lines has to match the array in daneOrganizacyjne, which fills them
    // by index. The first flag says whether the line has a code field, the second whether it has a
    // time field.
    const QList<WierszOrg> linie{
        {{u"Wstępne"_s}, false, false},
        {{u"Okresowe"_s}, false, false},
        {{u"Posiłki profilaktyczne"_s}, true, false},
        {{u"Dodatki pieniężne"_s}, true, false},
        {{u"Dodatkowe urlopy"_s}, true, true},
        {{u"Inne środki odżywcze"_s}, true, false},
        {{u"Skrócony czas pracy"_s}, true, true},
        {{u"Uprawnienia wynikające "_s, u"ze szczególnych "_s, u"waruków pracy"_s}, true, false},
        {{u"Napoje"_s}, true, false}};
    y = 40;
    double poczatek5 = 0;
    for (int i = 0; i < linie.size(); ++i) {
        const WierszOrg& w = linie[i];
        // One line of text gives a row of 18, the three-line title a row of 42. The first two rows
        // put poczatek5 at 40 + 18 + 18 = 76, and after all nine y is 226; the outer frames of
        // groups 4 and 5 are drawn from these two values.
        const double h = 6 + 12.0 * w.Tekst.size();
        const QString k = QString::number(i + 1);
        if (i == 2) poczatek5 = y;
        ramka(bProfilaktykaOrg, u"shOrgLinia"_s + k, kX[2], y, kW[2], h);
        wiersze(bProfilaktykaOrg, u"lOrgLinia"_s + k + u"_"_s, kX[2] + 3, y + 3, kW[2] - 6, w.Tekst);
        for (int c = 3; c < 7; ++c)
            ramka(bProfilaktykaOrg, u"shOrg"_s + k + u"_"_s + QString::number(c), kX[c], y, kW[c], h);
        auto pole = [&](int c, const QString& n) {
            Label* l = etykieta(bProfilaktykaOrg, n + k, kX[c] + 3, y + 3, kW[c] - 6);
            l->setAlignment(c == 6 ? Qt::AlignRight : Qt::AlignHCenter);
            return l;
        };
        // A row without a code or time field still gets a null entry, so that index i means the
        // same row in all four lists. Code that walks m_orgKod or m_orgCzas has to check for null.
        m_orgKod.push_back(w.Kod ? pole(3, u"lOrgKod"_s) : nullptr);
        m_orgLiczba.push_back(pole(4, u"lOrgLiczba"_s));
        m_orgCzas.push_back(w.Czas ? pole(5, u"lOrgCzas"_s) : nullptr);
        m_orgKoszt.push_back(pole(6, u"lOrgKoszt"_s));
        y += h;
    }
    // "4" training over its two lines, "5" the benefits over the rest.
    ramka(bProfilaktykaOrg, u"shOrgNr4"_s, kX[0], 40, kW[0], poczatek5 - 40);
    ramka(bProfilaktykaOrg, u"shOrgGr4"_s, kX[1], 40, kW[1], poczatek5 - 40);
    etykieta(bProfilaktykaOrg, u"lOrgNr4"_s, 2, 43, 21, u"4"_s)->setAlignment(Qt::AlignHCenter);
    pogrubiona(bProfilaktykaOrg, u"lOrgSzkolenie"_s, kX[1] + 3, 43, kW[1] - 6, u"Szkolenie"_s);
    ramka(bProfilaktykaOrg, u"shOrgNr5"_s, kX[0], poczatek5, kW[0], y - poczatek5);
    ramka(bProfilaktykaOrg, u"shOrgGr5"_s, kX[1], poczatek5, kW[1], y - poczatek5);
    etykieta(bProfilaktykaOrg, u"lOrgNr5"_s, 2, poczatek5 + 3, 21, u"5"_s)->setAlignment(Qt::AlignHCenter);
    wiersze(bProfilaktykaOrg, u"lOrgSwiadczenia"_s, kX[1] + 3, poczatek5 + 3, kW[1] - 6,
            {u"Przysługujące "_s, u"świadczenia "_s, u"profilaktyczne "_s, u"i rekompen- "_s, u"sujące"_s},
            true);
    ramka(bProfilaktykaOrg, u"shOrgNr6"_s, kX[0], y, kW[0], 48);
    ramka(bProfilaktykaOrg, u"shOrgGr6"_s, kX[1], y, kSzerPion - kX[1], 48);
    etykieta(bProfilaktykaOrg, u"lOrgNr6"_s, 2, y + 3, 21, u"6"_s)->setAlignment(Qt::AlignHCenter);
    pogrubiona(bProfilaktykaOrg, u"lOrgUwagi"_s, kX[1] + 3, y + 3, kW[1] - 6, u"Uwagi"_s);
    mUwagi = memo(bProfilaktykaOrg, u"mUwagi"_s, kX[2] + 3, y + 3, kSzerPion - kX[2] - 6, 42);
    // The height comes from the finished layout and replaces the provisional 330: with y at 226
    // the remarks block ends at 274 and the band becomes 276.
    bProfilaktykaOrg->setHeight(y + 50);
    // The codes wrap in their rows; the numbers keep whole, set smaller where their column is too
    // narrow (never below the card's smallest font).
    QList<report::TextControl*> Org{mUwagi};
    for (Label* x : m_orgKod)
        if (x) Org << x;
    for (const auto* l : {&m_orgLiczba, &m_orgCzas, &m_orgKoszt})
        for (Label* x : *l)
            if (x) x->setFitText(true);
    framework::CaleTeksty(bProfilaktykaOrg, Org);

    // Technical prevention, one record per recommendation.
    bProfTech = r.addSubDetail(u"bProfTech"_s, 30);
    bProfTech->setPrintIfEmpty(false);
    bProfTech->setNeedData([this] { return nastepneZalecenie(); });
    bProfTechHead = r.addSubDetailHeader(u"bProfTechHead"_s, bProfTech, 76);
    // The page break sits on the heading and not on the record band, so the recommendations start
    // on a new page but follow one another without a break between them.
    bProfTechHead->setForceNewPage(true);
    pogrubiona(bProfTechHead, u"lProfTech"_s, 0, 4, kSzerPion, u"Profilaktyka techniczna"_s);
    const QList<QStringList> naglowki{{u"Ocena "_s, u"ryzyka"_s},
                                      {u"Kod "_s, u"czynnika"_s},
                                      {u"Rodzaj i zakres"_s, u"działania"_s},
                                      {u"Obszar "_s, u"działania"_s, u"(dział, wydział)"_s},
                                      {u"Dokumenty "_s, u"związane"_s},
                                      {u"Zespół "_s, u"realizujący"_s},
                                      {u"Odbierający "_s, u"wyniki działań"_s},
                                      {u"Termin realizacji"_s},
                                      {u"Koszt"_s}};
    // x runs along the columns while the heading frames and record frames are created in pairs, so
    // both use the same edges. It is set again further down, before the text fields are placed.
    double x = 0;
    for (int i = 0; i < 9; ++i) {
        const QString k = QString::number(i + 1);
        ramka(bProfTechHead, u"shTechGlowka"_s + k, x, 22, kTechW[i], 54);
        wiersze(bProfTechHead, u"lTechGlowka"_s + k + u"_"_s, x + 2, 26, kTechW[i] - 4, naglowki[i], true,
                Qt::AlignHCenter);
        m_ramkiTech.push_back(ramka(bProfTech, u"shTech"_s + k, x, 0, kTechW[i], 30));
        x += kTechW[i];
    }
    // The cost column starts at 718 - 100 = 618 and is shared by two halves of 50, the planned
    // cost from 619 and the actual one from 669. The record fields below use the same split.
    const double xKoszt = kSzerPion - kTechW[8];
    bProfTechHead->addShape(u"shKosztLinia"_s, Shape::Kind::HorLine, xKoszt, 44, kTechW[8], 1);
    etykieta(bProfTechHead, u"lPrzewidywany"_s, xKoszt + 1, 50, kTechW[8] / 2 - 2, u"przewidywany"_s)
        ->setFontSize(6);
    etykieta(bProfTechHead, u"lRzeczywisty"_s, xKoszt + kTechW[8] / 2 + 1, 50, kTechW[8] / 2 - 2,
             u"rzeczywisty"_s)
        ->setFontSize(6);
    // The column heads wrap where a line is too long for its column.
    QList<report::TextControl*> Glowki;
    // The cast picks out the text controls and skips the frames and the line. The loop has to come
    // after the last heading is added, or that heading would be missed.
    for (const auto& c : bProfTechHead->controls())
        if (auto* t = dynamic_cast<report::TextControl*>(c.get())) Glowki << t;
    framework::CaleTeksty(bProfTechHead, Glowki);
    lOcenaTech = etykieta(bProfTech, u"lOcenaTech"_s, 2, 3, kTechW[0] - 4);
    lKodTech = etykieta(bProfTech, u"lKodTech"_s, kTechW[0] + 2, 3, kTechW[1] - 4);
    // The rating and code columns take the first 100 pixels. The five memos use widths 2 to 6,
    // which leaves x at 558, the start of the date column.
    x = kTechW[0] + kTechW[1];
    const QStringList nazwyTech{u"mRodzDzial"_s, u"mObszarDzial"_s, u"mDokumZwiaz"_s, u"mZesRealiz"_s,
                                u"mOdbierajacy"_s};
    for (int i = 0; i < 5; ++i) {
        mTech[i] = memo(bProfTech, nazwyTech[i], x + 2, 3, kTechW[i + 2] - 4);
        x += kTechW[i + 2];
    }
    // The date whole in its column (it may not break).
    lTerminTech = etykieta(bProfTech, u"lTerminTech"_s, x + 1, 3, kTechW[7] - 2);
    lKosztPrzew = etykieta(bProfTech, u"lKosztPrzew"_s, xKoszt + 1, 3, kTechW[8] / 2 - 2);
    lKosztRzecz = etykieta(bProfTech, u"lKosztRzecz"_s, xKoszt + kTechW[8] / 2 + 1, 3, kTechW[8] / 2 - 2);
    for (Label* l : {lKosztPrzew, lKosztRzecz})
        l->setAlignment(Qt::AlignRight);
    for (Label* l : {lKosztPrzew, lKosztRzecz})
        l->setFitText(true);
    framework::CaleTeksty(bProfTech, {lOcenaTech, lKodTech, mTech[0], mTech[1], mTech[2], mTech[3], mTech[4],
                                      lTerminTech});
}

void TfrmQRepKartBezp::utworzCzescIV() {
    report::Report& r = qrKartBezp;
    bPracow = r.addSubDetail(u"bPracow"_s, 36);
    bPracow->setNeedData([this] { return nastepnyPracownik(); });
    bPracowHead = r.addSubDetailHeader(u"bPracowHead"_s, bPracow, 30);
    bPracowHead->setForceNewPage(true);
    // The clause has no text or final height yet; przedWydrukiem sets both, together with the
    // height of this heading.
    mKlauzula = memo(bPracowHead, u"mKlauzula"_s, 0, 6, kSzerPion);
    lPodpisNr = etykieta(bPracow, u"lPodpisNr"_s, 0, 10, 30);
    lPodpisNr->setAlignment(Qt::AlignRight);
    lPodpisOsoba = etykieta(bPracow, u"lPodpisOsoba"_s, 36, 10, 330);
    etykieta(bPracow, u"lKropki"_s, 420, 10, 260, u"....................................."_s);
    Label* podpis = etykieta(bPracow, u"lPodpis"_s, 420, 22, 200, u"(podpis)"_s);
    podpis->setFontSize(6);
    podpis->setAlignment(Qt::AlignHCenter);
    framework::CaleTeksty(bPracow, {lPodpisOsoba});
}

// Puts the object back to its starting state, so the same report can be run again. The row
// counters for codes, employment and the measurement sheet start at 1 because they are used as row
// numbers, while those for recommendations and employees start at 0 because they index lists.
void TfrmQRepKartBezp::przedWydrukiem() {
    const core::ProgramOptions& o = core::Opcje();
    qrlDataWydr->setCaption(u"Wydrukowano : "_s + core::DateToStr(m_u->DataWydruku));
    m_wierszKodow = m_wierszZatr = m_wierszKarty = 1;
    m_zalecenie = m_pracownik = 0;
    m_daneDane = m_medDane = m_orgDane = m_medWydrukowane = false;
    qrKartBezp.setTitle(u"Raport - Karta bezpieczeństwa i ochrony zdrowia na stanowisku pracy"_s);
    lNrRej->setCaption(m_u->NumerRej);
    lSesja->setCaption(m_u->NazwaSesji);
    m_dane->ZerujLicznikPom();
    lKodStanow->setVisible(m_u->Stanow);
    // The title ends up as that of the first part printed.
    bPracow->setEnabled(m_u->CzIV);
    // The captions are assigned from part IV back to part I, and each later assignment overwrites
    // the earlier one. With parts II and IV chosen, the title of IV is set first and then replaced
    // by that of II.
    if (m_u->CzIV) lHeader->setCaption(TytulCzesci(4, m_u->NumRzym));
    for (Band* b : {bProfilaktykaMed, bProfilaktykaOrg, bProfTech})
        b->setEnabled(m_u->CzIII);
    if (m_u->CzIII) lHeader->setCaption(TytulCzesci(3, m_u->NumRzym));
    bKart->setEnabled(m_u->CzII);
    if (m_u->CzII) lHeader->setCaption(TytulCzesci(2, m_u->NumRzym));
    for (Band* b : {bStan, bKod, Zatrudnienie->bZatr})
        b->setEnabled(m_u->CzI);
    if (m_u->CzI) {
        lHeader->setCaption(TytulCzesci(1, m_u->NumRzym));
        lKodStanow->setVisible(false);
    }
    // The flags belong to the card data and would otherwise keep their values from an earlier run;
    // the footer of part II depends on them.
    m_dane->JestCNP = false;
    m_dane->Jest5Krok = false;
    qrlStopkaOg->setCaption(o.StopkaOg);
    framework::UstawNumerStrony(*qrlStr, 358, 671);
    qrStopka->setCaption(m_u->Stopka);
    mKlauzula->setText(m_dane->KlauzulaPodpisow);
    // The clause takes 14 pixels per wrapped line, and the heading adds 6 above and 6 below it.
    // Three lines give a memo of 42 and a band of 54.
    mKlauzula->setHeight(report::lineCount(m_dane->KlauzulaPodpisow, mKlauzula->font(), mKlauzula->width()) *
                         14.0);
    bPracowHead->setHeight(mKlauzula->height() + 12);
}

void TfrmQRepKartBezp::naglowekCzesci(int Czesc) {
    lHeader->setCaption(TytulCzesci(Czesc, m_u->NumRzym));
    lKodStanow->setVisible(m_u->Stanow);
}

bool TfrmQRepKartBezp::nastepnyWierszKodow() {
    // The total is read from row 1, and the bound is exclusive while the numbering starts at 1: an
    // IleWierszy of 4 delivers rows 1, 2 and 3.
    if (m_wierszKodow >= m_dane->DajWierszCzynnikow(1).IleWierszy) return false;
    const rCzynNaStan w = m_dane->DajWierszCzynnikow(m_wierszKodow++);
    // The pointers refer to fields of the local copy w, so they are good only within this call.
    // Their order is that of the columns: chemical, dust, physical, biological, arduous.
    const QString* kody[] = {&w.KodChem, &w.KodPyl, &w.KodFiz, &w.KodBiol, &w.KodUciaz};
    for (int i = 0; i < 5; ++i)
        lKody[i]->setCaption(*kody[i]);
    return true;
}

bool TfrmQRepKartBezp::nastepnyWierszZatrudnienia() {
    // The table has seven fixed rows. n is both the row number and, less one, the index into the
    // labels and into the values of each year, so the two arrays have to keep the same order.
    const int n = m_wierszZatr++;
    if (n > 7) return false;
    static const QString etykiety[] = {
        u"Rok"_s,
        u"Pracujących ogółem na stanowisku pracy"_s,
        u"kobiet"_s,
        u"młodocianych"_s,
        u"pracujących na nocnej zmianie"_s,
        u"Liczba pracujących w warunkach przekroczenia wartości dopuszczalnych"_s,
        u"Liczba pracujących w warunkach uciążliwych"_s};
    PasmoZatrudnienia::Linia l;
    l.Etykieta = etykiety[n - 1];
    // Rows 3 to 5 break down the total in row 2, and the middle one of them also gets the WTym
    // mark. Row 6 is the only one marked as double. These numbers have to be moved if a row is
    // inserted.
    l.Podlinia = n >= 3 && n <= 5;
    l.WTym = n == 4;
    l.Podwojna = n == 6;
    for (int c = 0; c < 4; ++c) {
        const rZatrudnienie z = m_dane->DajZatrudnienie(c + 1);
        const int wartosci[] = {z.Rok, z.Ogolem, z.Kobiety, z.Mlodociani, z.Nocni, z.Zagrozeni, z.Uciazliwi};
        // A year of 0 marks an unused column: its cells below the heading row stay blank instead
        // of showing zeros. The year itself is formatted differently from the counts.
        l.Wartosci[size_t(c)] = n == 1       ? core::FormatujLiczbeCalk(z.Rok, 1)
                                : z.Rok == 0 ? QString()
                                             : liczba(wartosci[n - 1]);
    }
    Zatrudnienie->Ustaw(l);
    return true;
}

bool TfrmQRepKartBezp::nastepnyWierszKarty() {
    naglowekCzesci(2);
    // New columns are requested only at row 1, and the band ends when there are none left. The
    // short-circuit matters: on the other rows the call would move on to other columns in the
    // middle of a sheet.
    if (m_wierszKarty == 1 && !m_dane->NastepneKolumnyKB()) return false;
    // Each new set of columns starts its own page, and the rest of its rows follow without a
    // break.
    bKart->setForceNewPage(m_wierszKarty == 1);
    const rKartPom w = m_dane->DajWierszKarty(m_wierszKarty);
    lNr->setCaption(QString::number(m_wierszKarty));
    mTytul->setText(w.Tytul);
    const QString kol[] = {w.Kol1, w.Kol2, w.Kol3};
    // The measurement results are tables laid out in fixed pitch.
    const QFont font = m_wierszKarty == 8 ? report::reportFont(u"Courier New"_s, 8, true)
                                          : report::reportFont(u"Arial"_s, 8);
    int n = 1;
    for (int i = 0; i < 3; ++i) {
        mKol[i]->setFont(font);
        mKol[i]->setText(kol[i]);
        n = std::max(n, linie(mKol[i]));
    }
    const int t = linie(mTytul);
    // Font heights in the Delphi convention are negative, so subtracting one adds it. At -11 a
    // line takes 14 pixels, and three lines give 3 * 14 + 8 = 50. The title is measured separately
    // because its font may differ from that of the columns, and the taller of the two decides.
    const double h = std::max((3 - report::delphiFontHeight(font)) * n,
                              (3 - report::delphiFontHeight(mTytul->font())) * t) +
                     8.0;
    bKart->setHeight(h);
    mTytul->setHeight(h - 6);
    for (Memo* m : mKol)
        m->setHeight(h - 6);
    for (Shape* s : m_ramkiKarty)
        s->setHeight(h + 1);
    return true;
}

// Offers the single medical record once per run. It is withheld when there is no prevention data
// or when all three texts are empty; m_medWydrukowane then stays false, and the organisational
// part starts the new page itself.
bool TfrmQRepKartBezp::daneMedyczne() {
    if (m_medDane) return false;
    m_medDane = true;
    naglowekCzesci(3);
    if (!m_u->Profilaktyka) return false;
    const framework::TProfMedOrg& m = m_u->Profilaktyka->MedOrg;
    mBadWstep->setText(zCrLf(m.BadWstep));
    mBadOkres->setText(zCrLf(m.BadOkres));
    mPrzeciwWsk->setText(zCrLf(m.PrzeciwWsk));
    return !(m.BadWstep.isEmpty() && m.BadOkres.isEmpty() && m.PrzeciwWsk.isEmpty());
}

bool TfrmQRepKartBezp::daneOrganizacyjne() {
    if (m_orgDane) return false;
    m_orgDane = true;
    naglowekCzesci(3);
    if (!m_u->Profilaktyka) return false;
    // The organisational part shares the page with the medical one when that was printed and opens
    // a new page when it was not.
    bProfilaktykaOrg->setForceNewPage(!m_medWydrukowane);
    const framework::TProfMedOrg& m = m_u->Profilaktyka->MedOrg;
    struct Linia {
        int IdCzynn, Ilosc, Czas;
        double Koszt;
    };
    // The two training lines have no code and no time field, so the zeros in those places are
    // fillers that are not shown.
    const Linia linie[] = {{0, m.SzkWstIlosc, 0, m.SzkWstKoszt},
                           {0, m.SzkOkrIlosc, 0, m.SzkOkrKoszt},
                           {m.PosProfIdCzynn, m.PosProfIlosc, 0, m.PosProfKoszt},
                           {m.DodIdCzynn, m.DodIlosc, 0, m.DodKoszt},
                           {m.DodUrlIdCzynn, m.DodUrlIlosc, m.DodUrlCzas, m.DodUrlKoszt},
                           {m.InneSrIdCzynn, m.InneSrIlosc, 0, m.InneSrKoszt},
                           {m.SkrCzasIdCzynn, m.SkrCzasIlosc, m.SkrCzasCzas, m.SkrCzasKoszt},
                           {m.UprawIdCzynn, m.UprawIlosc, 0, m.UprawKoszt},
                           {m.NapojeIdCzynn, m.NapojeIlosc, 0, m.NapojeKoszt}};
    bool jestLiczba = false;
    for (size_t i = 0; i < std::size(linie); ++i) {
        const Linia& l = linie[i];
        // Only the counts decide whether the record has content; a cost or a time with a count of
        // 0 does not make it print by itself.
        jestLiczba = jestLiczba || l.Ilosc != 0;
        if (m_orgKod[i]) m_orgKod[i]->setCaption(kodCzynnika(l.IdCzynn));
        m_orgLiczba[i]->setCaption(QString::number(l.Ilosc));
        if (m_orgCzas[i]) m_orgCzas[i]->setCaption(QString::number(l.Czas));
        m_orgKoszt[i]->setCaption(core::FormatujDwaMiejsca(l.Koszt));
    }
    mUwagi->setText(zCrLf(m.Uwagi));
    // A record without any count still prints when it carries a remark, so the remark is not lost.
    return jestLiczba || !m.Uwagi.trimmed().isEmpty();
}

// Tells whether a printable recommendation remains from index Od on, without moving the position.
// It also covers missing prevention data, which is why nastepneZalecenie can use the Profilaktyka
// pointer after this check. A recommendation with no measurement counts as rating 0 and is passed
// over.
bool TfrmQRepKartBezp::jestZalecenieTech(int Od) const {
    if (!m_u->Profilaktyka) return false;
    const auto& z = m_u->Profilaktyka->Zalecenia;
    for (int i = Od; i < z.size(); ++i) {
        const int ocena = z[i].Pomiar ? z[i].Pomiar->OcenaKonc : 0;
        if (z[i].TermRealiz != 0 && (ocena == 10 || ocena == 20 || ocena == 30 || ocena == 40)) return true;
    }
    return false;
}

bool TfrmQRepKartBezp::nastepneZalecenie() {
    naglowekCzesci(3);
    if (!jestZalecenieTech(m_zalecenie)) return false;
    const auto& lista = m_u->Profilaktyka->Zalecenia;
    for (; m_zalecenie < lista.size(); ++m_zalecenie) {
        const framework::TZalecProfTech& z = lista[m_zalecenie];
        const int ocena = z.Pomiar ? z.Pomiar->OcenaKonc : 0;
        // Records without a deadline or without one of the four ratings are stepped over and do
        // not print. The condition has to stay the same as in jestZalecenieTech, which has already
        // promised that a matching record exists.
        if (z.TermRealiz == 0 || !(ocena == 10 || ocena == 20 || ocena == 30 || ocena == 40)) continue;
        lOcenaTech->setCaption(OcenaZalecenia(ocena));
        lKodTech->setCaption(z.DajKodCzynn());
        const QString teksty[] = {z.RodzDzial, z.ObszarDzial, z.DokumZwiaz, z.ZesRealiz, z.Odbierajacy};
        int n = 1;
        for (int i = 0; i < 5; ++i) {
            mTech[i]->setText(zCrLf(teksty[i]));
            n = std::max(n, linie(mTech[i]));
        }
        lTerminTech->setCaption(core::DateToStr(core::toQDate(z.TermRealiz)));
        lKosztPrzew->setCaption(core::FormatujDwaMiejsca(z.KosztPrzew));
        lKosztRzecz->setCaption(core::FormatujDwaMiejsca(z.KosztRzecz));
        // The tallest of the five memos sets the row height: two lines give 2 * 13 + 6 = 32, with
        // memos of 28. The frames are set to the full height so that the column lines reach the
        // next row.
        const double h = n * 13.0 + 6;
        bProfTech->setHeight(h);
        for (Memo* m : mTech)
            m->setHeight(h - 4);
        for (Shape* s : m_ramkiTech)
            s->setHeight(h);
        // The loop's own increment is skipped by the return, so the position is moved here;
        // otherwise the same recommendation would be delivered again.
        ++m_zalecenie;
        return true;
    }
    return false;
}

bool TfrmQRepKartBezp::nastepnyPracownik() {
    naglowekCzesci(4);
    if (m_pracownik >= m_dane->ListaPodpisow.size()) return false;
    const framework::TZatrOsob& o = m_dane->ListaPodpisow[m_pracownik++];
    // The counter was already raised when the person was fetched, so it now equals the number
    // counted from 1: the entry at index 0 prints as "1.".
    lPodpisNr->setCaption(QString::number(m_pracownik) + u"."_s);
    lPodpisOsoba->setCaption(o.Nazwisko + u" "_s + o.Imie);
    return true;
}

// An id that Przygotuj did not look up, including 0 for "no factor", gives an empty code.
QString TfrmQRepKartBezp::kodCzynnika(int IdCzynn) const {
    return m_kody.value(IdCzynn);
}

// Only the addresses of Dane and U are kept, so both have to live until the report has been
// prepared. Dane is not const because the run changes it: its column counter is reset and its
// flags are cleared.
const std::vector<report::Page>& TfrmQRepKartBezp::Przygotuj(TDaneKarty& Dane, const UstawieniaKartyBezp& U) {
    m_dane = &Dane;
    m_u = &U;
    core::UstawMarginesy(qrKartBezp);
    // The codes of the factors the medical and organisational record names.
    m_kody.clear();
    if (U.Profilaktyka) {
        const framework::TProfMedOrg& m = U.Profilaktyka->MedOrg;
        db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        db::Query q(tr, u"SELECT Kod FROM DCzynn WHERE ID = :Id"_s);
        for (int id : {m.PosProfIdCzynn, m.DodIdCzynn, m.DodUrlIdCzynn, m.InneSrIdCzynn, m.SkrCzasIdCzynn,
                       m.UprawIdCzynn, m.NapojeIdCzynn}) {
            // An id of 0 means that no factor was chosen, and a factor named in several entries is
            // queried once. An id without a row in DCzynn is stored with an empty code, so it too
            // is not asked for again.
            if (id == 0 || m_kody.contains(id)) continue;
            q.bind(u"Id"_s, id).exec();
            m_kody.insert(id, q.next() ? q.value(0).toString() : QString());
        }
        // The lookup is finished and its transaction closed before the pages are prepared; the
        // callbacks then take the codes from m_kody.
        tr.commit();
    }
    return qrKartBezp.prepare();
}

} // namespace kelm::cards
