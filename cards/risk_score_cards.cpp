/*
 * Lays out and fills two Risk Score printouts: a landscape card with hazard rows before and after
 * the protective measures plus the employees' acknowledgement, and a portrait general sheet with
 * the workstation, its harmful factors and the assessment team. The constructors build the bands
 * once; nothing is filled in until Przygotuj stores pointers to the caller's data and runs the
 * report. During that run the need-data callbacks deliver one main record and then the sub-detail
 * rows, moving counters kept in the form. A before-print callback resets those counters, because
 * numbered pages make the report run twice, first to count pages and then for the result.
 */
#include "cards/risk_score_cards.h"

#include "cards/card_data.h"
#include "cards/card_element.h"
#include "cards/report_parts.h"
#include "cards/risk_card.h"
#include "core/data_mod.h"
#include "core/delphi.h"
#include "core/options.h"
#include "framework/card_printout.h"
#include "framework/printout_layout.h"
#include "platform/report/fit.h"

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

using namespace druk;
using report::Band;
using report::Label;
using report::Memo;
using report::Shape;

// At 96 pixels per inch, 297 mm less two 10 mm margins is 277 mm, or about 1047 pixels; the
// portrait 190 mm gives 718 the same way. Column positions and centred titles are worked out from
// these widths, so other margins or paper call for other values.
constexpr double kSzerPoz = 1047; // the printable width of A4 landscape with 10 mm margins
constexpr double kSzerInf = 718;  // and of A4 portrait

// "Strona n / m" when pages are numbered.
void numerStrony(Label* l, const report::Report& r, int liczba) {
    // The total is the count found by the first pass. During that pass it is still 0, so a footer
    // reads "Strona 1 / 0", but those pages are thrown away. With numbering off the caption is
    // left as it was.
    if (core::Opcje().NumStr)
        l->setCaption(u"Strona "_s + QString::number(r.pageNumber()) + u" / "_s + QString::number(liczba));
}

} // namespace

// Without an argument the card takes the layout that has no effects column among the results,
// which makes 10 columns.
TfrmQrpKartRyzRiskScore::TfrmQrpKartRyzRiskScore() : TfrmQrpKartRyzRiskScore(false) {}

// The flag has to be set before the bands are built: it decides the title, the column widths and
// whether there are 10 or 11 columns. It is read again for each row, so changing it later would
// put the texts out of step with the cells.
TfrmQrpKartRyzRiskScore::TfrmQrpKartRyzRiskScore(bool Skutki) : m_skutki(Skutki) {
    ustawRaport(qrKartRyzRiskScore, report::Orientation::Landscape);
    utworzPasma();
}

TfrmQrpKartRyzRiskScore::~TfrmQrpKartRyzRiskScore() = default;

