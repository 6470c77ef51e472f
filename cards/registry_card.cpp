/*
 * Lays out the bands of the registry and the measurement card once, in the constructor, and gives
 * them callbacks that supply the texts while the report is being prepared. Przygotuj stores
 * pointers to the card data and the settings and calls prepare(); from there przedWydrukiem resets
 * the row counters and switches bands on or off, the main detail fills the workstation block once,
 * and the row callbacks put one row at a time into the controls until they return false. The
 * callbacks read through m_u and m_dane, which are null until Przygotuj sets them, so preparation
 * has to start there. m_2011 is fixed at construction and selects wording, columns and spacing.
 */
#include "cards/registry_card.h"

#include "cards/card_data.h"
#include "cards/card_element.h"
#include "cards/employment_band.h"
#include "cards/report_parts.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "framework/card_printout.h"

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

using namespace druk;
using report::Band;
using report::Label;
using report::Memo;
using report::Shape;

constexpr double kSzerRej = 718; // the printable width of A4 portrait with 10 mm margins
// The examination card: "Lp.", parameter and three measurements.
constexpr double kKartaRejX[] = {0, 30, 160, 346, 532};
// Each left edge is the sum of the widths before it, and the last column ends at 532 + 186 = 718,
// which is kSzerRej; change a width and its followers in kKartaRejX together.
constexpr double kKartaRejW[] = {30, 130, 186, 186, 186};

const QString kNaglowekRejestru =
    u"REJESTR CZYNNIKÓW SZKODLIWYCH DLA ZDROWIA WYSTĘPUJĄCYCH NA STANOWISKU PRACY"_s;
const QString kNaglowekKarty = u"KARTA BADAŃ I POMIARÓW CZYNNIKÓW SZKODLIWYCH"_s;

} // namespace

// One of the three bands of the examination card (chemical agents, dusts, physical factors).
struct TfrmQRejestrKarta::PasmoKarty {
    int Grupa = 0;
    QString Rodzaj;
    bool Wlaczona = false;
    // These pointers are filled in by utworzKarte with what the report's add calls return; the
    // struct does not delete them.
    Band* Pasmo = nullptr;
    Label* Lp = nullptr;
    Memo* Parametr = nullptr;
    Memo* P[3] = {};
    std::vector<Shape*> Ramki;
};

// The public constructor gives the layout with the biological factors; the later layout is reached
// through the protected constructor.
TfrmQRejestrKarta::TfrmQRejestrKarta() : TfrmQRejestrKarta(false) {}

TfrmQRejestrKarta::TfrmQRejestrKarta(bool Uklad2011) : m_2011(Uklad2011) {
    druk::ustawRaport(qrRejestrKarta, report::Orientation::Portrait);
    utworzPasma();
}

// Defined here because the unique_ptr members point to types that the header only declares, and
// deleting them needs the complete types.
TfrmQRejestrKarta::~TfrmQRejestrKarta() = default;

