/*
 * Lays out the Z-10 form as three pages of a printable report and fills it from the database. The
 * constructor creates the bands and draws the pages once, using shared helpers for texts,
 * character boxes and tables; figure cells are data fields tied to WZ10 columns by name. At print
 * time qrZ10BeforePrint blanks the variable labels, copies the row for IdStrukt and Rok into
 * qrDzial1 and has LadujQRLabel fill the boxes, which are found by control name. Names given while
 * drawing and names looked up later must therefore agree.
 */
#include "reports/z10_replica.h"

#include "core/database_connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "reports/z10_boxes.h"

#include <QFont>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace uklad_z10 {

using report::Band;
using report::Label;

// The tables are measured against this width: 310 + 40 + 4 x 92 on page 3 gives exactly 718, while
// the section 1 table takes 715.
constexpr double kSzerZ10 = 718;
constexpr double kWysStronyZ10 = 1000;
constexpr double kKratkaZ10 = 17;
constexpr double kWierszZ10 = 22;

// A row of a table of the form: its number, text, field names (one per column) and look.
struct Wiersz {
    // Also becomes part of the control names in tabela, so it should be unique among the rows that
    // share a table prefix.
    QString Nr;
    QString Tekst;
    QStringList Pola;
    bool Pogrubiony = false;
    double Wciecie = 0;
    double Wysokosc = kWierszZ10;
};

// The geometry of a table: the text column, the number column and the figure columns.
struct Kolumny {
    double Tekst = 280;
    double Nr = 40;
    double Pole = 79;
};

Label* tekst(Band* b, const QString& Nazwa, double x, double y, double w, double h, const QString& t,
             double Rozmiar = 8, bool Pogrubiony = false,
             Qt::Alignment Wyrownanie = Qt::AlignLeft | Qt::AlignVCenter, bool Ramka = false) {
    Label* l = b->addLabel(Nazwa, x, y, w, h, t);
    QFont f(u"Arial"_s);
    f.setPointSizeF(Rozmiar);
    f.setBold(Pogrubiony);
    l->setFont(f);
    l->setAlignment(Wyrownanie);
    l->setWordWrap(true);
    if (Ramka) l->frame().setAll(true);
    return l;
}

// A header cell of a table: a framed, centred caption.
void naglowek(Band* b, const QString& Nazwa, double x, double y, double w, double h, const QString& t) {
    tekst(b, Nazwa, x, y, w, h, t, 7, false, Qt::AlignCenter, true);
}

// A row of character boxes Prefiks_1 .. Prefiks_Ile.
void kratki(Band* b, const QString& Prefiks, int Ile, double x, double y) {
    // Boxes count from 1 and touch, 17 apart: in a row starting at x = 260, box 3 begins at 294.
    // The captions stay empty until WpiszDoKratek finds the boxes by these numbered names.
    for (int i = 1; i <= Ile; ++i)
        tekst(b, Prefiks + u'_' + QString::number(i), x + (i - 1) * kKratkaZ10, y, kKratkaZ10, kKratkaZ10 + 1,
              QString(), 9, false, Qt::AlignCenter, true);
}