// Runs once, from the constructor, when m_dane and m_u are still null. Whatever depends on the
// data or the settings is therefore put into callbacks, which read those pointers at print time.
void TfrmQrpKartRyzRiskScore::utworzPasma() {
    report::Report& r = qrKartRyzRiskScore;

    // Firm block, on the first page only.
    QRBLogo = r.addBand(report::BandType::PageHeader, u"QRBLogo"_s, 104);
    qrLogo = QRBLogo->addImage(u"qrLogo"_s, 3, 0, 200, 100);
    qrSkrotNazwa = etykieta(QRBLogo, u"qrSkrotNazwa"_s, 215, 0, 600, {}, 18);
    qrSkrotNazwa->setFontSize(12);
    qrSkrotNazwa->setBold(true);
    qrAdres = etykieta(QRBLogo, u"qrAdres"_s, 215, 22, 600);
    qrTel = etykieta(QRBLogo, u"qrTel"_s, 215, 40, 250, {}, 30);
    qrNip = etykieta(QRBLogo, u"qrNip"_s, 470, 40, 300, {}, 30);
    for (Label* l : {qrTel, qrNip})
        l->setFont(report::reportFont(u"Arial"_s, 6, false, true));
    // Once printed, the band stops being a page header, so later pages do not repeat it. The
    // change outlasts the run, which is why przedWydrukiem turns the band back into a page header
    // before the next one.
    QRBLogo->onAfterPrint = [](Band& b, bool printed) {
        if (printed) b.setType(report::BandType::Title);
    };

    bHeader = r.addBand(report::BandType::Title, u"bHeader"_s, 48);
    lTytul = etykieta(bHeader, u"lTytul"_s, 0, 2, kSzerPoz,
                      m_skutki ? u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY "_s
                               : u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY - Informacja o ryzyku"_s,
                      20);
    lStanowisko = etykieta(bHeader, u"lStanowisko"_s, 0, 24, kSzerPoz, {}, 20);
    for (Label* l : {lTytul, lStanowisko}) {
        l->setFontSize(12);
        l->setBold(true);
        l->setAlignment(Qt::AlignHCenter);
    }

    // The columns: the factor, the predicted state, the measures and the state after them.
    struct Kolumna {
        QString Glowka;
        double Szer;
    };
    const QString prawd =
        m_skutki ? u"Prawdopodob. wystąpienia/ Wartość"_s : u"Prawdopodobieństwo wystąpienia/ Wartość"_s;
    // The order here is the order of the cells, and nastepnyWiersz lists its texts in the same
    // order. A column added, moved or dropped here needs the same change there.
    QList<Kolumna> kolumny{{u"Rodzaj zagrożenia"_s, 0},
                           {u"Skutki zagrożenia/ Wartość"_s, 0},
                           {prawd, 0},
                           {u"Ekspozycja na zagrożenie/ Wartość"_s, 0},
                           {u"Poziom ryzyka/ Wartość"_s, 0},
                           {u"zbiorowej"_s, 0},
                           {u"indywidualnej"_s, 0}};
    // The effects after the measures come directly after the two measure columns, at index 7, and
    // push the remaining result columns one place to the right.
    if (m_skutki) kolumny << Kolumna{u"Skutki zagrożenia/ Wartość"_s, 0};
    kolumny << Kolumna{m_skutki ? prawd : u"Prawdopodobieństwo wystąpienia /Wartość"_s, 0}
            << Kolumna{u"Ekspozycja na zagrożenie/ Wartość"_s, 0}
            << Kolumna{u"Poziom ryzyka po redukcji/ Wartość"_s, 0};
    const double szerCzynnika = m_skutki ? 140 : 150;
    const double szerSrodkow = m_skutki ? 130 : 140;
    const double szerParam = m_skutki ? 80 : 85;
    // The result columns share what the fixed ones leave. With the effects column that is (1047 -
    // 140 - 320 - 260) / 4 = 81.75 pixels, without it (1047 - 150 - 340 - 280) / 3, about 92.3, so
    // the table fills the printable width.
    const double szerPo = (kSzerPoz - szerCzynnika - 4 * szerParam - 2 * szerSrodkow) / (m_skutki ? 4 : 3);
    const int n = int(kolumny.size());
    std::vector<double> w;
    for (int i = 0; i < n; ++i)
        w.push_back(i == 0 ? szerCzynnika : i <= 4 ? szerParam : i <= 6 ? szerSrodkow : szerPo);
    // A heading's longest word prints whole in the card's font: a column too narrow for it takes
    // the width it lacks from the other columns under the same group heading, as far as their own
    // headings leave them room.
    const auto potrzebna = [&](int i) { return report::longestWordPx(kolumny[i].Glowka, r.font()) + 8; };
    // Column 0 belongs to no group and keeps its width. Within a group, whatever one column gains
    // the others lose, so the group's total width and the edges of its heading stay put.
    for (const auto& [od, doK] : {std::pair{1, 4}, std::pair{5, 6}, std::pair{7, n - 1}}) {
        for (int i = od; i <= doK; ++i) {
            double zapas = 0;
            for (int j = od; j <= doK; ++j)
                if (j != i) zapas += std::max(0.0, w[size_t(j)] - potrzebna(j));
            // The gain is capped by what the neighbours can spare. If a column lacks 10 and two
            // neighbours can spare 15 and 5, they give 7.5 and 2.5. With nothing to spare the
            // result is not positive and the loop moves on, which also keeps the division by zapas
            // away from zero.
            const double brak = std::min(potrzebna(i) - w[size_t(i)], zapas);
            if (brak <= 0) continue;
            for (int j = od; j <= doK; ++j)
                if (j != i) w[size_t(j)] -= brak * std::max(0.0, w[size_t(j)] - potrzebna(j)) / zapas;
            w[size_t(i)] += brak;
        }
    }
    // Left edges are running sums of the widths, so they can be taken only after the widening
    // above is finished.
    std::vector<double> x;
    double pozycja = 0;
    for (const double s : w) {
        x.push_back(pozycja);
        pozycja += s;
    }

    bCzynn = r.addSubDetail(u"bCzynn"_s, 20);
    bCzynn->setNeedData([this] { return nastepnyWiersz(); });
    bKodHead = r.addSubDetailHeader(u"bKodHead"_s, bCzynn, 96);
    // Draws a heading over the columns od to doK, both included, from the left edge of the first
    // to the right edge of the last.
    auto grupa = [&](const QString& nazwa, int od, int doK, const QString& tekst) {
        ramka(bKodHead, u"sh"_s + nazwa, x[size_t(od)], 0, x[size_t(doK)] + w[size_t(doK)] - x[size_t(od)],
              20);
        Label* l = etykieta(bKodHead, nazwa, x[size_t(od)] + 2, 3,
                            x[size_t(doK)] + w[size_t(doK)] - x[size_t(od)] - 4, tekst);
        l->setBold(true);
        l->setAlignment(Qt::AlignHCenter);
    };
    grupa(u"lPrzewidywane"_s, 1, 4, u"Przewidywane skutki zagrożenia"_s);
    grupa(u"lSrodki"_s, 5, 6, u"Zastosowane środki ochrony (redukcji ryzyka)"_s);
    grupa(u"lRezultaty"_s, 7, n - 1, u"Rezultaty zastosowania środków ochrony"_s);
    for (int i = 0; i < n; ++i) {
        const QString k = QString::number(i + 1);
        // The factor column has no group heading above it, so its cell starts at the top and is 78
        // high. The others start below the 20-pixel group row and are 58 high. The number row of
        // 18 then completes the band's 96.
        const double top = i == 0 ? 0 : 20;
        ramka(bKodHead, u"shGlowka"_s + k, x[size_t(i)], top, w[size_t(i)], 78 - top);
        Label* g = etykieta(bKodHead, u"lGlowka"_s + k, x[size_t(i)] + 2, top + 4, w[size_t(i)] - 4,
                            kolumny[i].Glowka, 72 - top);
        g->setWordWrap(true);
        g->setAlignment(Qt::AlignHCenter);
        ramka(bKodHead, u"shNumer"_s + k, x[size_t(i)], 78, w[size_t(i)], 18);
        etykieta(bKodHead, u"lNumer"_s + k, x[size_t(i)] + 2, 80, w[size_t(i)] - 4, k)
            ->setAlignment(Qt::AlignHCenter);
        // Frames and memos are collected in column order, because nastepnyWiersz finds them by
        // index and resizes them for each row.
        m_ramki.push_back(ramka(bCzynn, u"shKomorka"_s + k, x[size_t(i)], 0, w[size_t(i)], 21));
        Memo* m = memo(bCzynn, u"mKomorka"_s + k, x[size_t(i)] + 3, 3, w[size_t(i)] - 6);
        if (i > 0) m->setAlignment(Qt::AlignHCenter);
        Komorki.push_back(m);
    }
    Komorki.back()->setBold(true);
    lZrodlo = etykieta(bKodHead, u"lZrodlo"_s, 2, 58, w[0] - 4, u"źródło"_s);
    lZrodlo->setAlignment(Qt::AlignHCenter);
    // The setting is looked up when the heading prints, since m_u is not yet set while the bands
    // are being built.
    bKodHead->onBeforePrint = [this](Band&, bool&) { lZrodlo->setVisible(m_u->ZrodloCzynnika); };

    // Signatures.
    bKodFoot2 = r.addSubDetailFooter(u"bKodFoot2"_s, bCzynn, 60);
    etykieta(bKodFoot2, u"lDataOcenyOpis"_s, 0, 10, 70, u"Data oceny:"_s);
    lDataOceny = etykieta(bKodFoot2, u"lDataOceny"_s, 72, 10, 100);
    etykieta(bKodFoot2, u"lWykonal"_s, 200, 10, 60, u"Wykonał:"_s);
    mKartSporz = memo(bKodFoot2, u"mKartSporz"_s, 262, 10, 300, 44);
    etykieta(bKodFoot2, u"lZatwierdzil"_s, 600, 10, 80, u"Zatwierdził:"_s);
    mKartZatw = memo(bKodFoot2, u"mKartZatw"_s, 682, 10, 300, 30);
    etykieta(bKodFoot2, u"lKropki"_s, 682, 42, 300,
             u"......................................................"_s);

    // The employees' acknowledgement.
    qrSbPracow = r.addSubDetail(u"qrSbPracow"_s, 22);
    qrSbPracow->setNeedData([this] { return nastepnyPracownik(); });
    qrGrSPracow = r.addSubDetailHeader(u"qrGrSPracow"_s, qrSbPracow, 42);
    qrSbPracowDodatk = r.addSubDetail(u"qrSbPracowDodatk"_s, 22);
    // The counter moves on with each request: for 3 extra lines it passes 0, 1 and 2 and refuses
    // at 3. It needs resetting before each run, or the second pass would print no empty lines.
    qrSbPracowDodatk->setNeedData([this] { return m_dodatkowePrzygotowane++ < m_dodatkowe; });
    // The four widths add up to 1047, the full printable width, and each left edge is the sum of
    // the widths before it.
    constexpr double kPracX[] = {0, 300, 600, 850};
    constexpr double kPracW[] = {300, 300, 250, 197};
    const QStringList glowki{u"Data zapoznania z Kartą oceny ryzyka zawodowego:"_s, u"Nazwisko i Imię"_s,
                             u"Stanowisko:"_s, u"Podpis:"_s};
    for (int i = 0; i < 4; ++i) {
        const QString k = QString::number(i + 1);
        ramka(qrGrSPracow, u"shPracGlowka"_s + k, kPracX[i], 20, kPracW[i], 22);
        etykieta(qrGrSPracow, u"lPracGlowka"_s + k, kPracX[i] + 3, 24, kPracW[i] - 6, glowki[i])
            ->setBold(true);
        ramka(qrSbPracow, u"shPrac"_s + k, kPracX[i], 0, kPracW[i], 22);
        ramka(qrSbPracowDodatk, u"shDodatk"_s + k, kPracX[i], 0, kPracW[i], 22);
    }
    lPracownik = etykieta(qrSbPracow, u"lPracownik"_s, kPracX[1] + 3, 4, kPracW[1] - 6);
    framework::CaleTeksty(qrSbPracow, {lPracownik});
    framework::CaleTeksty(bKodFoot2, {mKartSporz, mKartZatw});

    qrPodsum = r.addBand(report::BandType::Summary, u"qrPodsum"_s, 20);
    Label* uwaga =
        etykieta(qrPodsum, u"lNiezatrudniona"_s, 0, 4, 400, u"*) Osoba niezatrudniona na stanowisku"_s);
    uwaga->setFont(report::reportFont(u"Arial"_s, 7, false, true));

    QRBand1 = r.addBand(report::BandType::PageFooter, u"QRBand1"_s, 40);
    QRBand1->addShape(u"shLinia"_s, Shape::Kind::HorLine, 0, 0, kSzerPoz, 4);
    qrStopka = etykieta(QRBand1, u"qrStopka"_s, 0, 6, kSzerPoz);
    qrStopka->setAlignment(Qt::AlignHCenter);
    qrlStopkaOg = etykieta(QRBand1, u"qrlStopkaOg"_s, 0, 22, 500);
    qrlStr = etykieta(QRBand1, u"qrlStr"_s, 944, 22, 100);
    QRBand1->onBeforePrint = [this](Band&, bool&) { numerStrony(qrlStr, qrKartRyzRiskScore, LiczbaStron); };

    // The report itself has a single record. The first request fills the fields that do not change
    // from row to row and the second ends the data; the hazards and employees come from the
    // sub-detail bands.
    r.setNeedData([this] {
        if (m_daneDane) return false;
        m_daneDane = true;
        lDataOceny->setCaption(core::DateToStr(m_u->DataWydruku));
        lStanowisko->setCaption(u"Stanowisko: "_s + m_u->SkrotNazwa);
        mKartSporz->setText(zCrLf(m_u->KartSporz));
        mKartZatw->setText(zCrLf(m_u->KartZatw));
        return true;
    });
    r.onBeforePrint = [this](report::Report&) { przedWydrukiem(); };
}