void TfrmQRejestrKarta::utworzPasma() {
    report::Report& r = qrRejestrKarta;

    bHeader = r.addBand(report::BandType::PageHeader, u"bHeader"_s, 66);
    etykieta(bHeader, u"lNazwaSesji"_s, 0, 0, 70, u"Nazwa sesji:"_s);
    lSesjaPom = etykieta(bHeader, u"lSesjaPom"_s, 72, 0, 380);
    qrlDataWydr = etykieta(bHeader, u"qrlDataWydr"_s, kSzerRej - 220, 0, 220);
    qrlDataWydr->setAlignment(Qt::AlignRight);
    lHeader = etykieta(bHeader, u"lHeader"_s, 0, 18, kSzerRej, {}, 18);
    lHeader->setFontSize(10);
    lHeader->setBold(true);
    lHeader->setAlignment(Qt::AlignHCenter);
    lHeaderKrt = etykieta(bHeader, u"lHeaderKrt"_s, 0, 38, kSzerRej, {}, 16);
    lHeaderKrt->setBold(true);
    lHeaderKrt->setAlignment(Qt::AlignHCenter);
    bHeader->addShape(u"shHeader"_s, Shape::Kind::HorLine, 0, 60, kSzerRej, 2);

    // The workstation block in three boxes.
    bStan = r.addBand(report::BandType::Detail, u"bStan"_s, 116);
    ramka(bStan, u"shPieczec"_s, 0, 0, 230, 110);
    etykieta(bStan, u"lPieczec"_s, 4, 52, 222, u"(pieczęć zakładu pracy)"_s)->setAlignment(Qt::AlignHCenter);
    lNrRegon = etykieta(bStan, u"lNrRegon"_s, 4, 72, 222);
    lNrRegon->setBold(true);
    lNrRegon->setAlignment(Qt::AlignHCenter);
    etykieta(bStan, u"lRegon"_s, 4, 90, 222, u"Nr statystyczny - REGON"_s)->setAlignment(Qt::AlignHCenter);
    ramka(bStan, u"shNazwa"_s, 230, 0, 250, 110);
    mNazwa = memo(bStan, u"mNazwa"_s, 234, 20, 242, 60);
    mNazwa->setBold(true);
    mNazwa->setAlignment(Qt::AlignHCenter);
    etykieta(bStan, u"lNazwaOpis"_s, 234, 90, 242, u"(nazwa lub symbol stanowiska pracy)"_s)
        ->setAlignment(Qt::AlignHCenter);
    ramka(bStan, u"shKarta"_s, 480, 0, kSzerRej - 480, 110);
    etykieta(bStan, u"lNrKarty"_s, 484, 4, 70, u"Nr karty"_s);
    lNrRej = etykieta(bStan, u"lNrRej"_s, 556, 4, kSzerRej - 560);
    lNrRej->setBold(true);
    etykieta(bStan, u"lDataZal"_s, 484, 22, 200, u"Data założenia rejestru"_s);
    lDatZal = etykieta(bStan, u"lDatZal"_s, 484, 36, 120);
    lDatZal->setBold(true);
    Label* dmr = etykieta(bStan, u"lDzienMiesiacRok"_s, 610, 36, kSzerRej - 614, u"dzień/miesiąc/rok"_s);
    dmr->setFontSize(6);
    etykieta(bStan, u"lLokalizacja"_s, 484, 56, 200, u"Lokalizacja stanowiska pracy"_s);
    mLokalizacja = memo(bStan, u"mLokalizacja"_s, 484, 70, kSzerRej - 488, 36);

    bCharStan = r.addChild(u"bCharStan"_s, bStan, 22);
    etykieta(bCharStan, u"lCharStan"_s, 0, 4, 175, u"Charakterystyka stanowiska"_s);
    mOpis = memo(bCharStan, u"mOpis"_s, 180, 4, kSzerRej - 180);
    mOpis->setAutoStretch(true);
    // The description band has no switch of its own in przedWydrukiem; it follows the workstation
    // band, so turning the registry part off removes both.
    bCharStan->onBeforePrint = [this](Band&, bool& print) { print = bStan->isEnabled(); };

    // The factor list: chemical, dust, physical (and biological) names.
    QStringList grupy{u"Chemiczne"_s, u"Pyły"_s, u"Fizyczne"_s};
    QStringList nazwy{u"lChem"_s, u"lPyl"_s, u"lFiz"_s};
    if (!m_2011) {
        grupy << u"Biologiczne"_s;
        nazwy << u"lBiol"_s;
    }
    // The groups share the width evenly: 718 / 3 = 239.33 with three columns, 718 / 4 = 179.5 with
    // four.
    const double w = kSzerRej / double(grupy.size());
    bKod = r.addSubDetail(u"bKod"_s, 20);
    bKod->setNeedData([this] { return nastepnyWierszKodow(); });
    bKodHead = r.addSubDetailHeader(u"bKodHead"_s, bKod, 44);
    etykieta(bKodHead, u"lWykaz"_s, 0, 6, kSzerRej,
             u"Wykaz czynników szkodliwych występujących na stanowisku pracy"_s)
        ->setBold(true);
    for (int i = 0; i < grupy.size(); ++i) {
        ramka(bKodHead, u"shGrupa"_s + QString::number(i + 1), i * w, 24, w, 20);
        Label* l = etykieta(bKodHead, u"lGrupa"_s + QString::number(i + 1), i * w + 2, 27, w - 4, grupy[i]);
        l->setBold(true);
        l->setAlignment(Qt::AlignHCenter);
        m_ramkiKodow.push_back(ramka(bKod, u"shKod"_s + QString::number(i + 1), i * w, 0, w, 20));
        // The cells are stored in the order chemical, dust, physical, biological, and
        // nastepnyWierszKodow fills them by index in that same order.
        lKomorki.push_back(memo(bKod, nazwy[i], i * w + 3, 3, w - 6));
    }

    // The space to the right of 318 is divided by four, (718 - 318) / 4 = 100, to match the four
    // values that nastepnyWierszZatrudnienia supplies in each row.
    Zatrudnienie = std::make_unique<PasmoZatrudnienia>(r, 318, (kSzerRej - 318) / 4, 12);
    Zatrudnienie->bZatr->setNeedData([this] { return nastepnyWierszZatrudnienia(); });

    // The order of these calls matters: the positions in m_karty are used just below for the named
    // band pointers, and in przedWydrukiem to pair each band with its PomChem, PomPyl or PomFiz
    // switch.
    utworzKarte(1, u"Chem"_s, u"CZYNNIK CHEMICZNY"_s);
    utworzKarte(2, u"Pyl"_s, u"PYŁ"_s);
    utworzKarte(3, u"Fiz"_s, u"CZYNNIK FIZYCZNY"_s);
    bKartChem = m_karty[0]->Pasmo;
    bKartPyl = m_karty[1]->Pasmo;
    bKartFiz = m_karty[2]->Pasmo;

    QRBand2 = r.addBand(report::BandType::PageFooter, u"QRBand2"_s, 50);
    QRBand2->addShape(u"shStopka"_s, Shape::Kind::HorLine, 0, 0, kSzerRej, 2);
    qrStopka = etykieta(QRBand2, u"qrStopka"_s, 0, 4, kSzerRej);
    qrStopka->setAlignment(Qt::AlignHCenter);
    qrlStopkaOg = etykieta(QRBand2, u"qrlStopkaOg"_s, 0, 18, kSzerRej);
    qrsdStr = etykieta(QRBand2, u"qrsdStr"_s, 308, 32, 100);
    qrsdStr->setAlignment(Qt::AlignHCenter);
    QRBand2->onBeforePrint = [this](Band&, bool&) {
        // The older layout always numbers its pages; the later one when numbering is on.
        const bool numer = !m_2011 || core::Opcje().NumStr;
        qrsdStr->setCaption(numer ? QString::number(qrRejestrKarta.pageNumber()) : QString());
    };

    // The main detail has a single record: the first call fills the workstation block and returns
    // true, the second returns false. przedWydrukiem clears the flag, so a repeated preparation
    // fills the block again.
    r.setNeedData([this] {
        if (m_daneDane) return false;
        m_daneDane = true;
        // The creation date, REGON, code and short name are read from the structure element by its
        // id, while the number, location and description come from the settings.
        const DaneElementu e = CzytajElement(m_u->IdElementu);
        lNrRej->setCaption(m_u->NumerRej);
        lDatZal->setCaption(DataRejestru(e.DataUtw));
        lNrRegon->setCaption(e.Regon);
        mNazwa->setText(e.Kod + u" "_s + e.SkrotNazwa);
        mLokalizacja->setText(m_u->Lokalizacja);
        mOpis->setText(zCrLf(m_u->Opis));
        return true;
    });
    r.onBeforePrint = [this](report::Report&) { przedWydrukiem(); };
    // The card's number, the name and the location wrap in their boxes, the three boxes grow alike.
    framework::CaleTeksty(bStan, {lNrRej, mNazwa, mLokalizacja, lNrRegon});
}

