/*
 * Registers six summary protocols, each a descriptor of a table, its columns, its legend and the
 * rules that turn stored values into text. Plain methods need only value rules; NDS, the customer
 * methods and Risk Score also pass a Rozszerzenie, which receives the form and installs handlers
 * on it. PoStarcie then prepares footer labels for a run, and PoLinii fills or blanks cells line
 * by line. The functions after the registration compute texts, heights and counts from their
 * arguments alone, without touching the form.
 */
#include "reports/summary_protocol_own.h"

#include "core/database_connection.h"
#include "core/number_format.h"
#include "core/options.h"
#include "factors/own/rules/customer_methods.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/band.h"
#include "platform/report/data_source.h"
#include "reports/summary_protocol.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// Two columns of 172 from 266 end at 610, a gap of 2 before the date column at 612. Keep that sum
// when changing a number, since dodajRiskScore fits eight narrow columns into the same span.
constexpr double kLewo = 266, kKolumna = 172, kTerminLewo = 612, kTerminSzer = 84;

KolumnaProtokolu termin() {
    return {u"Termin nast.\rbadania"_s, kTerminLewo, kTerminSzer, u"TERMNASTBAD"_s, {}};
}

QString liczba(const QVariant& v) {
    return v.isNull() || !v.isValid() ? QString() : core::FormatujLiczbe(v.toDouble());
}

// Callers use the result at once, so Nazwa has to be a label the band already holds.
report::Label* etykieta(report::Band* b, const QString& Nazwa) {
    return b->control<report::Label>(Nazwa);
}

// A method printing two values of its table, each by a rule of its own.
struct WartoscMetody {
    // Regula links the two halves: Tekst is registered under it and the column refers to it by the
    // same string.
    QString Naglowek, Pole, Regula;
    RegulaWartosci Tekst;
};
// Serves the methods whose line is just two values. The columns start at 266 and 438 (266 + 1 ×
// 172), and the date follows. A method whose own texts already use the mark 1) has to pass a later
// one as Przypis.
void dodajDwieWartosci(const QString& Klasa, const QString& Tabela, const std::array<WartoscMetody, 2>& W,
                       QStringList Legenda = {}, const QString& Przypis = u"1)"_s) {
    OpisProtokolu o{Klasa, Tabela, {}, {}, std::move(Legenda), Przypis};
    for (int i = 0; i < 2; ++i) {
        DodajReguleWartosci(W[i].Regula, W[i].Tekst);
        o.Kolumny.append({W[i].Naglowek, kLewo + i * kKolumna, kKolumna, W[i].Pole, W[i].Regula});
    }
    o.Kolumny.append(termin());
    o.Wlasny = true;
    DodajOpisProtokolu(std::move(o));
}

// ---- five steps, criteria, fire risk -------------------------------------------------------

void dodaj5Krok() {
    // The headings use the marks 1) and 2), explained by the legend, so the descriptor gets 3)
    // instead of the default.
    dodajDwieWartosci(
        u"TfrmRepZbCz5Krok"_s, u"PCZYNNWL_1"_s,
        {WartoscMetody{u"Prawdopodobieństwo\rnastępstw 1)"_s, u"PRAWDOP"_s, u"5 kroków: prawdopodobieństwo"_s,
                       [](const report::DataSource& w) {
                           return PozycjaListy(own::PozycjePrawdopodobienstwa(), w.value(u"PRAWDOP"_s));
                       }},
         WartoscMetody{u"Ciężkość\rnastępstw 2)"_s, u"CIEZKOSC"_s, u"5 kroków: ciężkość"_s,
                       [](const report::DataSource& w) {
                           return PozycjaListy(own::PozycjeCiezkosci(), w.value(u"CIEZKOSC"_s));
                       }}},
        {u"1) Mało prawdopodobne następstwa zagrożeń, nie powinny wystąpić w całym okresie "
         u"aktywności zawodowej pracownika"_s,
         u"    Prawdopodobne następstwa zagrożeń, mogą wystąpić nie więcej niż kilkakrotnie w "
         u"okresie aktywności zawodowej pracownika"_s,
         u"    Wysoce prawdopodobne następstwa zagrożeń, mogą wystąpić wielokrotnie w okresie "
         u"aktywności zawodowej pracownika"_s,
         u"2) Ciężkość następstw jest mała, urazy i choroby bez długotrwałych dolegliwości i "
         u"absencji w pracy"_s,
         u"    Ciężkość następstw jest średnia, urazy i choroby z niewielkimi, lecz długotrwałymi "
         u"lub nawracającymi dolegliwościami"_s,
         u"    Ciężkość następstw jest duża, urazy i choroby powodujące ciężkie i stałe "
         u"dolegliwości lub śmierć"_s},
        u"3)"_s);
}

