/*
 * Prints one person's dose card as a banded report that is built once and run many times. The
 * constructor sets the page and the three SELECTs, then utworzPasma and tytul create the bands
 * with handlers that fetch data only while a run is going on. Przygotuj stores person and years in
 * fields, and prepare() then drives the handlers: the report's own opens qryProm, the title's
 * reads the person, and each new year's group header copies its values into m_rok for sumy to
 * print in the footer. DrukujKarte adds the preview. The fields must therefore be set before
 * prepare().
 */
#include "factors/radiation/ionizing/dose_registry/registry_card.h"

#include "core/delphi.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/report_data.h"
#include "factors/radiation/rules/dose_registry.h"
#include "framework/card_printout.h"
#include "output/preview_window.h"
#include "platform/report/display_format.h"

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

namespace {

// 190 mm of printable width at 96 units to the inch: 190 / 25.4 * 96 = 718.1.
constexpr double kSzerokosc = 718; // A4 portrait between 10 mm margins
constexpr double kWierszOsoby = 16;
// Split headings have to fill this exactly: 48 + 24 for the doses, 24 + 48 under the equivalent
// dose, 34 + 14 + 24 where the rating sits below two columns.
constexpr double kNaglowki = 72; // height of the column headings

// The columns of the quarterly rows, left to right (x, width).
struct Kolumna {
    double x, w;
};
// Each x is the x and width of its left neighbour added up, and the last column ends at 600 + 118
// = 718, the width of the page. Widening a column means moving every column to its right and
// taking the same amount from another.
constexpr Kolumna kRok{0, 40}, kKwartal{40, 45}, kSkut{85, 62}, kSkutObc{147, 62}, kOczy{209, 55},
    kSkora{264, 55}, kInne{319, 80}, kOkol{399, 66}, kSposob{465, 55}, kJedn{520, 80}, k4Lata{600, 118};

// The quarterly rows of the person's years with their year's four-year sum and rating.
const QString kSqlProm =
    u"SELECT s.IdOsDaw, s.Rok, s.Kwartal, s.Skut, s.SkutObciaz, s.RownOczy, s.RownSkora, s.RownInne, "
    u"s.Okolicznosci, s.SposobOceny, s.KodJednPom, r.Skut4Lata, r.OcenaRyz "
    u"FROM POsDawSzczPrmJon s JOIN POsDawRokPrmJon r ON r.Id = s.IDOsDaw "
    u"WHERE r.IdOsoby = :IdOsob AND r.Rok BETWEEN :RokOd AND :RokDo "
    u"ORDER BY s.Rok, s.Kwartal"_s;

const QString kSqlPrac =
    u"SELECT Nazwisko, Imie, Plec, DataUr, MiejsceUr, ImOjca, Pesel FROM ODanOs WHERE IdOsoby = :IdPrac"_s;

// An aggregate without GROUP BY gives one row even when nothing matches, with NULL in each sum;
// liczba turns such a NULL into 0.
const QString kSqlSum =
    u"SELECT SUM(Skut) AS Skut, SUM(SkutObciaz) AS SkutObciaz, SUM(RownOczy) AS RownOczy, "
    u"SUM(RownSkora) AS RownSkora, SUM(RownInne) AS RownInne "
    u"FROM POsDawSzczPrmJon WHERE IdOsDaw = :IdOsDaw"_s;

// A cell of the table: centred text in a frame.
template <typename T> T* komorka(T* c, double Rozmiar = 8) {
    c->setFontSize(Rozmiar);
    c->setAlignment(Qt::AlignCenter);
    c->setWordWrap(true);
    c->frame().setAll(true);
    return c;
}

// Szer of 0 means the column's own width; a positive Szer lets one heading span several columns,
// as 55 + 55 + 80 = 190 for the equivalent dose.
report::Memo* naglowek(report::Band* b, const QString& Nazwa, const Kolumna& k, double Gora, double Wys,
                       const QString& Tekst, double Szer = 0) {
    return komorka(b->addMemo(Nazwa, k.x, Gora, Szer > 0 ? Szer : k.w, Wys, Tekst));
}

// A number as the card prints it: with the decimals it needs.
QString liczba(const QVariant& v) {
    const double x = v.toDouble();
    return report::formatFloat(core::DajFormatLiczby(x), x);
}

} // namespace