// Brings the form back to its starting state before each run. The counting pass leaves the
// counters at their ends, so without this the final pass would find no record, hazards or
// employees left.
void TfrmQrpKartRyzRiskScore::przedWydrukiem() {
    const core::ProgramOptions& o = core::Opcje();
    m_dodatkowe = LiczbaDodatkowychWierszy(m_u->ListaPracow);
    m_wiersz = 1;
    m_pracownik = 0;
    m_dodatkowePrzygotowane = 0;
    m_daneDane = false;
    qrKartRyzRiskScore.setTitle(u"Raport - Karta oceny ryzyka zawodowego na stanowisku pracy"_s);
    QRBLogo->setEnabled(o.WydrZnakFirm);
    // Undoes the switch to a title band made after the logo was printed in the previous run.
    QRBLogo->setType(report::BandType::PageHeader);
    // The footnote explaining the asterisk starts hidden; nastepnyPracownik turns it on when it
    // meets a person it applies to.
    qrPodsum->setEnabled(false);
    framework::UstawNumerStrony(*qrlStr, 522, 1044);
    qrlStopkaOg->setCaption(o.StopkaOg);
}

// Fills the cells with the next hazard and sizes the row to its tallest text. Rows are counted
// from 1 and the list from 0, hence the - 1. Both the stated count and the list's real length
// limit the rows, so a count larger than the list does not read past its end.
bool TfrmQrpKartRyzRiskScore::nastepnyWiersz() {
    if (m_wiersz > m_dane->LiczbaWierszy || m_wiersz > m_dane->WierszeRiskScore.size()) return false;
    const rRapRiskScore& w = m_dane->WierszeRiskScore[m_wiersz - 1];
    // There must be at least as many texts as cells, because the loop below indexes this list by
    // cell number: 7 here, one more with the effects column, then the last 3.
    QStringList teksty{w.Czynnik, w.SPrzed, w.PPrzed, w.EPrzed, w.RPrzed, w.SrodkiZbior, w.SrodkiIndyw};
    if (m_skutki) teksty << w.SPo;
    teksty << w.PPo << w.EPo << w.RPo;
    int n = 1;
    for (size_t i = 0; i < Komorki.size(); ++i) {
        Komorki[i]->setText(zCrLf(teksty[qsizetype(i)]));
        n = std::max(n, linie(Komorki[i]));
    }
    // The font height is taken as negative, in the Delphi manner, so subtracting it adds the
    // letter height to 3 pixels of spacing. For a height of -11 and two lines the result is 14 * 2
    // + 6 = 34, or 33 with the effects column.
    const double h = (3 - report::delphiFontHeight(Komorki[0]->font())) * n + (m_skutki ? 5 : 6);
    bCzynn->setHeight(h);
    for (Memo* m : Komorki)
        m->setHeight(h - 5);
    // Frames are one pixel taller than the band, so the bottom edge of one row falls on the top
    // edge of the next and the two print as a single line.
    for (Shape* s : m_ramki)
        s->setHeight(h + 1);
    ++m_wiersz;
    return true;
}