void dodajKryteria() {
    dodajDwieWartosci(u"TfrmRepZbCzKryt"_s, u"PCZYNNWL_2"_s,
                      {WartoscMetody{u"Wskaźnik\rprawdopodobieństwa"_s, u"PRAWDNAST"_s, u"kryteria: wskaźnik"_s,
                                     [](const report::DataSource& w) {
                                         const QVariant v = w.value(u"PRAWDNAST"_s);
                                         return v.isNull() || !v.isValid() ? QString()
                                                                           : core::FormatujDwaMiejsca(v.toDouble());
                                     }},
                       WartoscMetody{u"Ciężkość\rnastępstw"_s, u"CIEZKNAST"_s, u"kryteria: ciężkość"_s,
                                     [](const report::DataSource& w) {
                                         return TekstCiezkosciKryt(w.value(u"CIEZKNAST"_s).toInt());
                                     }}});
}

void dodajFR() {
    dodajDwieWartosci(u"TfrmRepZbFR"_s, u"PCZYNNWL_FR"_s,
                      {WartoscMetody{u"Prawdopodobieństwo"_s, u"PRAWD"_s, u"ryzyko pożarowe: prawdopodobieństwo"_s,
                                     [](const report::DataSource& w) {
                                         return PozycjaListy(own::PozycjePrawdFR(), w.value(u"PRAWD"_s));
                                     }},
                       WartoscMetody{u"Waga"_s, u"WAGA"_s, u"ryzyko pożarowe: waga"_s,
                                     [](const report::DataSource& w) {
                                         return PozycjaListy(own::PozycjeWagiFR(), w.value(u"WAGA"_s));
                                     }}});
}

// ---- NDS/NDN -------------------------------------------------------------------------------