TfrmQROsPromJon::TfrmQROsPromJon() {
    qrOsPromJon.setPageSize(report::PageSize::A4);
    qrOsPromJon.setOrientation(report::Orientation::Portrait);
    qrOsPromJon.setMargins(10, 10, 10, 10);
    qrOsPromJon.setFont(QFont(u"Arial"_s, 9));
    qrOsPromJon.setPrintIfEmpty(true);
    qrOsPromJon.setTitle(u"Raport - Karta ewidencyjna rejestru dawek"_s);
    qryProm.setSelect(kSqlProm);
    qryPrac.setSelect(kSqlPrac);
    qryPomSum.setSelect(kSqlSum);
    // Has to exist before utworzPasma, which hands it to the report. It is declared after qryProm,
    // so it is destroyed before the dataset it reads.
    m_zrodlo = std::make_unique<core::DatasetSource>(qryProm);
    utworzPasma();
}

// Defined here because the header only forward-declares DatasetSource, and deleting m_zrodlo needs
// the whole type.
TfrmQROsPromJon::~TfrmQROsPromJon() = default;

// Runs once, from the constructor. The handlers capture this, which is why the class cannot be
// copied: a copy's bands would still work on the first object's queries.
void TfrmQROsPromJon::utworzPasma() {
    report::Report& r = qrOsPromJon;
    bHeader = r.addBand(report::BandType::PageHeader, u"bHeader"_s, 20);
    qrlDataWydr = bHeader->addLabel(u"qrlDataWydr"_s, kSzerokosc - 250, 0, 250, 16);
    qrlDataWydr->setAlignment(Qt::AlignRight | Qt::AlignTop);
    qrlDataWydr->setFontSize(8);

    bTytul = r.addBand(report::BandType::Title, u"bTytul"_s, 0);
    tytul(0);

    r.setDataSource(m_zrodlo.get());
    // A new group starts whenever ROK changes, so the rows have to arrive sorted by year, as
    // kSqlProm sorts them. Unsorted rows would give one year several footers, each with the full
    // year's sums.
    bGrupSumaH = r.addGroupHeader(u"bGrupSumaH"_s, 0, [this] { return qryProm.value(u"ROK"_s); });
    bGrupSumaH->onBeforePrint = [this](report::Band&, bool& Drukuj) {
        // Never printed: it notes the year whose footer follows.
        m_rok = {qryProm.value(u"IDOSDAW"_s).toInt(), qryProm.value(u"ROK"_s).toInt(),
                 qryProm.value(u"OCENARYZ"_s).toInt(), qryProm.value(u"SKUT4LATA"_s).toDouble()};
        Drukuj = false;
    };
    bMain = r.addBand(report::BandType::Detail, u"bMain"_s, 16);
    // Name of the control, field of qryProm and column, in the order of the page. k4Lata has no
    // entry: the four-year sum belongs to the year and stands only in its footer.
    const struct {
        const char16_t* Nazwa;
        const char16_t* Pole;
        Kolumna k;
    } pola[] = {{u"qrdRok", u"ROK", kRok},
                {u"qrdKwartal", u"KWARTAL", kKwartal},
                {u"qrdSkut", u"SKUT", kSkut},
                {u"qrdSkutObciaz", u"SKUTOBCIAZ", kSkutObc},
                {u"qrdRownOczy", u"ROWNOCZY", kOczy},
                {u"qrdRownSkora", u"ROWNSKORA", kSkora},
                {u"qrdRownInne", u"ROWNINNE", kInne},
                {u"qrdOkolicznosci", u"OKOLICZNOSCI", kOkol},
                {u"qrdSposobOceny", u"SPOSOBOCENY", kSposob},
                {u"qrdKodJednPom", u"KODJEDNPOM", kJedn}};
    for (const auto& p : pola)
        komorka(
            bMain->addField(QString::fromUtf16(p.Nazwa), QString::fromUtf16(p.Pole), p.k.x, 0, p.k.w, 16));
    bMain->onBeforePrint = [this](report::Band& b, bool&) { core::UstawFormatyPasma(b); };

    bSumaF = r.addGroupFooter(u"bSumaF"_s, bGrupSumaH, 16);
    // sumy finds these labels by name, so a name changed here has to change there too. qrlSumaJedn
    // gets no text and only keeps the frame closed under its column.
    const struct {
        const char16_t* Nazwa;
        Kolumna k;
    } komorkiSum[] = {{u"qrlSumaRok", kRok},       {u"qrlSuma", kKwartal},
                      {u"qrlSumaSkut", kSkut},     {u"qrlSumaSkutObciaz", kSkutObc},
                      {u"qrlSumaRownOczy", kOczy}, {u"qrlSumaRownSkora", kSkora},
                      {u"qrlSumaRownInne", kInne}, {u"qrlSumaJedn", kJedn},
                      {u"qrlSkut4Lata", k4Lata}};
    for (const auto& s : komorkiSum) {
        report::Label* l = komorka(bSumaF->addLabel(QString::fromUtf16(s.Nazwa), s.k.x, 0, s.k.w, 16));
        l->setBold(true);
    }
    komorka(bSumaF->addLabel(u"qrlOcenaRyz"_s, kOkol.x, 0, kOkol.w + kSposob.w, 16))->setBold(true);
    bSumaF->control<report::Label>(u"qrlSuma"_s)->setCaption(u"Suma"_s);
    bSumaF->onBeforePrint = [this](report::Band&, bool&) { sumy(); };
    bSumaF->onAfterPrint = [this](report::Band&, bool) { qryPomSum.close(); };

    // The lower legend starts at 155 and is 70 high, so it ends at 225, within the 230 of the
    // band; a longer text stretches its memo.
    DetailFooter = r.addBand(report::BandType::Summary, u"DetailFooter"_s, 230);
    auto* podpis = DetailFooter->addMemo(
        u"qrmPodpis"_s, 360, 16, 358, 30,
        u"Data i podpis osoby odpowiedzialnej za merytoryczną treść karty ewidencyjnej rejestru dawek"_s);
    podpis->setWordWrap(true);
    podpis->setFontSize(8);
    podpis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* kropki = DetailFooter->addLabel(u"qrlKropki"_s, 360, 50, 358, 14, QString(70, u'.'));
    kropki->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto legenda = [this](const QString& Nazwa, double Gora, const QString& Znak, const QStringList& Teksty) {
        auto* m = DetailFooter->addMemo(Nazwa, 0, Gora, kSzerokosc, 70, Znak + u'\n' + Teksty.join(u'\n'));
        m->setFontSize(8);
        m->setWordWrap(true);
        m->setAutoStretch(true);
    };
    legenda(u"qrmOkolicznosci"_s, 80, u"*)"_s, radiation::LegendaOkolicznosci());
    legenda(u"qrmSposobOceny"_s, 155, u"**)"_s, radiation::LegendaSposobuOceny());

    bFooter = r.addBand(report::BandType::PageFooter, u"bFooter"_s, 20);
    qrlStopkaOg = bFooter->addLabel(u"qrlStopkaOg"_s, 0, 2, 500, 16);
    qrlStopkaOg->setFontSize(8);
    qrlStr = bFooter->addLabel(u"qrlStr"_s, 620, 2, 98, 16);
    qrlStr->setFontSize(8);
    bFooter->onBeforePrint = [this](report::Band&, bool&) {
        // The number is known only while pages are made, so it is set here for each page; with
        // NumStr off the caption is left alone.
        if (core::Opcje().NumStr)
            qrlStr->setCaption(u"Strona "_s + QString::number(qrOsPromJon.pageNumber()));
    };

    // Runs at the start of each prepare(), so one report object serves any person and span: the
    // captions and parameters are taken from the fields as they are then.
    r.onBeforePrint = [this](report::Report&) {
        const QDate Wydruk = core::programState().DataWydruku.isValid() ? core::programState().DataWydruku
                                                                        : QDate::currentDate();
        qrlDataWydr->setCaption(u"Wydrukowano : "_s + core::DateToStr(Wydruk));
        qrZakres->setCaption(Zakres);
        qryProm.close();
        qryProm.setParam(u"IdOsob"_s, IdOsoby);
        qryProm.setParam(u"RokOd"_s, RokOd);
        qryProm.setParam(u"RokDo"_s, RokDo);
        qryProm.open(core::MainData().Karty());
        framework::UstawNumerStrony(*qrlStr, 360, 720);
        qrlStopkaOg->setCaption(core::Opcje().StopkaOg);
    };
    r.onAfterPrint = [this](report::Report&) { qryProm.close(); };
}