// Builds one kind's band: five frames, the row number, the parameter and three result memos. Grupa
// is the number later handed to NastepneKolumnyRej, and Przyrostek keeps the control names of the
// three bands distinct.
void TfrmQRejestrKarta::utworzKarte(int Grupa, const QString& Przyrostek, const QString& Rodzaj) {
    auto p = std::make_unique<PasmoKarty>();
    p->Grupa = Grupa;
    p->Rodzaj = Rodzaj;
    p->Pasmo = qrRejestrKarta.addSubDetail(u"bKart"_s + Przyrostek, 22);
    for (int i = 0; i < 5; ++i)
        p->Ramki.push_back(ramka(p->Pasmo, u"shKart"_s + Przyrostek + QString::number(i), kKartaRejX[i], 0,
                                 kKartaRejW[i], 23));
    p->Lp = etykieta(p->Pasmo, u"lLp"_s + Przyrostek, 2, 4, kKartaRejW[0] - 4);
    p->Lp->setAlignment(Qt::AlignHCenter);
    p->Parametr = memo(p->Pasmo, u"mParametr"_s + Przyrostek, kKartaRejX[1] + 3, 4, kKartaRejW[1] - 6);
    for (int i = 0; i < 3; ++i)
        p->P[i] = memo(p->Pasmo, u"mP"_s + QString::number(i + 1) + Przyrostek, kKartaRejX[i + 2] + 3, 4,
                       kKartaRejW[i + 2] - 6);
    // The callback keeps a plain pointer to the struct. It stays valid when p is moved into
    // m_karty and when that vector grows, because the struct itself lives on the heap and only its
    // unique_ptr moves.
    PasmoKarty* pk = p.get();
    p->Pasmo->setNeedData([this, pk] { return nastepnyWierszKarty(*pk); });
    // The row number is shared by the three bands: each group of up to three measurements fills
    // the rows of its page, and the next kind starts again at row 1.
    p->Pasmo->onAfterPrint = [this](Band&, bool printed) {
        if (printed && ++m_wierszKarty > int(m_dane->KartPom.size())) m_wierszKarty = 1;
    };
    m_karty.push_back(std::move(p));
}