void dodajNDS() {
    // One column of 2 × 172 = 344 replaces the usual pair. It has neither field nor rule, because
    // its text is gathered from several rows of the table by PoLinii below.
    OpisProtokolu o{u"TfrmRepZbCzNDS"_s,
                    u"PCZYNNWL_3"_s,
                    {},
                    {{u"Parametry: wartość zmierzona / wartości dopuszczalne*\rM (K,Kc,Mł)"_s, kLewo,
                      2 * kKolumna, {}, {}},
                     termin()},
                    {PrzypisNDS()}};
    o.Wlasny = true;
    o.WierszeSesji = true;
    // The handler is stored in f and captures f by reference, so it must not outlive this form.
    o.Rozszerzenie = [](TRepZbPom& f) {
        f.PoLinii = [&f](const report::DataSource& w) {
            // Prepared once for the run, executed for each line.
            db::Query& q = f.Transakcja()->prepared(
                u"SELECT Nazwa, Jednostka, WartZm, WartDopM3, WartDopK3, WartDopKc3, WartDopMl3, "
                u"Precyzja FROM PCZYNNWL_3 WHERE Id = :Id AND IdCzynn = :IdCzynn AND IdSesjaPom = "
                u":IdSesjaPom ORDER BY NrParam"_s);
            // All three ids are needed: without IdSesjaPom, parameters stored under other sessions
            // would join this line's cell.
            q.bind(u"Id"_s, w.value(u"ID"_s))
                .bind(u"IdCzynn"_s, w.value(u"IDCZYNN"_s))
                .bind(u"IdSesjaPom"_s, w.value(u"IDSESJAPOM"_s))
                .exec();
            QList<own::TParametr> p;
            // Values are read by position, so this order must follow the SELECT list. ORDER BY
            // NrParam decides which mark a parameter gets and which ones fall beyond the tenth.
            while (q.next()) {
                own::TParametr t;
                t.Nazwa = q.value(0).toString();
                t.Jednostka = q.value(1).toString();
                t.WartZm = q.value(2).toFloat();
                t.WartDopM3 = q.value(3).toFloat();
                t.WartDopK3 = q.value(4).toFloat();
                t.WartDopKc3 = q.value(5).toFloat();
                t.WartDopMl3 = q.value(6).toFloat();
                t.Precyzja = qint16(q.value(7).toInt());
                p.append(t);
            }
            // Text and height must count the same parameters, so both stop at ten: 12 parameters
            // give ten blocks and a height of 303, three give 93. For none the formula would give
            // only 3, hence the fixed 18.
            f.UstawWartosc(0, TekstParametrowNDS(p));
            // A measurement without parameters (one factor chosen) keeps a line's height.
            f.UstawWysokoscLinii(p.isEmpty() ? 18 : WysokoscLiniiNDS(std::min<int>(int(p.size()), 10)));
            return true;
        };
    };
    DodajOpisProtokolu(std::move(o));
}

// ---- customer methods ----------------------------------------------------------------------