// Places everything from the top down. With Gora 0 the seven lines of personal data run from 74 to
// 186, the headings start at 196 after a gap of 10, and the band is 196 + 72 = 268 high.
void TfrmQROsPromJon::tytul(double Gora) {
    report::Band* b = bTytul;
    auto* t = b->addLabel(u"qrlTytul"_s, 0, Gora, kSzerokosc, 22, u"KARTA EWIDENCYJNA REJESTRU DAWEK"_s);
    t->setFontSize(12);
    t->setBold(true);
    t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    qrZakres = b->addLabel(u"qrZakres"_s, 0, Gora + 24, kSzerokosc, 18);
    qrZakres->setFontSize(10);
    qrZakres->setBold(true);
    qrZakres->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* o = b->addLabel(u"qrlOsoba"_s, 0, Gora + 50, kSzerokosc, 18,
                          u"Dane o osobie - pracowniku narażonym na promieniowanie jonizujące"_s);
    o->setFontSize(10);
    o->setBold(true);
    double y = Gora + 74;
    const struct {
        const char16_t* Etykieta;
        const char16_t* Nazwa;
    } dane[] = {{u"Nazwisko", u"qrNazwisko"},
                {u"Imię", u"qrImie"},
                {u"Płeć", u"qrPlec"},
                {u"Data urodzenia", u"qrDataUr"},
                {u"Miejsce urodzenia", u"qrMiejsceUr"},
                {u"Imię ojca", u"qrImOjca"},
                {u"PESEL", u"qrPesel"}};
    for (const auto& d : dane) {
        b->addLabel(u"l"_s + QString::fromUtf16(d.Nazwa), 0, y, 140, kWierszOsoby,
                    QString::fromUtf16(d.Etykieta));
        b->addLabel(QString::fromUtf16(d.Nazwa), 150, y, 400, kWierszOsoby)->setBold(true);
        y += kWierszOsoby;
    }
    y += 10;
    // The column headings.
    naglowek(b, u"qrhRok"_s, kRok, y, kNaglowki, u"Rok"_s);
    naglowek(b, u"qrhKwartal"_s, kKwartal, y, kNaglowki, u"Kwartał"_s);
    naglowek(b, u"qrhSkut"_s, kSkut, y, 48, u"Dawka skuteczna"_s);
    naglowek(b, u"qrhSkutJedn"_s, kSkut, y + 48, 24, u"[mSv]"_s);
    naglowek(b, u"qrhSkutObciaz"_s, kSkutObc, y, 48, u"w tym obciążająca"_s);
    naglowek(b, u"qrhSkutObciazJedn"_s, kSkutObc, y + 48, 24, u"[mSv]"_s);
    naglowek(b, u"qrhRown"_s, kOczy, y, 24, u"Dawka równoważna [mSv]"_s, kOczy.w + kSkora.w + kInne.w);
    naglowek(b, u"qrhRownOczy"_s, kOczy, y + 24, 48, u"dla oczu"_s);
    naglowek(b, u"qrhRownSkora"_s, kSkora, y + 24, 48, u"dla skóry"_s);
    naglowek(b, u"qrhRownInne"_s, kInne, y + 24, 48, u"dla dłoni, przedramion, stóp i podudzi"_s);
    naglowek(b, u"qrhOkolicznosci"_s, kOkol, y, 34, u"Okoliczności narażenia"_s);
    naglowek(b, u"qrhOkolicznosciZn"_s, kOkol, y + 34, 14, u"*)"_s);
    naglowek(b, u"qrhSposobOceny"_s, kSposob, y, 34, u"Sposób oceny"_s);
    naglowek(b, u"qrhSposobOcenyZn"_s, kSposob, y + 34, 14, u"**)"_s);
    naglowek(b, u"qrhOcenaRyz"_s, kOkol, y + 48, 24, u"Ocena ryzyka"_s, kOkol.w + kSposob.w);
    naglowek(b, u"qrhJednPom"_s, kJedn, y, kNaglowki, u"Jednostka dokonująca pomiarów"_s);
    naglowek(b, u"qrh4Lata"_s, k4Lata, y, kNaglowki,
             u"Suma dawek otrzymanych w ciągu kolejnych 4 lat kalenda- rzowych"_s);
    b->setHeight(y + kNaglowki);

    b->onBeforePrint = [this, b](report::Band&, bool&) {
        qryPrac.close();
        qryPrac.setParam(u"IdPrac"_s, IdOsoby);
        qryPrac.open(core::MainData().Karty());
        // For a missing person every value is left blank; without the check a NULL sex would be
        // passed on as code 0.
        const bool Jest = !qryPrac.isEmpty();
        auto tekst = [&](const QString& Pole) {
            return Jest ? qryPrac.value(Pole).toString().trimmed() : QString();
        };
        b->control<report::Label>(u"qrNazwisko"_s)->setCaption(tekst(u"NAZWISKO"_s));
        b->control<report::Label>(u"qrImie"_s)->setCaption(tekst(u"IMIE"_s));
        b->control<report::Label>(u"qrPlec"_s)
            ->setCaption(Jest ? radiation::TekstPlci(qryPrac.value(u"PLEC"_s).toInt()) : QString());
        b->control<report::Label>(u"qrDataUr"_s)
            ->setCaption(Jest ? core::DateToStr(qryPrac.value(u"DATAUR"_s).toDate()) : QString());
        b->control<report::Label>(u"qrMiejsceUr"_s)->setCaption(tekst(u"MIEJSCEUR"_s));
        b->control<report::Label>(u"qrImOjca"_s)->setCaption(tekst(u"IMOJCA"_s));
        b->control<report::Label>(u"qrPesel"_s)->setCaption(tekst(u"PESEL"_s));
    };
    b->onAfterPrint = [this](report::Band&, bool) { qryPrac.close(); };
}