// The rows of a table from y on; returns the y under the last row.
double tabela(Band* b, report::DataSource* Dane, const QString& Nazwa, double y, const Kolumny& K,
              const QList<Wiersz>& Wiersze) {
    for (const Wiersz& w : Wiersze) {
        // The text cell is two labels, an empty framed one over the full column and the text
        // inside it. With an indent of 20 in a column 280 wide the text starts at 23 and is 254
        // wide, which leaves 3 at the right edge.
        tekst(b, Nazwa + u"Tekst"_s + w.Nr, 0, y, K.Tekst, w.Wysokosc, QString(), 8, false,
              Qt::AlignLeft | Qt::AlignVCenter, true);
        tekst(b, Nazwa + u"Opis"_s + w.Nr, 3 + w.Wciecie, y, K.Tekst - 6 - w.Wciecie, w.Wysokosc, w.Tekst, 8,
              w.Pogrubiony);
        // A width of 0 leaves the number column out, and the figures then start straight after the
        // text.
        if (K.Nr > 0)
            tekst(b, Nazwa + u"Nr"_s + w.Nr, K.Tekst, y, K.Nr, w.Wysokosc, w.Nr, 8, false, Qt::AlignCenter,
                  true);
        for (int c = 0; c < w.Pola.size(); ++c) {
            const double x = K.Tekst + K.Nr + c * K.Pole;
            // The cell's frame, and the figure inside it.
            tekst(b, Nazwa + u"Kom"_s + w.Nr + u'_' + QString::number(c + 1), x, y, K.Pole, w.Wysokosc,
                  QString(), 8, false, Qt::AlignCenter, true);
            // The column name ties the field to Dane; the control's own name is its lower-case
            // form. The field starts 2 inside the cell and is 6 narrower, so a right-aligned
            // figure keeps 4 clear of the frame.
            report::DataField* f =
                b->addField(w.Pola[c].toLower(), w.Pola[c], x + 2, y, K.Pole - 6, w.Wysokosc);
            f->setDataSource(Dane);
            f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        y += w.Wysokosc;
    }
    return y;
}

// The fields of a row of a section: Dzial<d>_<r>_1 .. Dzial<d>_<r>_<ile>.
QStringList pola(int Dzial, const QString& Wiersz, int Ile) {
    // Wiersz is text because section 1 pads its row numbers and the other sections do not: pola(1,
    // "04", 5) gives Dzial1_04_1 to Dzial1_04_5, pola(3, "2", 2) gives Dzial3_2_1 and Dzial3_2_2.
    QStringList l;
    for (int c = 1; c <= Ile; ++c)
        l << u"Dzial%1_%2_%3"_s.arg(Dzial).arg(Wiersz).arg(c);
    return l;
}

// Section 1: the rows of page 1 and of page 2, in the form's order.
struct WierszDzialu1 {
    const char16_t* Nr;
    const char16_t* Tekst;
    bool Pogrubiony;
    double Wciecie;
};
// The numbers do not rise steadily: 22 stands after 03, 11 after 19, and 20 closes the list.
// Position, not number, decides the page, so an inserted row shifts the split of 4 and 18 rows
// that the page methods ask for.
const QList<WierszDzialu1>& wierszeDzialu1() {
    static const QList<WierszDzialu1> l{
        {u"01", u"I. Zagrożenia środowiskiem pracy", true, 0},
        {u"02", u"Substancje chemiczne", false, 8},
        {u"03", u"w tym: rakotwócze", false, 20},
        {u"22", u"w tym: mutagenne", false, 20},
        {u"04", u"Pyły: zwłókniające", false, 8},
        {u"05", u"rakotwórcze", false, 38},
        {u"06", u"inne", false, 38},
        {u"07", u"Hałas", false, 8},
        {u"08", u"Wibracja (drgania)", false, 8},
        {u"09", u"Mikroklimat gorący", false, 8},
        {u"10", u"Mikroklimat zimny", false, 8},
        {u"12", u"Promieniowanie jonizujące", false, 8},
        {u"13", u"Promieniowanie laserowe", false, 8},
        {u"14", u"Promieniowanie nadfioletowe", false, 8},
        {u"15", u"Promieniowanie podczerwone", false, 8},
        {u"16", u"Pola elektromagnetyczne", false, 8},
        {u"17", u"Inne", false, 8},
        {u"18", u"II. Zagrożenia uciążliwością pracy", true, 0},
        {u"19", u"Nadmierne obciążenie fizyczne", false, 8},
        {u"11", u"Niedostateczne oświetlenie stanowisk pracy", false, 8},
        {u"21", u"Inne", false, 8},
        {u"20", u"III. Zagrożenia czynnikami mechanicz.", true, 0},
    };
    return l;
}

QList<Wiersz> wierszeDzialu1(int Od, int Ile) {
    QList<Wiersz> l;
    for (const WierszDzialu1& w : wierszeDzialu1().mid(Od, Ile))
        l << Wiersz{QString::fromUtf16(w.Nr), QString::fromUtf16(w.Tekst),
                    pola(1, QString::fromUtf16(w.Nr), 5), w.Pogrubiony, w.Wciecie};
    return l;
}

// The head of the section 1 table at y; returns the y under it.
double naglowekDzialu1(Band* b, const QString& Nazwa, double y) {
    // This default geometry has to match the one passed to tabela for the rows below, or the head
    // and the cells would not line up.
    const Kolumny K;
    const double x = K.Tekst + K.Nr;
    naglowek(b, Nazwa + u"Wyszcz"_s, 0, y, K.Tekst, 60, u"Wyszczególnienie"_s);
    naglowek(b, Nazwa + u"Nr"_s, K.Tekst, y, K.Nr, 60, u"Nr wiersza"_s);
    // The head has two levels here: this caption spans columns 1 to 3 at height 20, and their own
    // captions are 40 high below it, together as tall as the 60 high cells beside them.
    naglowek(b, Nazwa + u"Zlikw"_s, x, y, 3 * K.Pole, 20, u"zlikwidowano lub ograniczono"_s);
    naglowek(b, Nazwa + u"K1"_s, x, y + 20, K.Pole, 40, u"razem\n(rubr. 2+3)"_s);
    naglowek(b, Nazwa + u"K2"_s, x + K.Pole, y + 20, K.Pole, 40, u"zlikwidowano"_s);
    naglowek(b, Nazwa + u"K3"_s, x + 2 * K.Pole, y + 20, K.Pole, 40, u"ograniczono"_s);
    naglowek(b, Nazwa + u"K4"_s, x + 3 * K.Pole, y, K.Pole, 60, u"ujawniono"_s);
    naglowek(b, Nazwa + u"K5"_s, x + 4 * K.Pole, y, K.Pole, 60, u"stan w dniu 31 grudnia"_s);
    y += 60;
    tekst(b, Nazwa + u"N0"_s, 0, y, K.Tekst, 14, u"0"_s, 7, false, Qt::AlignCenter, true);
    for (int c = 1; c <= 5; ++c)
        tekst(b, Nazwa + u"N"_s + QString::number(c), x + (c - 1) * K.Pole, y, K.Pole, 14, QString::number(c),
              7, false, Qt::AlignCenter, true);
    return y + 14;
}

// A section of two figure columns: its title and the head of its table at y (the head Wys high);
// returns the y under the head.
double dzialDwuKolumn(Band* b, const QString& Nazwa, double y, const Kolumny& K, double Wys,
                      const QString& Tytul, const QString& Kolumna1, const QString& Kolumna2) {
    const double x = K.Tekst + K.Nr;
    tekst(b, u"l"_s + Nazwa, 0, y, kSzerZ10, 20, Tytul, 10, true);
    y += 22;
    naglowek(b, Nazwa + u"Wyszcz"_s, 0, y, K.Tekst, Wys, u"Wyszczególnienie"_s);
    naglowek(b, Nazwa + u"Nr"_s, K.Tekst, y, K.Nr, Wys, u"Nr wiersza"_s);
    naglowek(b, Nazwa + u"K1"_s, x, y, K.Pole, Wys, Kolumna1);
    naglowek(b, Nazwa + u"K2"_s, x + K.Pole, y, K.Pole, Wys, Kolumna2);
    return y + Wys;
}

// The activity statuses as the data form lists them, by AKTPRAW.
const QStringList& tekstyStatusow() {
    // The texts are matched by position with z10::KodyStatusow(): stronaPierwsza reads entry i of
    // both, so the order must be the same and this list must have at least as many entries.
    static const QStringList l{
        u"11 prowadzący działalność (podmiot aktywny)"_s,
        u"13 w stanie likwidacji (podmiot aktywny)"_s,
        u"14 w stanie upadłości (podmiot aktywny)"_s,
        u"21 nie podjął działalności (podmiot nieaktywny)"_s,
        u"23 w stanie likwidacji (podmiot nieaktywny)"_s,
        u"24 w stanie upadłości (podmiot nieaktywny)"_s,
        u"25 z zawieszoną działalnością (podmiot nieaktywny)"_s,
        u"26 z zakończoną działalnością (niewykreślony z rejestru) (podmiot nieaktywny)"_s,
    };
    return l;
}

} // namespace uklad_z10