void dodajKlienta() {
    // The first two columns have no field, since their source table depends on the run; PoLinii
    // writes them as values 0 and 1. The empty legend entry keeps a row for the women's footnote.
    OpisProtokolu o{u"TfrmRepZbIqPiTi"_s,
                    u"PCZYNNWL_IQP"_s,
                    {},
                    {{u"Wartość zmierzona /\rwartość dopuszczalna"_s, kLewo, kKolumna, {}, {}},
                     {u"Liczba\rpunktów"_s, kLewo + kKolumna, kKolumna, {}, {}},
                     termin()},
                    {u"maksymalna liczba punktów na skali:"_s, QString()}};
    o.Wlasny = true;
    o.Rozszerzenie = [](TRepZbPom& f) {
        auto* lMaks = etykieta(f.DetailFooter, u"lLegenda0"_s);
        auto* maks = f.DetailFooter->addLabel(u"lMaksPkt"_s, lMaks->left() + 220, lMaks->top(), 60, 16);
        auto* pusta = etykieta(f.DetailFooter, u"lLegenda1"_s);
        auto* qrlInfo = f.DetailFooter->addLabel(u"qrlInfo"_s, pusta->left(), pusta->top(), 300, 16,
                                                 u"*) wartość dopuszczalna dla kobiet"_s);
        f.UstawWysokoscLinii(33);
        // PoLinii only ever shows the footnote, so one line with a women's limit keeps it visible
        // for the rest of the run. Hiding it here stops it from carrying over into another start.
        f.PoStarcie = [&f, maks, qrlInfo] {
            qrlInfo->setVisible(false);
            maks->setCaption(MaksimumSkaliKlienta(f.Przebieg().Tag));
        };
        f.PoLinii = [&f, qrlInfo](const report::DataSource& w) {
            // The method's table (its number of threshold pairs differs) read by the line's ids.
            const QString Tabela = f.Przebieg().Tabela.isEmpty() ? f.Opis().Tabela : f.Przebieg().Tabela.toUpper();
            db::Query& q = f.Transakcja()->prepared(
                u"SELECT * FROM "_s + Tabela + u" WHERE Id = :Id AND IdCzynn = :IdCzynn AND IdSesjaPom = :IdSesjaPom"_s);
            q.bind(u"Id"_s, w.value(u"ID"_s))
                .bind(u"IdCzynn"_s, w.value(u"IDCZYNN"_s))
                .bind(u"IdSesjaPom"_s, w.value(u"IDSESJAPOM"_s))
                .exec();
            // Without a row both cells are cleared, and the handler returns false in the layout of
            // all factors but true otherwise.
            if (!q.next()) {
                for (int i = 0; i < 2; ++i) f.UstawWartosc(i, QString());
                return !f.Wszystkie();
            }
            // SELECT * leaves the number and order of columns to the table, so values are found by
            // name, in upper case whatever case the database returns.
            QHash<QString, int> kolumny;
            for (int i = 0; i < q.columnCount(); ++i) kolumny.insert(q.columnName(i).toUpper(), i);
            auto pole = [&](const QString& n) {
                const int i = kolumny.value(n, -1);
                return i < 0 ? QVariant() : q.value(i);
            };
            OcenaKlienta o;
            o.TypDanych = pole(u"TYPDANYCH"_s).toInt();
            o.WartOc = pole(u"WARTOC"_s).toDouble();
            o.Precyzja = pole(u"PRECYZJA"_s).toInt();
            o.TypWartDop = pole(u"TYPWARTDOP"_s).toInt();
            // All nine pairs are tried for each table. A column that is absent yields an invalid
            // QVariant and so 0; LiczbaProgowKlienta later keeps the pairs beyond the method's own
            // count out of the maximum.
            for (int i = 0; i < 9; ++i) {
                o.WartDopM[size_t(i)] = pole(u"WARTDOPM_%1"_s.arg(i + 1)).toDouble();
                o.WartDopK[size_t(i)] = pole(u"WARTDOPK_%1"_s.arg(i + 1)).toDouble();
            }
            const TekstyKlienta t = TekstyOcenyKlienta(f.Przebieg().Tag, o, f.Wszystkie());
            f.UstawWartosc(0, t.Wartosc);
            f.UstawWartosc(1, t.Punkty);
            if (t.PrzypisKobiet) qrlInfo->setVisible(true);
            return true;
        };
    };
    DodajOpisProtokolu(std::move(o));
}

// ---- Risk Score ----------------------------------------------------------------------------