// Works from m_rok and never from the current row of qryProm. The five sums come from the
// quarterly rows of m_rok.IdOsDaw, while the rating and the four-year dose are printed as the
// yearly row holds them.
void TfrmQROsPromJon::sumy() {
    qryPomSum.close();
    qryPomSum.setParam(u"IdOsDaw"_s, m_rok.IdOsDaw);
    qryPomSum.open(core::MainData().Karty());
    auto ustaw = [this](const QString& Nazwa, const QString& Tekst) {
        bSumaF->control<report::Label>(Nazwa)->setCaption(Tekst);
    };
    ustaw(u"qrlSumaRok"_s, QString::number(m_rok.Rok));
    ustaw(u"qrlSumaSkut"_s, liczba(qryPomSum.value(u"SKUT"_s)));
    ustaw(u"qrlSumaSkutObciaz"_s, liczba(qryPomSum.value(u"SKUTOBCIAZ"_s)));
    ustaw(u"qrlSumaRownOczy"_s, liczba(qryPomSum.value(u"ROWNOCZY"_s)));
    ustaw(u"qrlSumaRownSkora"_s, liczba(qryPomSum.value(u"ROWNSKORA"_s)));
    ustaw(u"qrlSumaRownInne"_s, liczba(qryPomSum.value(u"ROWNINNE"_s)));
    ustaw(u"qrlOcenaRyz"_s, radiation::TekstOcenyDawek(m_rok.OcenaRyz));
    ustaw(u"qrlSkut4Lata"_s, liczba(m_rok.Skut4Lata));
}

