/*
 * Lays out two printed cards by placing labels and table fields on the bands of the base report.
 * The static-load form builds its bands once, in the constructor; before each preparation a hook
 * regroups the stored activities into one flat list, m_linie. The posture table and the
 * interpretation table both walk that list, each with its own line index and head counter, which
 * the hook resets, so it has to run before the bands ask for data. The monotony form keeps no such
 * state and prints straight from its two tables.
 */
#include "factors/climate_load/static_monotony/printouts/static_monotony_printouts.h"

#include "factors/climate_load/common/printout_support.h"
#include "factors/climate_load/static_monotony/cards/card_rows.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

using report::Band;
using report::Label;

// Height of one printed text line. It is also the distance by which a list heading pushes its line
// down.
constexpr double kWierszWydruku = 17;

// The base's headings of the measured values, moved or hidden by a card.
void ukryj(Band* b, std::initializer_list<const char16_t*> nazwy) {
    // Each name must be that of a control on the band, because the pointer from control is used
    // directly.
    for (const char16_t* n : nazwy)
        b->control(QString::fromUtf16(n))->setVisible(false);
}

// Static load: columns of the posture cells (left of the first, width of each).
constexpr double kKomorka0 = 190, kKomorka = 88;

// A band of posture lines, one per call while Indeks stays below the line count; its heading
// label (bold, shown on a list's first line) is returned.
Label* pasmoLinii(Band* b, const QString& naglowek, int& indeks,
                  const QList<TEdStatR1Form::LiniaPozycji>& linie) {
    b->setEnabled(true);
    // The index starts at -1 and is raised before the test, so with 3 lines the calls give 0, 1
    // and 2, and the fourth call ends the band. Both the index and the list are captured by
    // reference and are read long after this function returns, so callers must pass members of the
    // form, not locals.
    b->setNeedData([&indeks, &linie] { return ++indeks < linie.size(); });
    Label* l = napisWydruku(b, naglowek, 0, 0, 150);
    l->setBold(true);
    return l;
}

// The heading of the line's list on its first line: the line's controls move under it.
double pokazNaglowek(Label* l, const QString& naglowek) {
    l->setCaption(naglowek);
    l->setVisible(!naglowek.isEmpty());
    // The result is the top for the line's other labels: 17 under a heading, 0 without one. The
    // callers add one line height to it, so the band is 34 high with a heading and 17 without.
    return naglowek.isEmpty() ? 0 : kWierszWydruku;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Static load

TEdStatR1Form::TEdStatR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"POBCSTAT"_s);
    // The columns are declared from the same list that wynik later indexes by group and cell, so
    // fields and printed cells share one order.
    for (const QString& k : KolumnyCzasowPozycji())
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(u"CZASPRZERWY"_s, FieldType::Float);
    PTbl.setTableName(u"PSTATP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    for (const QString& k : {u"CZAS"_s, u"OBCZEWN"_s, u"CZASWZG"_s})
        PTbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    for (const QString& k : {u"KODPLECY"_s, u"KODRAMIONA"_s, u"KODNOGI"_s})
        PTbl.addField(k, FieldType::SmallInt);
    PTbl.addField(u"POZYCJA"_s, FieldType::String, 12);
    PTbl.setOrderBy(u"POMIARID"_s);
    wynik();
    czynnosci();
    pozycje();
    interpretacja();
    // The base may have set its own hook. It is kept and called first, since plain assignment
    // would replace it and drop the base's preparation.
    report::Report::Hook baza = QuickReport.onBeforePrint;
    QuickReport.onBeforePrint = [this, baza](report::Report& r) {
        if (baza) baza(r);
        QuickReportBeforePrint();
    };
}

void TEdStatR1Form::QuickReportBeforePrint() {
    // Each preparation starts from the stored activities again.
    m_linie.clear();
    // Without this reset a second preparation would print neither table: the head counters would
    // be past 0 and the line indexes past the end of the list.
    m_glowkaPozycji = m_glowkaInterpretacji = 0;
    m_pozycja = m_interpretacja = -1;
    // With the activities closed the list stays empty, and then both heads and both line bands
    // report no data.
    if (!PTbl.isOpen()) return;
    const GrupowaniePozycji g = GrupujPozycje(czynnosciKarty(PTbl));
    // This call decides which groups are printed, in what order and under which heading; the
    // postures themselves are taken from g by the group number.
    for (const ListaPozycji& l : ListyPozycjiDoRaportu(g, true)) {
        bool pierwsza = true;
        for (const PozycjaCiala& p : g.Listy[size_t(l.Grupa)]) {
            // A list of three postures gives the headings "name", empty, empty, and pokazNaglowek
            // hides the label for an empty one. A list without postures adds no line, so its
            // heading is not printed either.
            m_linie << LiniaPozycji{pierwsza ? l.Naglowek : QString(), p};
            pierwsza = false;
        }
    }
}