void dodajRiskScore() {
    // The lambda copies pole because the list of pairs is gone after the loop, while the
    // registered rule is used later.
    for (const auto& [nazwa, pole] : {std::pair{u"Risk Score: S przed"_s, u"WART_S_PRZED"_s},
                                      {u"Risk Score: P przed"_s, u"WART_P_PRZED"_s},
                                      {u"Risk Score: E przed"_s, u"WART_E_PRZED"_s},
                                      {u"Risk Score: S po"_s, u"WART_S_PO"_s},
                                      {u"Risk Score: P po"_s, u"WART_P_PO"_s},
                                      {u"Risk Score: E po"_s, u"WART_E_PO"_s}})
        DodajReguleWartosci(nazwa, [pole](const report::DataSource& w) { return liczba(w.value(pole)); });
    DodajReguleWartosci(u"Risk Score: ryzyko przed"_s, [](const report::DataSource& w) {
        return TekstRyzykaRS(w.value(u"OPIS_RYZ_PRZED"_s), w.value(u"WART_RYZ_PRZED"_s));
    });
    DodajReguleWartosci(u"Risk Score: ryzyko po"_s, [](const report::DataSource& w) {
        return TekstRyzykaRS(w.value(u"OPIS_RYZ_PO"_s), w.value(u"WART_RYZ_PO"_s));
    });
    constexpr double s = 26, r = 86;
    // The second group starts at 266 + 3 × 28 + 86 + 2 = 438. Its risk column starts at 438 + 84 =
    // 522 and takes the rest up to the date column, 612 - 2 - 522 = 88, so it adapts to changes of
    // s and r.
    const double po = kLewo + 3 * (s + 2) + r + 2;
    OpisProtokolu o{
        u"TfrmRepZbRiskScore"_s,
        u"PCZYNNWL_RISKSCORE"_s,
        u"Przed zastosowaniem środków ochronnych  /  po zastosowaniu środków ochronnych"_s,
        {{u"S"_s, kLewo, s, u"WART_S_PRZED"_s, u"Risk Score: S przed"_s},
         {u"P"_s, kLewo + (s + 2), s, u"WART_P_PRZED"_s, u"Risk Score: P przed"_s},
         {u"E"_s, kLewo + 2 * (s + 2), s, u"WART_E_PRZED"_s, u"Risk Score: E przed"_s},
         {u"Ryzyko"_s, kLewo + 3 * (s + 2), r, u"WART_RYZ_PRZED"_s, u"Risk Score: ryzyko przed"_s},
         {u"S"_s, po, s, u"WART_S_PO"_s, u"Risk Score: S po"_s},
         {u"P"_s, po + (s + 2), s, u"WART_P_PO"_s, u"Risk Score: P po"_s},
         {u"E"_s, po + 2 * (s + 2), s, u"WART_E_PO"_s, u"Risk Score: E po"_s},
         {u"Ryzyko"_s, po + 3 * (s + 2), kTerminLewo - 2 - (po + 3 * (s + 2)), u"WART_RYZ_PO"_s,
          u"Risk Score: ryzyko po"_s},
         termin()},
        {u"Wartości ryzyka metody Risc score "_s, QString(), QString(), QString(), QString(), QString()}};
    o.Wlasny = true;
    // The risk rules read these two fields from the line, yet no column has them as its own field.
    o.PolaDodatkowe = {u"OPIS_RYZ_PRZED"_s, u"OPIS_RYZ_PO"_s};
    // Labels are created once here and get their captions at each start. The six legend entries
    // match lLegenda0 for the heading and lLegenda1 to lLegenda5 for the scale.
    o.Rozszerzenie = [](TRepZbPom& f) {
        auto* naglowek = etykieta(f.DetailFooter, u"lLegenda0"_s);
        naglowek->setBold(true);
        auto* wersja = f.DetailFooter->addLabel(u"lWersjaRS"_s, naglowek->left() + 230, naglowek->top(), 120, 16);
        QList<report::Label*> zakresy;
        for (int i = 1; i <= 5; ++i) {
            auto* opis = etykieta(f.DetailFooter, u"lLegenda%1"_s.arg(i));
            opis->setWidth(150);
            zakresy.append(
                f.DetailFooter->addLabel(u"lZakresRS%1"_s.arg(i), opis->left() + 160, opis->top(), 200, 16));
        }
        // PoStarcie writes this flag and PoLinii reads it. Both lambdas outlive this function, so
        // they share ownership instead of referring to a local. Until a start sets it, it counts
        // as switched off.
        auto skutki = std::make_shared<bool>(false);
        f.PoStarcie = [&f, wersja, zakresy, skutki] {
            *skutki = core::CzytajOParam(core::DajBazeDanych()).ORiskScoreSkutki;
            db::Query q(*f.Transakcja(), u"SELECT Wersja, Opis1, Opis2, Opis3, Opis4, Opis5, Ryzyko1, Ryzyko2, "
                                         u"Ryzyko3, Ryzyko4, Ryzyko5 FROM ORiskScore"_s);
            q.exec();
            int Wersji = 0;
            std::array<QString, 5> Opisy;
            std::array<double, 5> Ryzyka{};
            // The loop does not stop at a match, because the total number of versions decides
            // whether EtykietaWersjiRS prints anything. Values 1 to 5 are the descriptions and 6
            // to 10 the risks.
            while (q.next()) {
                ++Wersji;
                if (q.value(0).toInt() != f.Przebieg().WersjaRS) continue;
                for (int i = 0; i < 5; ++i) {
                    Opisy[size_t(i)] = q.value(1 + i).toString();
                    Ryzyka[size_t(i)] = q.value(6 + i).toDouble();
                }
            }
            const auto skala = SkalaRiskScore(Opisy, Ryzyka);
            for (int i = 0; i < 5; ++i) {
                etykieta(f.DetailFooter, u"lLegenda%1"_s.arg(i + 1))->setCaption(skala[i].first);
                zakresy[i]->setCaption(skala[i].second);
            }
            wersja->setCaption(EtykietaWersjiRS(f.Przebieg().WersjaRS, Wersji));
        };
        // Value 4 is the second S column: S, P, E and Ryzyko before the measures are 0 to 3.
        f.PoLinii = [&f, skutki](const report::DataSource&) {
            // The consequences after the measures only when the options ask for them.
            if (!*skutki) f.UstawWartosc(4, QString());
            return true;
        };
    };
    DodajOpisProtokolu(std::move(o));
}

} // namespace