// Delivers the next person who is both selected and in a ticked group. The index moves on before
// the test, so skipped entries are not met again, and false is returned once the list runs out.
bool TfrmQrpKartRyzRiskScore::nastepnyPracownik() {
    while (m_pracownik < m_u->Pracownicy.size()) {
        const PracownikKarty& p = m_u->Pracownicy[m_pracownik++];
        if (!p.Zaznaczony || !PracownikWGrupie(p, *m_u)) continue;
        QString t = p.Tekst;
        if (!p.Zatrudniony) {
            t += u"*"_s;
            // The asterisk and its footnote go together. The summary band comes after the employee
            // rows, so enabling it from here is early enough.
            qrPodsum->setEnabled(true);
        }
        lPracownik->setCaption(t);
        return true;
    }
    return false;
}

// The old logo and texts are cleared first, so that a form used again prints an empty block, not
// the previous firm's, when there is no data module or the firm is not found.
void TfrmQrpKartRyzRiskScore::blokFirmy(QWidget* parent) {
    qrLogo->clearImage();
    for (Label* l : {qrSkrotNazwa, qrAdres, qrTel, qrNip})
        l->setCaption({});
    if (!core::DataMod()) return;
    const auto f = core::DataMod()->qryFirma(m_u->IdPrzeds);
    if (!f) return;
    framework::ZaladujLogo(*qrLogo, f->PLIKLOGO, 3, 100, false, parent);
    framework::WypelnijBlokFirmy(*f, *qrSkrotNazwa, *qrAdres, *qrTel, *qrNip);
}