void TEdStatR1Form::wynik() {
    ukryj(PrimaryMeas, {u"lParametr", u"QRLabel23", u"lZmierzona", u"lWartDop", u"lDopuszczalna",
                        u"lKrotnosc", u"lJednostka"});
    Band* h = PrimaryMeas;
    napisWydruku(h, u"lCzasyTrwania"_s, 0, 18, 718, u"Czasy trwania czynności w % czasu zmiany roboczej"_s)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The base's number heading moves down to 52, level with the category headings, to leave room
    // for the title and the two group headings above.
    h->control(u"lLp"_s)->setTop(52);
    // The column runs from 35 to 185 and so ends 5 before the first posture cell at 190.
    napisWydruku(h, u"lPracownicy"_s, 35, 52, kKomorka0 - 40, u"Pracownicy"_s);
    // The two headings span their own cells: forced from 190 over 4 * 88 = 352 to 542, unforced
    // from there over 176 to 718, the right edge of the title.
    napisWydruku(h, u"lPozW"_s, kKomorka0, 36, 4 * kKomorka, u"Pozycja wymuszona"_s)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    napisWydruku(h, u"lPozNW"_s, kKomorka0 + 4 * kKomorka, 36, 2 * kKomorka, u"Pozycja nie wymuszona"_s)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int k = 0; k < kKomorekGrupy; ++k)
        napisWydruku(h, u"lKategoria"_s + QString::number(k + 1), kKomorka0 + k * kKomorka, 52, kKomorka - 4,
                     u"Kategoria "_s + QString::number(KategoriaKomorki(k)));
    h->setHeight(72);

    // The three group rows are laid out inside a single band, so one record of Tbl prints the
    // whole table.
    uzyjPasma(PrimaryMeas1, Tbl);
    const QString grupy[kGrupObcStat] = {u"Mężczyźni"_s, u"Kobiety i młodociani"_s, u"Młodociane"_s};
    const QStringList kolumny = KolumnyCzasowPozycji();
    for (int w = 0; w < kGrupObcStat; ++w) {
        const double y = w * kWierszWydruku;
        napisWydruku(PrimaryMeas1, u"lLpW"_s + QString::number(w + 1), 0, y, 30, QString::number(w + 1));
        napisWydruku(PrimaryMeas1, u"lGrupa"_s + QString::number(w + 1), 35, y, kKomorka0 - 40, grupy[w]);
        // Cell 2 of the second group, for example, stands at left 190 + 2 * 88 = 366 and top 17.
        // The width is 4 less than the cell, which keeps neighbouring numbers apart.
        for (int k = 0; k < kKomorekGrupy; ++k)
            poleWydruku(PrimaryMeas1, kolumny[IndeksCzasu(w, k)], kKomorka0 + k * kKomorka, y, kKomorka - 4);
    }
    PrimaryMeas1->setHeight(kGrupObcStat * kWierszWydruku + 4);
}

void TEdStatR1Form::czynnosci() {
    uzyjPasma(Detail, PTbl);
    // The last two numbers of an entry are left and width, and columns must be kept from
    // overlapping by hand: the description ends at 35 + 255 = 290 and the time starts at 295. The
    // last column ends at 715.
    szczegoly(PrimaryPMeas, Detail,
              {
                  {u"CZYNNOSC"_s, u"Opis czynności"_s, {}, 35, 255},
                  {u"CZAS"_s, u"Czas"_s, u"[s]"_s, 295, 60},
                  {u"OBCZEWN"_s, u"Obciąż."_s, u"[kg]"_s, 360, 55},
                  {u"POZYCJA"_s, u"Pozycja"_s, {}, 420, 95},
                  {u"KODPLECY"_s, u"Plecy"_s, {}, 520, 60},
                  {u"KODRAMIONA"_s, u"Ramiona"_s, {}, 585, 65},
                  {u"KODNOGI"_s, u"Nogi"_s, {}, 655, 60},
              });
}