void RejestrujProtokolyWlasne() {
    dodaj5Krok();
    dodajKryteria();
    dodajNDS();
    dodajRiskScore();
    dodajKlienta();
    dodajFR();
}

// Code 2 gives Pozycje[1]. Null, text that is not a number, 0 and a code past the end all give an
// empty string instead of an index out of range.
QString PozycjaListy(const QStringList& Pozycje, const QVariant& Kod) {
    bool ok = false;
    const int k = Kod.toInt(&ok);
    return ok && k >= 1 && k <= Pozycje.size() ? Pozycje[k - 1] : QString();
}

QString TekstCiezkosciKryt(int CiezkNast) {
    switch (CiezkNast) {
    case 1:
        return u"Mała"_s;
    case 2:
        return u"Średnia"_s;
    default:
        return u"Duża"_s;
    }
}

// Each parameter takes two printed lines, which WysokoscLiniiNDS counts on. With Precyzja 0, the
// values 3, 10, 8, 5 and 4 print as 3/10 (8,5,4).
QString TekstParametrowNDS(const QList<own::TParametr>& Parametry) {
    QStringList Bloki;
    const int n = std::min<int>(int(Parametry.size()), 10);
    for (int i = 0; i < n; ++i) {
        const own::TParametr& p = Parametry[i];
        auto f = [&p](float v) { return core::FormatujZMiejscami(double(v), p.Precyzja); };
        Bloki << QString(own::kZnakiParametrow[i]) + u") "_s + p.Nazwa + u" ["_s + p.Jednostka + u"]"_s +
                     u"\r\n"_s + u"   "_s + f(p.WartZm) + u"/"_s + f(p.WartDopM3) + u" ("_s + f(p.WartDopK3) +
                     u","_s + f(p.WartDopKc3) + u","_s + f(p.WartDopMl3) + u")"_s;
    }
    return Bloki.join(u"\r\n"_s);
}

double WysokoscLiniiNDS(int LiczbaParametrow) {
    return (2 * LiczbaParametrow) * 15 + 3;
}

QString PrzypisNDS() {
    return u"*) wartości dopuszczalne dla: M - mężczyzn, K - kobiet, Kc - kobiet w ciąży, Mł - młodocianych"_s;
}

// Tag 24 becomes method 1 and tag 28 method 5. A tag outside that range is never looked up, and a
// null result gives 0.
int LiczbaProgowKlienta(int Tag) {
    // The dialog's tags 24 to 28 are the methods 1 to 5 of the scales.
    const own::OpisMetodyKlienta* m = Tag >= 24 && Tag <= 28 ? own::MetodaKlienta(Tag - 23) : nullptr;
    return m ? std::min(m->LiczbaPar, own::kMaksParSkali) : 0;
}