// Runs at the start of each preparation and undoes what the previous one left behind: counters,
// headings, the measurement position and the enabled state of the bands.
void TfrmQRejestrKarta::przedWydrukiem() {
    const core::ProgramOptions& o = core::Opcje();
    qrlDataWydr->setCaption(u"Wydrukowano : "_s + core::DateToStr(m_u->DataWydruku));
    m_wierszKodow = m_wierszZatr = m_wierszKarty = 1;
    m_daneDane = false;
    lHeader->setCaption(kNaglowekRejestru);
    lHeaderKrt->setVisible(false);
    lSesjaPom->setCaption(m_u->NazwaSesji);
    m_dane->ZerujLicznikPom();
    // Same order as m_karty: chemical, dust, physical.
    const bool kinds[] = {m_u->PomChem, m_u->PomPyl, m_u->PomFiz};
    if (m_u->KartaBadan) lHeader->setCaption(kNaglowekKarty);
    for (size_t i = 0; i < m_karty.size(); ++i)
        m_karty[i]->Pasmo->setEnabled(m_u->KartaBadan && kinds[i]);
    // With both parts selected this later assignment wins, so the document opens under the
    // registry heading, and nastepnyWierszKarty changes the heading when the card rows begin.
    if (m_u->Rejestr) lHeader->setCaption(kNaglowekRejestru);
    for (Band* b : {bStan, bKodHead, bKod, Zatrudnienie->bZatrHead, Zatrudnienie->bZatr})
        b->setEnabled(m_u->Rejestr);
    // Taken from the caption only now, after the choice between the two headings has been settled.
    qrRejestrKarta.setTitle(lHeader->caption());
    qrlStopkaOg->setCaption(o.StopkaOg);
    if (m_2011) {
        framework::UstawNumerStrony(*qrsdStr, 358, 671);
    } else {
        qrsdStr->setLeft(308);
        qrsdStr->setAlignment(Qt::AlignHCenter);
    }
    qrStopka->setCaption(m_u->Stopka);
}