// RokOd, RokDo, IdOsoby and Zakres are read by the handlers during prepare(), so they are set
// first. The reference returned points at the report's own pages and loses its content with the
// next call.
const std::vector<report::Page>& TfrmQROsPromJon::Przygotuj(int Od, int Do, int Osoba) {
    RokOd = Od;
    RokDo = Do;
    IdOsoby = Osoba;
    Zakres = radiation::TekstZakresuLat(Od, Do);
    core::UstawMarginesy(qrOsPromJon);
    // A guard object, since prepare() can throw: its destructor closes the queries on both ways
    // out.
    struct Zamknij {
        TfrmQROsPromJon* f;
        ~Zamknij() {
            f->qryProm.close();
            f->qryPrac.close();
            f->qryPomSum.close();
        }
    } zamknij{this};
    qrOsPromJon.clearPages();
    return qrOsPromJon.prepare();
}

// The returned pages are not needed here, because the preview gets the report that holds them. If
// the preparation throws, no preview opens.
void TfrmQROsPromJon::DrukujKarte(int Od, int Do, int Osoba) {
    Przygotuj(Od, Do, Osoba);
    output::ParametryPodgladu p{u"KartaRejestruDawek"_s, 0, false, &qrOsPromJon};
    output::parametryPodgladu() = p;
    output::PokazPodglad(qrOsPromJon, p, true);
}

} // namespace kelm::ionizing