QString MaksimumSkaliKlienta(int Tag) {
    switch (Tag) {
    case 24:
        return u"9"_s;
    case 25:
    case 26:
        return u"10"_s;
    case 27:
        return u"CR10"_s;
    case 28:
        return u"6"_s;
    default:
        return {};
    }
}

// std::round is no substitute: it sends a half away from zero and would turn 6.5 into 7.
int ZaokraglonePunkty(double Wartosc) {
    // The default rounding mode rounds a half to the even neighbour.
    return int(std::nearbyint(Wartosc));
}

// TypDanych decides which cell is filled; the other gets dashes. For tag 26 with WartOc 12, no
// decimals, thresholds 10, 30, 25, 20 and a women's limit of 18, the value reads 12/30 (18)* in
// the layout of all factors and 12/30/(18*) otherwise.
TekstyKlienta TekstyOcenyKlienta(int Tag, const OcenaKlienta& O, bool Wszystkie) {
    TekstyKlienta t;
    if (O.TypDanych == 0) {
        t.Wartosc = u"-/-"_s;
        // The chemical risk's prefix only in the layout of all factors.
        t.Punkty = own::TekstPunktow(Wszystkie && Tag == 27 ? int(own::tmCR) : 0, ZaokraglonePunkty(O.WartOc));
        return t;
    }
    const int k = LiczbaProgowKlienta(Tag);
    double M = 0, K = 0;
    // The first pair seeds each maximum, so the initial 0 does not compete with stored values.
    // With no thresholds both limits stay 0.
    for (int i = 0; i < k; ++i) {
        M = i == 0 ? O.WartDopM[size_t(i)] : std::max(M, O.WartDopM[size_t(i)]);
        K = i == 0 ? O.WartDopK[size_t(i)] : std::max(K, O.WartDopK[size_t(i)]);
    }
    t.Wartosc = core::FormatujZMiejscami(O.WartOc, O.Precyzja) + u"/"_s + core::FormatujZMiejscami(M, O.Precyzja);
    if (O.TypWartDop == 1) {
        const QString Kobiety = core::FormatujZMiejscami(K, O.Precyzja);
        t.Wartosc += Wszystkie ? u" ("_s + Kobiety + u")*"_s : u"/("_s + Kobiety + u"*)"_s;
        t.PrzypisKobiet = true;
    }
    t.Punkty = u"-"_s;
    return t;
}

QString TekstRyzykaRS(const QVariant& Opis, const QVariant& Wartosc) {
    return Opis.toString() + u" ("_s + liczba(Wartosc) + u")"_s;
}

// Four borders separate five lines, so neighbouring lines share one. With 20, 70, 200 and 400 the
// ranges are poniżej 20, 20 - 70, 70 - 200, 200 - 400 and powyżej 400. PoStarcie relies on this
// order to fill its labels by index.
QList<std::pair<QString, QString>> SkalaRiskScore(const std::array<QString, 5>& Opisy,
                                                  const std::array<double, 5>& Ryzyka) {
    auto l = [](double v) { return core::FormatujLiczbe(v); };
    return {{Opisy[0], u"poniżej "_s + l(Ryzyka[1])},
            {Opisy[1], l(Ryzyka[1]) + u" - "_s + l(Ryzyka[2])},
            {Opisy[2], l(Ryzyka[2]) + u" - "_s + l(Ryzyka[3])},
            {Opisy[3], l(Ryzyka[3]) + u" - "_s + l(Ryzyka[4])},
            {Opisy[4], u"powyżej "_s + l(Ryzyka[4])}};
}

// A single stored version needs no telling apart, so the label stays empty; with two stored,
// version 2 gives (Wersja: 2).
QString EtykietaWersjiRS(int Wersja, int LiczbaWersji) {
    return LiczbaWersji > 1 ? u"(Wersja: "_s + QString::number(Wersja) + u")"_s : QString();
}

} // namespace kelm::reports