// Supplies one row of the factor list and sizes the band to its tallest cell. The total is read
// from row 1, and the rows given run from 1 to IleWierszy - 1: with IleWierszy = 4 these are rows
// 1, 2 and 3.
bool TfrmQRejestrKarta::nastepnyWierszKodow() {
    if (!m_u->Rejestr || m_wierszKodow >= m_dane->DajWierszCzynnikow(1).IleWierszy) return false;
    const rCzynNaStan w = m_dane->DajWierszCzynnikow(m_wierszKodow++);
    const QString nazwy[] = {w.NazwaChem, w.NazwaPyl, w.NazwaFiz, w.NazwaBiol};
    bool jest = false;
    int n = 1;
    // The loop runs over the cells that exist, so the biological name is used only in the
    // four-column layout.
    for (size_t i = 0; i < lKomorki.size(); ++i) {
        lKomorki[i]->setText(zCrLf(nazwy[i]));
        // A single space stands for "no factor" in the data; a row with nothing else in its cells
        // ends the list.
        jest = jest || nazwy[i] != u" "_s;
        n = std::max(n, linie(lKomorki[i]));
    }
    if (!jest) return false;
    // Height from the tallest cell: at 8 pt one line gives 1 * (8 + 5) + 6 = 19 and two lines give
    // 32. The band and its frames then take 1 or 2 more, depending on the layout.
    const double h = n * (lKomorki[0]->font().pointSizeF() + 5) + 6;
    for (Memo* m : lKomorki)
        m->setHeight(h);
    const double ramka = h + (m_2011 ? 2 : 1);
    for (Shape* s : m_ramkiKodow)
        s->setHeight(ramka);
    bKod->setHeight(ramka);
    return true;
}

// Turns the employment records on their side: each of the four records is a column, and the six
// calls that return true each pick one field of all four. The counter moves on before the check,
// so the seventh call ends the band.
bool TfrmQRejestrKarta::nastepnyWierszZatrudnienia() {
    const int n = m_wierszZatr++;
    if (!m_u->Rejestr || n > 6) return false;
    PasmoZatrudnienia::Linia l;
    switch (n) {
    case 1:
        l.Etykieta = u"Rok"_s;
        l.DoPrawej = true;
        break;
    case 2:
        l.Etykieta = m_2011 ? u"Liczba pracujących ogółem na stanowisku pracy"_s
                            : u"Pracujących ogółem na stanowisku pracy"_s;
        break;
    case 3:
        l.Etykieta = u"kobiet"_s;
        l.Podlinia = true;
        break;
    case 4:
        l.Etykieta = u"młodocianych"_s;
        l.Podlinia = l.WTym = true;
        break;
    case 5:
        l.Etykieta = m_2011 ? u"pracujących w porze nocnej "_s : u"pracujących na nocnej zmianie"_s;
        l.Podlinia = true;
        break;
    default:
        l.Etykieta = u"Liczba pracujących w warunkach przekroczenia wartości dopuszczalnych"_s;
        l.Podwojna = true;
        break;
    }
    for (int c = 0; c < 4; ++c) {
        const rZatrudnienie z = m_dane->DajZatrudnienie(c + 1);
        // The order has to match the cases of the switch above, since n - 1 is the index; the n >
        // 6 check keeps it inside the array.
        const int wartosci[] = {z.Rok, z.Ogolem, z.Kobiety, z.Mlodociani, z.Nocni, z.Zagrozeni};
        const int v = wartosci[n - 1];
        QString t;
        // The first row prints the year field itself. In the other rows a column with Rok above 1
        // shows its value even when it is 0, a column with Rok equal to 1 shows only positive
        // values, and a column with Rok 0 or less stays blank.
        if (n == 1)
            t = core::FormatujLiczbeCalk(z.Rok, 1);
        else if (z.Rok > 1 || (z.Rok == 1 && v > 0))
            t = core::FormatujLiczbeCalk(v, 2);
        l.Wartosci[size_t(c)] = t;
    }
    Zatrudnienie->Ustaw(l);
    return true;
}

