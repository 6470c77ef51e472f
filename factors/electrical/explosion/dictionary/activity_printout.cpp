/*
 * Builds the printed report of one activity and opens it in the preview. The constructor lays out
 * the bands once, with empty labels for the values; Przygotuj then reads the activity and its
 * criteria, fills those labels by name and prepares the pages. The detail band repeats for the
 * rows of Kryteria, while the activity's own values are copied into the title band by hand.
 * Przygotuj therefore has to run before the report is shown, as DrukujCzynnosc does.
 */
#include "factors/electrical/explosion/dictionary/activity_printout.h"

#include "core/data_mod.h"
#include "core/delphi.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/report_data.h"
#include "factors/electrical/rules/explosion.h"
#include "output/preview_window.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

using report::Band;
// The width of the printed area and the height of one text line, from which the positions in the
// title band are worked out.
constexpr double kSzer = 718, kW = 17;

// Keeps a NULL column apart from a stored 0: NULL gives an empty optional, which the zone
// description receives as a missing value.
std::optional<double> wartosc(const db::Dataset& d, const QString& k) {
    const db::Field& f = d.fieldByName(k);
    return f.isNull() ? std::nullopt : std::optional<double>(f.asFloat());
}

} // namespace

TfrmWybCzynnR1::TfrmWybCzynnR1() {
    using db::FieldType;
    Czynnosc.setTableName(u"PWYBUCHCZYNNOSC"_s);
    Kryteria.setTableName(u"PWYBUCHKWCZYNNOSC"_s);
    // The criteria print in this order, and CZYNNOSCID also fills the "Lp." column.
    Kryteria.setOrderBy(u"ID, CZYNNOSCID"_s);
    report::Report& r = QuickReport;
    r.setTitle(u"Zagrożenie wybuchem i pożarem"_s);

    Band* h = r.addBand(report::BandType::PageHeader, u"PageHeader"_s, 20);
    h->addLabel(u"qrlWydrukowano"_s, 0, 0, kSzer, 16, {})->setAlignment(Qt::AlignRight);

    Band* t = r.addBand(report::BandType::Title, u"Title"_s, 9 * kW + 60);
    t->addLabel(u"lDanePom"_s, 0, 0, kSzer, 16, u"Dane pomiarowe"_s)->setBold(true);
    t->addLabel(u"lCzynnosc"_s, 0, kW, 100, 16, u"Czynność : "_s);
    qrlNazwa = t->addLabel(u"qrlNazwa"_s, 105, kW, kSzer - 105, 16);
    const struct {
        const char16_t *n, *tekst;
        double x, w;
    } naglowki[] = {{u"lLp", u"Lp.", 0, 30},
                    {u"lParametr", u"Parametr", 35, 250},
                    {u"lWart", u"Wartość", 290, 100},
                    {u"lDop", u"Wartość", 395, 100},
                    {u"lKrotnosc", u"Krotność", 500, 100},
                    {u"lJednostka", u"Jednostka", 605, 113}};
    // The headings take two lines: these stand at 2 * 17 + 4 = 38, and the second words of the two
    // value columns one line lower, at 55.
    for (const auto& n : naglowki)
        t->addLabel(QString::fromUtf16(n.n), n.x, 2 * kW + 4, n.w, 16, QString::fromUtf16(n.tekst));
    t->addLabel(u"lZmierzona"_s, 290, 3 * kW + 4, 100, 16, u"zmierzona"_s);
    t->addLabel(u"lDopuszczalna"_s, 395, 3 * kW + 4, 100, 16, u"dopuszczalna"_s);
    const struct {
        const char16_t *opis, *jednostka;
    } linie[] = {{u"Sumaryczna waga kryteriów (W)", u""},
                 {u"Sumaryczna zważona względna waga kryteriów (Z)", u""},
                 {u"Poziom oceny czynnika (n)", u""},
                 {u"Czas pracy ", u"[min]"},
                 {u"Czas narażenia ", u"[min]"},
                 {u"Strefa  zagrożenia wybuchem", u""},
                 {u"Wynik oceny (p)", u""}};
    // The first result row stands at 4 * 17 + 8 = 76 and the seventh at 76 + 6 * 17 = 178. After
    // the loop y is 195, so the memo below starts at 199.
    double y = 4 * kW + 8;
    for (int i = 0; i < 7; ++i, y += kW) {
        const QString n = QString::number(i + 1);
        t->addLabel(u"lNr"_s + n, 0, y, 30, 16, n);
        t->addLabel(u"lOpis"_s + n, 35, y, 250, 16, QString::fromUtf16(linie[i].opis));
        // The value labels are named qrlWart1 to qrlWart7; Przygotuj finds them by these names, so
        // both places must change together.
        t->addLabel(u"qrlWart"_s + n, 290, y, 100, 16);
        // An empty unit text adds no label; only the two time rows get one.
        if (*linie[i].jednostka)
            t->addLabel(u"lJedn"_s + n, 605, y, 113, 16, QString::fromUtf16(linie[i].jednostka));
    }
    mStrefy = t->addMemo(u"mStrefy"_s, 0, y + 4, kSzer, 16);
    mStrefy->setWordWrap(true);
    // The length of the zone description varies with the activity, so the memo wraps and may grow
    // beyond its 16 units.
    mStrefy->setAutoStretch(true);

    Band* d = r.addBand(report::BandType::Detail, u"Detail"_s, kW);
    Band* dh = r.addBand(report::BandType::ColumnHeader, u"PrimaryPMeas"_s, 36);
    dh->addLabel(u"lSzczDanePom"_s, 0, 0, kSzer, 16, u"Szczegółowe dane pomiarowe"_s)->setBold(true);
    dh->addLabel(u"lPLp"_s, 0, 18, 30, 16, u"Lp."_s);
    dh->addLabel(u"lPKryterium"_s, 35, 18, 300, 16, u"Nazwa kryterium"_s);
    dh->addLabel(u"lPWaga"_s, 600, 10, 55, 16, u"Waga"_s);
    dh->addLabel(u"lPW"_s, 600, 24, 55, 16, u"w"_s);
    dh->addLabel(u"lPWart"_s, 660, 10, 55, 16, u"Wart."_s);
    dh->addLabel(u"lPA"_s, 660, 24, 55, 16, u"a"_s);
    d->addField(u"CZYNNOSCID"_s, u"CZYNNOSCID"_s, 0, 0, 30, 16);
    d->addField(u"KRYTERIUM"_s, u"KRYTERIUM"_s, 35, 0, 560, 16)->setWordWrap(true);
    d->addField(u"WAGA"_s, u"WAGA"_s, 600, 0, 55, 16);
    d->addField(u"A"_s, u"A"_s, 660, 0, 55, 16);
    // The report is given a plain pointer, so the form keeps the source alive in m_zrodlo.
    m_zrodlo = std::make_unique<core::DatasetSource>(Kryteria);
    r.setDataSource(m_zrodlo.get());
    // An activity without criteria must still print its results in the title band.
    r.setPrintIfEmpty(true);

    Band* f = r.addBand(report::BandType::Summary, u"DetailFooter"_s, 50);
    f->addLabel(u"lPodpis"_s, 0, 14, 450, 16,
                u"Data i podpis osoby odpowiedzialnej  za merytoryczną treść karty pomiarowej"_s);
    Band* s = r.addBand(report::BandType::PageFooter, u"PageFooter"_s, 40);
    s->addLabel(u"qrlStopkaOg"_s, 0, 0, kSzer, 16,
                core::DataMod() ? core::DataMod()->DajStopkeOg() : QString());
    qrlStr = s->addLabel(u"qrlStr"_s, 360, 18, 360, 16);
    // The numbers are known only while pages are being made, so the caption is set before each
    // footer prints. With NumStr off it is blank.
    s->onBeforePrint = [this](Band&, bool&) {
        qrlStr->setCaption(core::Opcje().NumStr ? u"Strona "_s + QString::number(QuickReport.pageNumber()) +
                                                      u" / "_s + QString::number(QuickReport.pageCount())
                                                : QString());
    };
}