using namespace uklad_z10;

TfrmQRepZ10::TfrmQRepZ10() {
    qrZ10.setPageSize(report::PageSize::A4);
    qrZ10.setOrientation(report::Orientation::Portrait);
    qrZ10.setTitle(u"Raport - Sprawozdanie Z10"_s);
    QFont Czcionka(u"Arial"_s);
    Czcionka.setPointSizeF(9);
    qrZ10.setFont(Czcionka);
    // An element without a WZ10 row still gets a printed form.
    qrZ10.setPrintIfEmpty(true);
    b_str1 = qrZ10.addBand(report::BandType::Title, u"b_str1"_s, kWysStronyZ10);
    bZ10_1 = qrZ10.addBand(report::BandType::Detail, u"bZ10_1"_s, kWysStronyZ10);
    bZ10_1->setForceNewPage(true);
    // The third page is a child of the second page's band, so it belongs to the same detail. The
    // bands must exist before the page methods run, since these draw into them.
    bZ10_2 = qrZ10.addChild(u"bZ10_2"_s, bZ10_1, kWysStronyZ10);
    bZ10_2->setForceNewPage(true);
    stronaPierwsza();
    stronaDruga();
    stronaTrzecia();
    qrZ10.onBeforePrint = [this](report::Report&) { qrZ10BeforePrint(); };
}