// Keeps the addresses of both arguments and copies neither, so they must stay alive while the
// report is being prepared. The firm block is read once here, outside the two passes, so a logo
// message is not repeated by the second one.
const std::vector<report::Page>&
TfrmQrpKartRyzRiskScore::Przygotuj(const TDaneKarty& Dane, const UstawieniaKartyRyzyka& U, QWidget* parent) {
    m_dane = &Dane;
    m_u = &U;
    core::UstawMarginesy(qrKartRyzRiskScore);
    qrStopka->setCaption(U.Stopka);
    if (core::Opcje().WydrZnakFirm) blokFirmy(parent);
    LiczbaStron = 0;
    if (core::Opcje().NumStr) {
        qrKartRyzRiskScore.prepare();
        LiczbaStron = qrKartRyzRiskScore.pageCount();
        // The counted pages are dropped before the real run, which prepares them anew with the
        // total now known.
        qrKartRyzRiskScore.clearPages();
    }
    return qrKartRyzRiskScore.prepare();
}

TfrmQRejestrKartaRiskScore::TfrmQRejestrKartaRiskScore() {
    ustawRaport(qrRejestrKarta, report::Orientation::Portrait);
    utworzPasma();
}

// Builds the sheet's bands once, like the card's, with the data left to callbacks. The title sits
// in a page header, so it appears on each page.
void TfrmQRejestrKartaRiskScore::utworzPasma() {
    report::Report& r = qrRejestrKarta;
    const QString tytul = u"KARTA OCENY RYZYKA ZAWODOWEGO - Informacja ogólna"_s;
    bHeader = r.addBand(report::BandType::PageHeader, u"bHeader"_s, 30);
    Label* t = etykieta(bHeader, u"lTytul"_s, 0, 4, kSzerInf, tytul, 20);
    QFont f = report::reportFont(u"Arial"_s, 12, true);
    f.setUnderline(true);
    t->setFont(f);
    t->setAlignment(Qt::AlignHCenter);

    // The workstation block.
    bStan = r.addBand(report::BandType::Detail, u"bStan"_s, 150);
    ramka(bStan, u"shPieczec"_s, 0, 0, 230, 100);
    etykieta(bStan, u"lPieczec"_s, 4, 82, 222, u"Pieczęć zakładu pracy"_s)->setAlignment(Qt::AlignHCenter);
    etykieta(bStan, u"lRegon"_s, 0, 106, 230, u"Nr statystyczny - REGON"_s)->setAlignment(Qt::AlignHCenter);
    lNrRegon = etykieta(bStan, u"lNrRegon"_s, 0, 122, 230);
    lNrRegon->setBold(true);
    lNrRegon->setAlignment(Qt::AlignHCenter);
    etykieta(bStan, u"lKodOpis"_s, 240, 0, 200, u"Kod stanowiska"_s);
    lKod = etykieta(bStan, u"lKod"_s, 240, 14, 200);
    lKod->setBold(true);
    etykieta(bStan, u"lNazwaOpis"_s, 240, 36, 250, u"Nazwa lub symbol stanowiska pracy"_s);
    lNazwa = etykieta(bStan, u"lNazwa"_s, 240, 50, 250, {}, 20);
    lNazwa->setFont(report::reportFont(u"Arial"_s, 11, true, true));
    etykieta(bStan, u"lLokalizacjaOpis"_s, 240, 76, 250, u"Lokalizacja stanowiska pracy"_s);
    mLokalizacja = memo(bStan, u"mLokalizacja"_s, 240, 90, 250, 44);
    const QStringList opisy{u"Nr karty"_s, u"Nr wydania"_s, u"Rok aktualizacji"_s};
    const QStringList nazwyPol{u"lNrKarty"_s, u"lNrWydania"_s, u"lRokAktual"_s};
    // Pointers to the member fields let one loop create the three labels and store each in its own
    // member. The boxes are 34 high and stacked at 0, 34 and 68.
    Label** pola[] = {&lNrKarty, &lNrWydania, &lRokAktual};
    for (int i = 0; i < 3; ++i) {
        ramka(bStan, u"shKarta"_s + QString::number(i + 1), 500, 34.0 * i, kSzerInf - 500, 34);
        etykieta(bStan, u"lKartaOpis"_s + QString::number(i + 1), 504, 34.0 * i + 2, 200, opisy[i]);
        *pola[i] = etykieta(bStan, nazwyPol[i], 504, 34.0 * i + 17, 200);
        (*pola[i])->setBold(true);
    }

    // The workstation's code, name and location wrap under their captions.
    framework::CaleTeksty(bStan, {lKod, lNazwa, mLokalizacja, lNrKarty, lNrWydania});

    bCharStan = r.addChild(u"bCharStan"_s, bStan, 40);
    etykieta(bCharStan, u"lCharStan"_s, 0, 4, kSzerInf, u"Charakterystyka stanowiska"_s)->setBold(true);
    etykieta(bCharStan, u"lCharStanOpis"_s, 0, 18, kSzerInf,
             u"(krótki opis technologii lub rodzaju produkcji, wyposażenie podstawowe czynności):"_s);
    mOpis = memo(bCharStan, u"mOpis"_s, 0, 34, kSzerInf);
    mOpis->setAutoStretch(true);
    // The description belongs to the workstation block and is printed only if that block was.
    bCharStan->onBeforePrint = [this](Band&, bool& print) { print = bStan->lastPrinted(); };

    // The Risk Score factors by group.
    bKod = r.addSubDetail(u"bKod"_s, 20);
    bKod->setNeedData([this] { return nastepnyWierszCzynnikow(); });
    bKodHead = r.addSubDetailHeader(u"bKodHead"_s, bKod, 48);
    etykieta(bKodHead, u"lWykaz"_s, 0, 8, kSzerInf,
             u"Wykaz czynników szkodliwych występujących na stanowisku pracy wg rejestru badań i pomiarów"_s)
        ->setBold(true);
    const QStringList grupy{u"Chemiczne"_s, u"Pyły"_s, u"Fizyczne"_s, u"Biologiczne"_s, u"Uciążliwe"_s};
    const QStringList nazwy{u"reChem"_s, u"rePyl"_s, u"reFiz"_s, u"reBiol"_s, u"reUciaz"_s};
    // Five equal columns of 143.6 pixels; headings, frames and cells all take their position from
    // i * w, which keeps them aligned.
    const double w = kSzerInf / 5;
    for (int i = 0; i < 5; ++i) {
        const QString k = QString::number(i + 1);
        ramka(bKodHead, u"shGrupa"_s + k, i * w, 28, w, 20);
        Label* l = etykieta(bKodHead, u"lGrupa"_s + k, i * w + 2, 31, w - 4, grupy[i]);
        l->setBold(true);
        l->setAlignment(Qt::AlignHCenter);
        m_ramki.push_back(ramka(bKod, u"shKod"_s + k, i * w, 0, w, 20));
        Komorki.push_back(memo(bKod, nazwy[i], i * w + 3, 3, w - 6));
    }

    // The assessment team.
    bZespol = r.addSubDetail(u"bZespol"_s, 22);
    bZespol->setNeedData([this] {
        // Members are counted from 1. The list ends when the counter reaches LiczbaZespolu, so a
        // value of 4 gives members 1 to 3; the second test keeps the index inside Zespol.
        if (m_czlonek >= m_dane->LiczbaZespolu || m_czlonek > m_dane->Zespol.size()) return false;
        const rZespol& z = m_dane->Zespol[m_czlonek - 1];
        lNr->setCaption(QString::number(m_czlonek) + u"."_s);
        lFunkcja->setCaption(z.Funkcja);
        lOsoba->setCaption(z.Osoba);
        ++m_czlonek;
        return true;
    });
    bZespolHead = r.addSubDetailHeader(u"bZespolHead"_s, bZespol, 50);
    mInfo = memo(bZespolHead, u"mInfo"_s, 0, 8, kSzerInf);
    etykieta(bZespolHead, u"lZespol"_s, 0, 32, 400, u"Zespół oceniający"_s)->setBold(true);
    etykieta(bZespolHead, u"lPodpisy"_s, 500, 32, 200, u"Podpisy"_s)->setBold(true);
    lNr = etykieta(bZespol, u"lNr"_s, 0, 4, 24);
    lNr->setAlignment(Qt::AlignRight);
    lFunkcja = etykieta(bZespol, u"lFunkcja"_s, 30, 4, 180);
    lFunkcja->setBold(true);
    lOsoba = etykieta(bZespol, u"lOsoba"_s, 215, 4, 270);
    etykieta(bZespol, u"lKropki"_s, 500, 4, 210, u"............................................"_s);
    framework::CaleTeksty(bZespol, {lOsoba});

    QRBand2 = r.addBand(report::BandType::PageFooter, u"QRBand2"_s, 40);
    QRBand2->addShape(u"shLinia"_s, Shape::Kind::HorLine, 0, 0, kSzerInf, 4);
    qrStopka = etykieta(QRBand2, u"qrStopka"_s, 0, 6, kSzerInf);
    qrStopka->setAlignment(Qt::AlignHCenter);
    qrlStopkaOg = etykieta(QRBand2, u"qrlStopkaOg"_s, 0, 22, 500);
    qrlStr = etykieta(QRBand2, u"qrlStr"_s, 615, 22, 100);
    QRBand2->onBeforePrint = [this](Band&, bool&) { numerStrony(qrlStr, qrRejestrKarta, LiczbaStron); };

    // Supplies the single main record. Code, short name and REGON come from the element, while the
    // card number, issue, year, location and description come from the settings. The element is
    // read again in each pass.
    r.setNeedData([this] {
        if (m_daneDane) return false;
        m_daneDane = true;
        const DaneElementu e = CzytajElement(m_u->IdElementu);
        lNrKarty->setCaption(m_u->NrKarty);
        lNrWydania->setCaption(m_u->NrWydania);
        lRokAktual->setCaption(m_u->RokAktual);
        lNrRegon->setCaption(e.Regon);
        lKod->setCaption(e.Kod);
        lNazwa->setCaption(e.SkrotNazwa);
        mLokalizacja->setText(zCrLf(m_u->Lokalizacja));
        mOpis->setText(zCrLf(m_u->Opis));
        mInfo->setText(zCrLf(m_dane->InfoRiskScore));
        return true;
    });
    // Runs before both passes, so the counting pass and the final one go through the same rows.
    // The title is captured by value because the local variable is gone by the time this is
    // called.
    r.onBeforePrint = [this, tytul](report::Report&) {
        m_wiersz = m_czlonek = 1;
        m_daneDane = false;
        m_dane->ZerujLicznikPom();
        qrRejestrKarta.setTitle(tytul);
        qrlStopkaOg->setCaption(core::Opcje().StopkaOg);
        framework::UstawNumerStrony(*qrlStr, 358, 671);
    };
}