// Defined here because the header only forward-declares DatasetSource, and unique_ptr needs the
// full type to delete it.
TfrmWybCzynnR1::~TfrmWybCzynnR1() = default;

const std::vector<report::Page>& TfrmWybCzynnR1::Przygotuj(int IdCzynnosci) {
    db::Database& Db = core::MainData().Karty();
    // Both datasets are closed before the condition changes, so the same form can be prepared
    // again for another activity.
    Czynnosc.close();
    Czynnosc.setCondition(u"ID = :Id"_s, {{u"Id"_s, IdCzynnosci}});
    Czynnosc.open(Db);
    Kryteria.close();
    Kryteria.setCondition(u"ID = :Id"_s, {{u"Id"_s, IdCzynnosci}});
    Kryteria.open(Db);
    const db::Dataset& c = Czynnosc;
    // If no row has this identifier, the name, the seven values and the zone text are left blank
    // and the report is still prepared.
    const bool jest = !c.isEmpty();
    QuickReport.find<report::Label>(u"qrlWydrukowano"_s)
        ->setCaption(u"Wydrukowano : "_s + core::DateToStr(core::programState().DataStanu));
    qrlNazwa->setCaption(jest ? c.fieldByName(u"NAZWACZYNNOSCI"_s).asString() : QString());
    const auto liczbaT = [&](const QString& k) {
        return jest ? core::FormatujLiczbe(c.fieldByName(k).asFloat()) : QString();
    };
    // The order must match the rows of linie in the constructor: w[3], CZASPRACY, goes to
    // qrlWart4, the row "Czas pracy".
    const QStringList w{liczbaT(u"W"_s),
                        liczbaT(u"Z"_s),
                        liczbaT(u"N"_s),
                        liczbaT(u"CZASPRACY"_s),
                        liczbaT(u"CZASEKSPOZYCJI"_s),
                        jest ? StrefaWydruku(c.fieldByName(u"STREFA"_s).asInteger()) : QString(),
                        liczbaT(u"PRAWDNAST"_s)};
    for (int i = 0; i < 7; ++i)
        QuickReport.find<report::Label>(u"qrlWart"_s + QString::number(i + 1))->setCaption(w[i]);
    QString opis;
    if (jest) {
        // Filled by position, so D, PR, F, PR2 has to follow the order of the members of
        // DaneStrefOtwartych.
        DaneStrefOtwartych o{wartosc(c, u"D"_s), wartosc(c, u"PR"_s), wartosc(c, u"F"_s),
                             wartosc(c, u"PR2"_s)};
        DanePomieszczenia p;
        // A NULL choice becomes -1, so that it is not mistaken for the stored value 0.
        p.PolRozl = c.fieldByName(u"POLROZL"_s).isNull() ? -1 : c.fieldByName(u"POLROZL"_s).asInteger();
        p.WentMech = c.fieldByName(u"WENTMECH"_s).asInteger() == 1;
        p.PrMax = wartosc(c, u"PRMAX"_s);
        p.Szer = wartosc(c, u"SZER"_s);
        p.Dlug = wartosc(c, u"DLUG"_s);
        p.Wys = wartosc(c, u"WYS"_s);
        p.QWent = wartosc(c, u"QWENT"_s);
        p.Hw = wartosc(c, u"HW"_s);
        p.FWent = wartosc(c, u"FWENT"_s);
        // On NULL the default of IlSc in DanePomieszczenia stays.
        if (!c.fieldByName(u"ILSC"_s).isNull()) p.IlSc = c.fieldByName(u"ILSC"_s).asInteger();
        // Only a stored 1 selects kind 1; other values count as 0. Both sets of data are passed in
        // either case.
        opis = OpisStrefWydruku(c.fieldByName(u"PRZESTRZEN"_s).asInteger() == 1 ? 1 : 0, o, p);
    }
    mStrefy->setText(opis);
    // The total in "Strona x / y" needs the pages counted first, so that way of preparing is used
    // only when numbers are printed.
    return core::Opcje().NumStr ? QuickReport.prepareWithPageCount() : QuickReport.prepare();
}

void DrukujCzynnosc(int IdCzynnosci, QWidget* Rodzic) {
    Q_UNUSED(Rodzic);
    TfrmWybCzynnR1 w;
    w.Przygotuj(IdCzynnosci);
    // The form with its report is local, so the preview has to finish with it before this function
    // returns.
    output::PokazPodglad(w.QuickReport, true);
}

} // namespace kelm::electrical