// Fills one row of a kind's card. At row 1 it moves the card data on to the next measurements of
// the group and returns false when there are none, which ends the band; at the other rows it keeps
// reading the columns already chosen.
bool TfrmQRejestrKarta::nastepnyWierszKarty(PasmoKarty& P) {
    // The headings are changed before the new page is requested below, so that the page header can
    // already carry the name of this kind.
    lHeader->setCaption(kNaglowekKarty);
    lHeaderKrt->setCaption(P.Rodzaj);
    lHeaderKrt->setVisible(true);
    if (m_wierszKarty == 1 && !m_dane->NastepneKolumnyRej(P.Grupa)) return false;
    // Only the first row of a group of measurements starts a page; the rest follow beneath it.
    P.Pasmo->setForceNewPage(m_wierszKarty == 1);
    const rKartPom w = m_dane->DajWierszKarty(m_wierszKarty);
    P.Lp->setCaption(QString::number(m_wierszKarty));
    P.Parametr->setText(zCrLf(w.Tytul));
    // The parameter's lines are counted in bold and the regular face is then put back for
    // printing, so the height calculation uses the bold count.
    P.Parametr->setFont(report::reportFont(u"Arial"_s, 8, true));
    const int t = linie(P.Parametr);
    P.Parametr->setFont(report::reportFont(u"Arial"_s, 8));
    // The results are laid out in fixed pitch.
    const QFont font = m_wierszKarty == 6 ? report::reportFont(u"Courier New"_s, 8, true)
                                          : report::reportFont(u"Arial"_s, 8);
    const QString kol[] = {w.Kol1, w.Kol2, w.Kol3};
    int n = 1;
    for (int i = 0; i < 3; ++i) {
        P.P[i]->setFont(font);
        P.P[i]->setText(zCrLf(kol[i]));
        n = std::max(n, linie(P.P[i]));
    }
    // Delphi font heights are negative, so subtracting one adds to the line height: at -11 a line
    // takes 3 + 11 = 14, and two lines give 2 * 14 + 8 = 36. The taller of the results and the
    // parameter decides.
    const double h = std::max((3 - report::delphiFontHeight(font)) * n,
                              (3 - report::delphiFontHeight(P.Parametr->font())) * t) +
                     8.0;
    P.Parametr->setHeight(h - 6);
    for (Memo* m : P.P)
        m->setHeight(h - 6);
    // In both layouts the frames end one unit below the band (h + 2 against h + 1, or h + 1
    // against h), so the borders of neighbouring rows overlap instead of leaving a gap.
    for (Shape* s : P.Ramki)
        s->setHeight(h + (m_2011 ? 2 : 1));
    P.Pasmo->setHeight(h + (m_2011 ? 1 : 0));
    return true;
}

// Dane and U are kept by address, not copied, and must live until prepare() returns. Dane is not
// const because printing moves its measurement position.
const std::vector<report::Page>& TfrmQRejestrKarta::Przygotuj(TDaneKarty& Dane, const UstawieniaRejestru& U) {
    m_dane = &Dane;
    m_u = &U;
    core::UstawMarginesy(qrRejestrKarta);
    return qrRejestrKarta.prepare();
}

} // namespace kelm::cards