void TfrmQRepZ10::stronaPierwsza() {
    Band* b = b_str1;
    tekst(b, u"lZ10"_s, 0, 0, 120, 24, u"Z-10"_s, 16, true);
    tekst(b, u"lTytul"_s, 0, 30, kSzerZ10, 24, u"SPRAWOZDANIE O WARUNKACH PRACY"_s, 14, true,
          Qt::AlignCenter);
    // Kept in a member, like qrlRegon, because its caption is known only at print time.
    lRok = tekst(b, u"lRok"_s, 0, 56, kSzerZ10, 20, QString(), 11, true, Qt::AlignCenter);

    tekst(b, u"lRegon"_s, 0, 100, 250, 18, u"Numer identyfikacyjny REGON"_s);
    qrlRegon = tekst(b, u"qrlRegon"_s, 260, 100, 200, 18, QString(), 9, true);
    qrlRegon->frame().bottom = true;
    tekst(b, u"lKodPKD"_s, 0, 130, 250, 18, u"Kod PKD"_s);
    kratki(b, u"kodpkd"_s, kKratkiPKD, 260, 130);
    tekst(b, u"lAdresJedn"_s, 0, 160, kSzerZ10, 18, u"Adres e-mail jednostki sprawozdawczej"_s);
    kratki(b, u"email"_s, kKratkiEmail, 0, 180);

    tekst(b, u"lStan"_s, 0, 215, kSzerZ10, 18, u"Stan aktywności prawnej i ekonomicznej w dn. 31 XII"_s, 8,
          true);
    double y = 237;
    // The box name carries the status code, and LadujQRLabel later marks the box whose name
    // z10::EtykietaStatusu returns. With eight statuses the list runs from y = 237 to 397.
    for (int i = 0; i < z10::KodyStatusow().size(); ++i, y += 20) {
        tekst(b, u"aktpraw_"_s + QString::number(z10::KodyStatusow()[i]), 0, y, 16, 17, QString(), 9, true,
              Qt::AlignCenter, true);
        tekst(b, u"lStatus"_s + QString::number(z10::KodyStatusow()[i]), 24, y, kSzerZ10 - 24, 17,
              tekstyStatusow()[i]);
    }
    y += 12;
    const Kolumny K;
    tekst(b, u"lZatr31XII"_s, 0, y, K.Tekst + K.Nr, kWierszZ10, u"Zatrudnieni w dniu 31 XII (osoby)"_s, 8,
          true);
    {
        // The same frame and inset field as a cell of tabela, placed by the section 1 geometry so
        // that it lines up with the first figure column of the table below.
        tekst(b, u"lKomZatr"_s, K.Tekst + K.Nr, y, K.Pole, kWierszZ10, QString(), 8, false, Qt::AlignCenter,
              true);
        report::DataField* f =
            b->addField(u"zatr31xii"_s, u"Zatr31XII"_s, K.Tekst + K.Nr + 2, y, K.Pole - 6, kWierszZ10);
        f->setDataSource(&qrDzial1);
        f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    y += kWierszZ10 + 20;

    tekst(b, u"lDzial1"_s, 0, y, kSzerZ10, 20, u"Dział 1. Zagrożenia"_s, 10, true);
    y = naglowekDzialu1(b, u"h1"_s, y + 22);
    y = tabela(b, &qrDzial1, u"d1"_s, y, K, wierszeDzialu1(0, 4));

    y += 30;
    tekst(b, u"lAdresSporz"_s, 0, y, kSzerZ10, 18, u"Adres e-mail osoby sporządzającej sprawozdanie:"_s);
    kratki(b, u"email2"_s, kKratkiEmail, 0, y + 20);

    y += 110;
    for (const auto& [Nazwa, x, Opis] :
         {std::tuple{u"Sporz"_s, 0.0, u"(imię, nazwisko i telefon osoby sporządzającej sprawozdanie)"_s},
          std::tuple{u"Kier"_s, 400.0, u"(podpis i pieczątka kierownika jednostki sprawozdawczej)"_s}}) {
        b->addShape(u"sh"_s + Nazwa, report::Shape::Kind::HorLine, x, y, 318, 2);
        tekst(b, u"lPodpis"_s + Nazwa, x, y + 4, 318, 28, Opis, 7, false, Qt::AlignHCenter | Qt::AlignTop);
    }
}

void TfrmQRepZ10::stronaDruga() {
    Band* b = bZ10_1;
    tekst(b, u"lDzial1c"_s, 0, 0, kSzerZ10, 20, u"Dział 1. Zagrożenia (dokończenie)"_s, 10, true);
    const double y = naglowekDzialu1(b, u"h2"_s, 22);
    // Page 1 uses the prefix d1 too; the control names still differ because the row numbers do.
    tabela(b, &qrDzial1, u"d1"_s, y, Kolumny{}, wierszeDzialu1(4, 18));
}

void TfrmQRepZ10::stronaTrzecia() {
    Band* b = bZ10_2;
    // Section 2.
    const Kolumny K2{310, 40, 92};
    double x = K2.Tekst + K2.Nr;
    tekst(b, u"lDzial2"_s, 0, 0, kSzerZ10, 20, u"Dział 2. Pracownicy"_s, 10, true);
    tekst(b, u"lDzial2b"_s, 0, 20, kSzerZ10, 18, u"Osoby zagrożone (liczone tylko jeden raz)"_s, 8, true);
    double y = 40;
    naglowek(b, u"h3Wyszcz"_s, 0, y, K2.Tekst, 50, u"Wyszczególnienie"_s);
    naglowek(b, u"h3Nr"_s, K2.Tekst, y, K2.Nr, 50, u"Nr wiersza"_s);
    naglowek(b, u"h3K1"_s, x, y, K2.Pole, 50, u"ogółem"_s);
    naglowek(b, u"h3K2"_s, x + K2.Pole, y, K2.Pole, 50, u"w tym kobiety"_s);
    naglowek(b, u"h3Grupa"_s, x + 2 * K2.Pole, y, 2 * K2.Pole, 20, u"w tym przez jedną grupę czynników"_s);
    naglowek(b, u"h3K3"_s, x + 2 * K2.Pole, y + 20, K2.Pole, 30, u"razem"_s);
    naglowek(b, u"h3K4"_s, x + 3 * K2.Pole, y + 20, K2.Pole, 30, u"w tym kobiety"_s);
    // Three rows of 30 bring y from 90 to 180. The sections below start from the y returned by the
    // table before them, so a changed height moves what stands under it.
    y = tabela(b, &qrDzial1, u"d2"_s, y + 50, K2,
               {{u"1"_s, u"Czynnikami związanymi ze środowiskiem pracy"_s, pola(2, u"1"_s, 4), false, 0, 30},
                {u"2"_s, u"Związane z uciążliwością pracy"_s, pola(2, u"2"_s, 4), false, 0, 30},
                {u"3"_s, u"Czynnikami mechanicznymi związanymi z maszynami szczególnie niebezpiecznymi"_s,
                 pola(2, u"3"_s, 4), false, 0, 30}});

    // Section 3.
    const Kolumny K3{318, 40, 180};
    x = K3.Tekst + K3.Nr;
    y += 24;
    y = dzialDwuKolumn(b, u"Dzial3"_s, y, K3, 40, u"Dział 3. Działania"_s, u"Liczba stanowisk pracy"_s,
                       u"Liczba osób zatrudnionych na tych stanowiskach"_s);
    y = tabela(b, &qrDzial1, u"d3"_s, y, K3,
               {{u"1"_s, u"Przeprowadzenie oceny ryzyka zawdowego"_s, pola(3, u"1"_s, 2)},
                {u"2"_s, u"Wyeliminowanie lub ograniczenie ryzyka zawodowego"_s, pola(3, u"2"_s, 2)},
                {u"3"_s, u"techniczne"_s, pola(3, u"3"_s, 2), false, 20},
                {u"4"_s, u"organizacyjne"_s, pola(3, u"4"_s, 2), false, 20},
                {u"5"_s, u"środki ochrony indywidualnej"_s, pola(3, u"5"_s, 2), false, 20}});

    // Section 4.
    y += 24;
    y = dzialDwuKolumn(b, u"Dzial4"_s, y, K3, 30, u"Dział 4. Świadczenia"_s, u"stan na koniec VII"_s,
                       u"stan w połowie XII"_s);
    y = tabela(
        b, &qrDzial1, u"d4"_s, y, K3,
        {{u"1"_s, u"Posiłki profilaktyczne"_s, pola(4, u"1"_s, 2)},
         {u"2"_s, u"Napoje"_s, pola(4, u"2"_s, 2)},
         {u"3"_s, u"Inne środki odżywcze"_s, pola(4, u"3"_s, 2)},
         {u"4"_s, u"Dodatki pieniężne"_s, pola(4, u"4"_s, 2)},
         {u"5"_s, u"Skrócony czas pracy"_s, pola(4, u"5"_s, 2)},
         {u"6"_s, u"Dodatkowe urlopy"_s, pola(4, u"6"_s, 2)},
         {u"7"_s, u"Uprawnienia wynikające z pracy w szczególnych warunkach lub szczególnym charakterze **"_s,
          pola(4, u"7"_s, 2), false, 0, 30}});

    // Section 5, rows 2 and 3.
    y += 24;
    y = dzialDwuKolumn(b, u"Dzial5"_s, y, K3, 30, u"Dział 5. Świadczenia"_s, u"liczba"_s,
                       u"koszty w tys. zł"_s);
    y = tabela(b, &qrDzial1, u"d5"_s, y, K3,
               {{u"2"_s, u"Odszkodowania z tytułu wypadków przy pracy i chorób zawodowych"_s,
                 pola(5, u"2"_s, 2), false, 0, 30},
                {u"3"_s, u"w tym z tytułu wypadków przy pracy"_s, pola(5, u"3"_s, 2), false, 20}});

    // The times.
    y += 30;
    // The text column takes x, which is 358, the text and number columns of the tables above
    // together, and the number column is 0. The figures thus line up with the first figure column
    // of sections 3 to 5.
    const Kolumny KC{x, 0, K3.Pole};
    tabela(b, &qrDzial1, u"c"_s, y, KC,
           {{u"1"_s, u"Czas przygotowania danych (w minutach)"_s, {u"CZASPRZYGOT"_s}},
            {u"2"_s, u"Czas wypełnienia formularza (w minutach)"_s, {u"CZASWYPELN"_s}}});
}

// Letter case is ignored, which lets a caller ask for "EMAIL_1" where the box was made as
// "email_1". A control of that name that is not a Label is passed over; nullptr means none was
// found, and callers must test for it.
report::Label* TfrmQRepZ10::Etykieta(const QString& Nazwa) const {
    for (Band* b : qrZ10.bands())
        for (const auto& c : b->controls())
            if (c->name().compare(Nazwa, Qt::CaseInsensitive) == 0)
                if (auto* l = dynamic_cast<Label*>(c.get())) return l;
    return nullptr;
}

// Picks the labels by name through z10::EtykietaCzyszczona. A NULL value writes nothing later on,
// so without this step a second print could still show the characters of the one before.
void TfrmQRepZ10::CzyscQRLabel() {
    for (Band* b : qrZ10.bands())
        for (const auto& c : b->controls())
            if (auto* l = dynamic_cast<Label*>(c.get()); l && z10::EtykietaCzyszczona(l->name()))
                l->setCaption(QString());
}

void TfrmQRepZ10::WpiszDoKratek(const QString& Nazwa, const QVariant& Wartosc, int Ile) {
    // Character i goes to box i + 1; a box that is not on the form is skipped.
    const QStringList Znaki = z10::ZnakiKratek(Wartosc, Ile);
    for (int i = 0; i < Znaki.size(); ++i)
        if (Label* l = Etykieta(Nazwa + u'_' + QString::number(i + 1))) l->setCaption(Znaki[i]);
}

// Rok and IdStrukt must be set before printing starts. Clearing comes first, as it would otherwise
// wipe captions that the later steps fill in.
void TfrmQRepZ10::qrZ10BeforePrint() {
    CzyscQRLabel();
    lRok->setCaption(u"za "_s + QString::number(Rok) + u" r."_s);
    // One snapshot for both queries, so the figures and the element's data come from the same
    // state of the database even if others commit in between.
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    qrDzial1.clear();
    {
        db::Query q(Tr, u"SELECT * FROM WZ10 WHERE Rok = :rok  AND IdStrukt = :idstrukt"_s);
        q.bind(u"rok"_s, Rok).bind(u"idstrukt"_s, IdStrukt).exec();
        QStringList Pola;
        // The field names come from the result itself, so the columns named in the page methods
        // are matched by name and their order in the table does not matter. They are set even when
        // there is no row.
        for (int i = 0; i < q.columnCount(); ++i)
            Pola << q.columnName(i);
        qrDzial1.setFields(Pola);
        if (q.next()) {
            QVariantList Wiersz;
            for (int i = 0; i < q.columnCount(); ++i)
                Wiersz << q.value(i);
            qrDzial1.addRow(Wiersz);
        }
    }
    // The copied row is made current before LadujQRLabel reads EMAIL and AKTPRAW from it.
    qrDzial1.first();
    // These stay null when the element has no OStrukt row, and the PKD and unit e-mail boxes are
    // then left blank.
    QVariant KodPKD, NrRegon, Email;
    {
        db::Query q(Tr,
                    u" SELECT OStrukt.KodPKD, OStrukt.NrRegon, OStrukt.EMAIL FROM OStrukt WHERE Id = :Id"_s);
        q.bind(u"Id"_s, IdStrukt).exec();
        if (q.next()) {
            KodPKD = q.value(0);
            NrRegon = q.value(1);
            Email = q.value(2);
        }
    }
    // Both queries have ended with their blocks before the commit; what follows works from the
    // copied values alone.
    Tr.commit();
    LadujQRLabel(KodPKD, NrRegon, Email);
}

void TfrmQRepZ10::LadujQRLabel(const QVariant& KodPKD, const QVariant& NrRegon, const QVariant& Email) {
    // There are two addresses: EMAIL of the WZ10 row goes to the EMAIL2 boxes, for the person
    // preparing the report, and EMAIL of OStrukt goes to the EMAIL boxes, for the reporting unit.
    const QVariant EmailSporz = qrDzial1.value(u"EMAIL"_s);
    if (!EmailSporz.isNull()) WpiszDoKratek(u"EMAIL2"_s, EmailSporz.toString().toUpper(), kKratkiEmail);
    if (!KodPKD.isNull()) WpiszDoKratek(u"KODPKD"_s, z10::KodPKDDoKratek(KodPKD.toString()), kKratkiPKD);
    // No NULL test is needed here: a null QVariant gives an empty string, which leaves the label
    // blank.
    qrlRegon->setCaption(NrRegon.toString());
    if (!Email.isNull()) WpiszDoKratek(u"EMAIL"_s, Email.toString().toUpper(), kKratkiEmail);
    // An empty name means there is no status to mark; otherwise the x goes into that one box.
    if (const QString l = z10::EtykietaStatusu(qrDzial1.value(u"AKTPRAW"_s)); !l.isEmpty())
        if (Label* e = Etykieta(l)) e->setCaption(u"x"_s);
}

} // namespace kelm::reports