void TEdStatR1Form::pozycje() {
    // The head, once per report.
    Band* h = QRSubDetail3;
    h->setEnabled(true);
    // This band has no table behind it. The counter is compared before it is raised, so the first
    // call gives one head and the next call ends the band; with no postures even the first call
    // gives none.
    h->setNeedData([this] { return m_glowkaPozycji++ == 0 && !m_linie.isEmpty(); });
    napisWydruku(h, u"lOznacz"_s, 0, 4, 70, u"Oznacz. "_s);
    napisWydruku(h, u"lPozCiala"_s, 0, 20, 70, u"poz. ciała"_s);
    napisWydruku(h, u"lOznCzynn"_s, 160, 12, 150, u"Oznaczenie czynności"_s);
    napisWydruku(h, u"lCzasP"_s, 320, 4, 70, u"Czas"_s);
    napisWydruku(h, u"lCzasPJ"_s, 320, 20, 70, u"[s]"_s);
    napisWydruku(h, u"lKatPoz"_s, 400, 4, 200, u"Kategoria pozycji"_s)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    napisWydruku(h, u"lKatW"_s, 400, 20, 95, u"wymuszona"_s);
    napisWydruku(h, u"lKatNW"_s, 505, 20, 95, u"niewymuszona"_s);
    // The heading is wider than its column, so it wraps and gets a height of 32 to hold two lines.
    napisWydruku(h, u"lKatObcN"_s, 610, 4, 108, u"Kategoria obciążenia"_s)->setWordWrap(true);
    h->control(u"lKatObcN"_s)->setHeight(32);
    h->setHeight(40);

    // One posture per line.
    Band* b = QRSubDetail4;
    // The labels are created once without text and kept in members; the callback below fills and
    // moves them for each line.
    lPrac = pasmoLinii(b, u"lPrac"_s, m_pozycja, m_linie);
    lPozC = napisWydruku(b, u"lPozC"_s, 0, 17, 70);
    lCzynn = napisWydruku(b, u"lCzynn"_s, 80, 17, 230);
    lCzas = napisWydruku(b, u"lCzas"_s, 320, 17, 70);
    lPozW = napisWydruku(b, u"lPozW"_s, 400, 17, 95);
    lPozNW = napisWydruku(b, u"lPozNW"_s, 505, 17, 95);
    lKatObc = napisWydruku(b, u"lKatObc"_s, 610, 17, 100);
    poBazieWydruku(b, [this](Band& p, bool&) {
        // The data callback has already advanced m_pozycja to the line being printed, so it is a
        // valid index here.
        const LiniaPozycji& l = m_linie[m_pozycja];
        const WierszPozycjiWydruku w = PokazPozycje(l.Pozycja);
        const double y = pokazNaglowek(lPrac, l.Naglowek);
        for (Label* e : {lPozC, lCzynn, lCzas, lPozW, lPozNW, lKatObc})
            e->setTop(y);
        lPozC->setCaption(w.lPozC);
        lCzynn->setCaption(w.lCzynn);
        lCzas->setCaption(w.lCzas);
        lPozW->setCaption(w.lPozW);
        lPozNW->setCaption(w.lPozNW);
        lKatObc->setCaption(w.lKatObc);
        p.setHeight(y + kWierszWydruku);
    });
}

void TEdStatR1Form::interpretacja() {
    Band* h = QRSubDetail5;
    h->setEnabled(true);
    // The head needs a counter of its own: the posture table has already raised m_glowkaPozycji,
    // and sharing it would leave this head out.
    h->setNeedData([this] { return m_glowkaInterpretacji++ == 0 && !m_linie.isEmpty(); });
    napisWydruku(h, u"lOznacz2"_s, 0, 4, 70, u"Oznacz. "_s);
    napisWydruku(h, u"lPozCiala2"_s, 0, 36, 70, u"poz. ciała"_s);
    napisWydruku(h, u"lCzasyTrwania2"_s, 80, 4, 528, u"Czasy trwania czynności w % czasu zmiany roboczej"_s)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The literals repeat the cell width of 88: 80 + 4 * 88 = 432, and 432 + 2 * 88 = 608, just
    // before the interpretation column at 612. The category headings below use kKomorka, so a
    // change of that width must be carried over to these numbers.
    napisWydruku(h, u"lPozW2"_s, 80, 20, 352, u"Pozycja wymuszona"_s)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    napisWydruku(h, u"lPozNW2"_s, 432, 20, 176, u"Pozycja nie wymuszona"_s)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int k = 0; k < kKomorekGrupy; ++k)
        napisWydruku(h, u"lKategoria2"_s + QString::number(k + 1), 80 + k * kKomorka, 36, kKomorka - 4,
                     u"Kategoria "_s + QString::number(KategoriaKomorki(k)));
    napisWydruku(h, u"lInterpretacja"_s, 612, 4, 106, u"Interpretacja  obciążenia statycznego"_s)
        ->setWordWrap(true);
    h->control(u"lInterpretacja"_s)->setHeight(48);
    h->setHeight(56);

    Band* b = QRSubDetail6;
    // The band goes through m_linie a second time with m_interpretacja, so both tables list the
    // same postures in the same order under the same headings.
    lPrac2 = pasmoLinii(b, u"lPrac2"_s, m_interpretacja, m_linie);
    lPozC2 = napisWydruku(b, u"lPozC2"_s, 0, 17, 70);
    for (int k = 0; k < kKomorekGrupy; ++k)
        lKat[size_t(k)] =
            napisWydruku(b, u"lKat"_s + QString::number(k + 1), 80 + k * kKomorka, 17, kKomorka - 4);
    lOcena = napisWydruku(b, u"lOcena"_s, 612, 17, 106);
    poBazieWydruku(b, [this](Band& p, bool&) {
        const LiniaPozycji& l = m_linie[m_interpretacja];
        const CzasyPozycjiTekst t = PokazCzasyPozycji(l.Pozycja);
        const double y = pokazNaglowek(lPrac2, l.Naglowek);
        lPozC2->setTop(y);
        lPozC2->setCaption(QString::number(l.Pozycja.Numer));
        for (int k = 0; k < kKomorekGrupy; ++k) {
            lKat[size_t(k)]->setTop(y);
            lKat[size_t(k)]->setCaption(t.Komorki[size_t(k)]);
        }
        lOcena->setTop(y);
        lOcena->setCaption(t.Ocena);
        p.setHeight(y + kWierszWydruku);
    });
}