// Puts the next row of factors, one per group, into the five cells. The row total is taken from
// row 1, and with Rejestr off there are no rows at all, whatever the data holds.
bool TfrmQRejestrKartaRiskScore::nastepnyWierszCzynnikow() {
    if (!m_u->Rejestr || m_wiersz >= m_dane->DajWierszCzynnikow(1).IleWierszy) return false;
    const rCzynNaStan w = m_dane->DajWierszCzynnikow(m_wiersz++);
    const QString teksty[] = {w.NazwaChem, w.NazwaPyl, w.NazwaFiz, w.NazwaBiol, w.NazwaUciaz};
    bool jest = false;
    int n = 1;
    for (size_t i = 0; i < Komorki.size(); ++i) {
        Komorki[i]->setText(zCrLf(teksty[i]));
        // A group with no factor in this row is expected to hold a single blank, not an empty
        // text. If all five are blank the row is refused, which ends the list even when the
        // counter has not reached the total.
        jest = jest || teksty[i] != u" "_s;
        n = std::max(n, linie(Komorki[i]));
    }
    if (!jest) return false;
    // The height follows the point size: two lines at 8 points give 2 * 13 + 6 = 32, and the band
    // and frames get 35. It relies on the font being set in points, since Qt reports -1 for one
    // set in pixels.
    const double h = n * (Komorki[0]->font().pointSizeF() + 5) + 6;
    for (Memo* m : Komorki)
        m->setHeight(h);
    for (Shape* s : m_ramki)
        s->setHeight(h + 3);
    bKod->setHeight(h + 3);
    return true;
}

// The data is not const here because the before-print callback resets a counter inside it. As with
// the card, both arguments are kept by address, and numbered pages cost an extra run to learn the
// total.
const std::vector<report::Page>& TfrmQRejestrKartaRiskScore::Przygotuj(TDaneKarty& Dane,
                                                                       const UstawieniaInfOgolnej& U) {
    m_dane = &Dane;
    m_u = &U;
    core::UstawMarginesy(qrRejestrKarta);
    qrStopka->setCaption(U.Stopka);
    LiczbaStron = 0;
    if (core::Opcje().NumStr) {
        qrRejestrKarta.prepare();
        LiczbaStron = qrRejestrKarta.pageCount();
        qrRejestrKarta.clearPages();
    }
    return qrRejestrKarta.prepare();
}

} // namespace kelm::cards