// ---------------------------------------------------------------------------------------
// Monotony

TEdMonotR1Form::TEdMonotR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PMONOT"_s);
    for (const QString& k : {u"LICZBAPOW1"_s, u"LICZBAPOW2"_s, u"LICZBAPOW3"_s})
        Tbl.addField(k, FieldType::Integer);
    PTbl.setTableName(u"PMONOTP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    PTbl.addField(u"CZAS"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    PTbl.addField(u"KLASOPER"_s, FieldType::String, 10);
    PTbl.addField(u"LICZBAOPER"_s, FieldType::SmallInt);
    PTbl.setOrderBy(u"POMIARID"_s);

    // The counts: one line each, the measured value only.
    QRLabel23->setCaption(u"Wartość zmierzona"_s); // wrapped over the hidden second line
    QRLabel23->setHeight(32);
    QRLabel23->setWordWrap(true);
    ukryj(PrimaryMeas, {u"lZmierzona"});
    uzyjPasma(PrimaryMeas1, Tbl);
    const struct {
        QString opis, kolumna;
    } liczby[] = {
        {u"Liczba powtórzeń na zmianę roboczą dla operacji precyzyjnej"_s, u"LICZBAPOW1"_s},
        {u"Liczba powtórzeń na zmianę roboczą dla operacji do 10kg"_s, u"LICZBAPOW2"_s},
        {u"Liczba powtórzeń na zmianę roboczą dla operacji ponad 10kg"_s, u"LICZBAPOW3"_s},
    };
    int n = 0;
    for (const auto& l : liczby) {
        // Each count takes two text lines because its description wraps within a height of 32. The
        // tops are 0, 34 and 68, and the band becomes 3 * 34 + 2 = 104 high.
        const double y = n * 2 * kWierszWydruku;
        napisWydruku(PrimaryMeas1, u"lLpM"_s + QString::number(n + 1), 0, y, 30, QString::number(n + 1));
        Label* opis = PrimaryMeas1->addLabel(u"lParM"_s + QString::number(n + 1), 35, y, 250, 32, l.opis);
        opis->setWordWrap(true);
        poleWydruku(PrimaryMeas1, l.kolumna, 290, y, 100);
        ++n;
    }
    PrimaryMeas1->setHeight(n * 2 * kWierszWydruku + 2);

    // The operations.
    uzyjPasma(Detail, PTbl);
    // The second and third texts of an entry read as one heading over two lines, such as "Liczba
    // op." and "na zmianę".
    szczegoly(PrimaryPMeas, Detail,
              {
                  {u"CZYNNOSC"_s, u"Nazwa operacji"_s, {}, 35, 330},
                  {u"CZAS"_s, u"Czas"_s, u"[s]"_s, 370, 80},
                  {u"KLASOPER"_s, u"Typ"_s, u"operacji"_s, 455, 120},
                  {u"LICZBAOPER"_s, u"Liczba op."_s, u"na zmianę"_s, 580, 138},
              });
}

} // namespace kelm::climate_load
