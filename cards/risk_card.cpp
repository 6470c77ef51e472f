/*
 * Builds the landscape occupational risk card and fills it through report callbacks. The
 * constructor creates the bands; Przygotuj stores the data and settings, loads the firm block if
 * wanted and prepares the report, twice when pages are numbered, because the footer shows the
 * total. Each pass begins in przedWydrukiem, which resets the counters, band types and enabled
 * states, then daneStanowiska fills the fixed texts and heights, and nastepnyWiersz and
 * nastepniPracownicy supply the factor and signature rows. State changed during a pass therefore
 * has to be reset in przedWydrukiem or daneStanowiska, or the second pass starts from the
 * leftovers of the first.
 */
#include "cards/risk_card.h"

#include "cards/card_data.h"
#include "cards/report_parts.h"
#include "core/data_mod.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/options.h"
#include "core/utils.h"
#include "core/widget_utils.h"
#include "framework/card_printout.h"
#include "framework/printout_layout.h"
#include "framework/structure_path.h"
#include "platform/db/transaction.h"
#include "platform/report/text_metrics.h"
#include "platform/ui/prompter.h"

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

using namespace druk;
using report::Band;
using report::Label;
using report::Memo;

constexpr double kSzer = 1047; // the printable width of A4 landscape with 10 mm margins
// One third of the printable width, 1047 / 3, for the three signatures on a line.
constexpr double kPodpisSzer = 349;
// Columns of the factor rows: left edges and widths.
constexpr double kKolX[] = {0, 30, 280, 370, 520, 860};
// The widths add up to 1047, and each left edge in kKolX is the sum of the widths before it; the
// column heads and the factor rows both use these tables and so stay aligned.
constexpr double kKolW[] = {30, 250, 90, 150, 340, 187};
// The four boxes of the header: left edges and widths.
constexpr double kNagX[] = {0, 150, 350, 797};
// The last box ends at 797 + 250 = 1047. The approval box in the footnote band reuses its edge and
// width.
constexpr double kNagW[] = {150, 200, 447, 250};

// A word-wrapped label as high as its lines; its bottom.
double doWysokosciTekstu(Label* l) {
    // The lines are counted at the label's current font and width, so both must be set before the
    // call.
    const QFont f = l->font();
    l->setHeight(report::linesHeight(report::lineCount(l->caption(), f, l->width()), f));
    return l->top() + l->height();
}

} // namespace

// Decides whether an employee belongs to a group selected in the settings: 1 is men, 2 women, 3
// pregnant women, and codes above 3 follow the Mlodociani switch. Zero and negative codes belong
// to no group and give false.
bool PracownikWGrupie(const PracownikKarty& P, const UstawieniaKartyRyzyka& U) {
    switch (P.Plec) {
    case 1:
        return U.Mezczyzni;
    case 2:
        return U.Kobiety;
    case 3:
        return U.KobietyWCiazy;
    default:
        return P.Plec > 3 && U.Mlodociani;
    }
}

// Counts the whole list by its Zatrudniony flag; neither the tick nor the group filter plays a
// part.
int DajLiczbeZatrudnionych(const QList<PracownikKarty>& Pracownicy) {
    int n = 0;
    for (const PracownikKarty& p : Pracownicy)
        n += p.Zatrudniony ? 1 : 0;
    return n;
}

// Reads a typed number of extra signature lines: " 5 " gives 5, while empty text, other text or a
// number too big for int gives 0. A negative number comes through as it is, which is why the
// callers test for values above 0.
int LiczbaDodatkowychWierszy(const QString& Tekst) {
    bool ok = false;
    const int n = Tekst.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Green for 10, olive for 20, red for both 30 and 40, and black for any other code.
QColor KolorOceny(int Kod) {
    switch (Kod) {
    case 10:
        return QColor(0, 128, 0);
    case 20:
        return QColor(128, 128, 0);
    case 30:
    case 40:
        return QColor(255, 0, 0);
    default:
        return QColor(Qt::black);
    }
}

TfrmQrpKartRyz::TfrmQrpKartRyz() {
    druk::ustawRaport(qrKartRyz, report::Orientation::Landscape);
    utworzPasma();
}

// Creates the bands and controls once. Texts that depend on the card are set later by the
// callbacks, which read m_u and m_dane and so may run only after Przygotuj has set them.
void TfrmQrpKartRyz::utworzPasma() {
    report::Report& r = qrKartRyz;

    // Firm block, on the first page only.
    QRBLogo = r.addBand(report::BandType::PageHeader, u"QRBLogo"_s, 104);
    qrLogo = QRBLogo->addImage(u"qrLogo"_s, 3, 0, 200, 100);
    qrSkrotNazwa = etykieta(QRBLogo, u"qrSkrotNazwa"_s, 215, 0, 600, {}, 16);
    qrSkrotNazwa->setFontSize(10);
    qrSkrotNazwa->setBold(true);
    qrAdres = etykieta(QRBLogo, u"qrAdres"_s, 215, 20, 600);
    qrTel = etykieta(QRBLogo, u"qrTel"_s, 215, 40, 250, {}, 30);
    qrNip = etykieta(QRBLogo, u"qrNip"_s, 470, 40, 300, {}, 30);
    // Once printed as the page header, the firm block turns into a title band, so that it does not
    // come back as the header of the following pages. przedWydrukiem makes it a page header again
    // for the next pass.
    QRBLogo->onAfterPrint = [](Band& b, bool printed) {
        if (printed) b.setType(report::BandType::Title);
    };

    // Date, card number, title and who prepared the card.
    bHeader = r.addBand(report::BandType::Title, u"bHeader"_s, 60);
    for (int i = 0; i < 4; ++i)
        ramka(bHeader, u"shNaglowek"_s + QString::number(i + 1), kNagX[i], 0, kNagW[i], 60);
    etykieta(bHeader, u"lData"_s, 4, 4, 60, u"Data:"_s);
    qrlData = etykieta(bHeader, u"qrlData"_s, 4, 22, kNagW[0] - 8);
    etykieta(bHeader, u"lNumKarty"_s, kNagX[1] + 4, 4, 100, u"Numer Karty:"_s);
    qrlNumKarty = etykieta(bHeader, u"qrlNumKarty"_s, kNagX[1] + 4, 22, kNagW[1] - 8);
    qrlTytul = etykieta(bHeader, u"qrlTytul"_s, kNagX[2] + 4, 4, kNagW[2] - 8,
                        u"KARTA OCENY RYZYKA ZAWODOWEGO NA STANOWISKU PRACY "_s, 40);
    qrlTytul->setFontSize(12);
    qrlTytul->setBold(true);
    qrlTytul->setWordWrap(true);
    qrlTytul->setAlignment(Qt::AlignCenter);
    etykieta(bHeader, u"lSporzadzil"_s, kNagX[3] + 4, 4, 100, u"Sporządził:"_s);
    mKartSporz = memo(bHeader, u"mKartSporz"_s, kNagX[3] + 4, 22, kNagW[3] - 8);
    // The counterpart of the firm block's switch: with the firm block on, this band starts as the
    // title of the first page and, once printed, becomes the page header that repeats on the later
    // pages.
    bHeader->onAfterPrint = [](Band& b, bool printed) {
        if (printed) b.setType(report::BandType::PageHeader);
    };

    // The workstation.
    bStan = r.addBand(report::BandType::Detail, u"bStan"_s, 40);
    etykieta(bStan, u"lStruktura"_s, 0, 6, 160, u"Struktura organizacyjna:"_s);
    mStruktura = memo(bStan, u"mStruktura"_s, 165, 6, 480);
    etykieta(bStan, u"lStanowisko"_s, 660, 6, 120, u"Stanowisko pracy:"_s);
    qrlStanowisko = etykieta(bStan, u"qrlStanowisko"_s, 785, 6, kSzer - 785);
    qrlStanowisko->setBold(true);
    qrlLiczbaZatrOpis =
        etykieta(bStan, u"qrlLiczbaZatrOpis"_s, 660, 22, 170, u"Liczba osób zatrudnionych:"_s);
    qrlLiczbaZatr = etykieta(bStan, u"qrlLiczbaZatr"_s, 835, 22, 100);
    bCharStan = r.addChild(u"bCharStan"_s, bStan, 20);
    etykieta(bCharStan, u"lCharStan"_s, 0, 2, 160, u"Charakterystyka stanowiska:"_s);
    mOpis = memo(bCharStan, u"mOpis"_s, 165, 2, kSzer - 165);
    mOpis->setAutoStretch(true);
    // The blocks are chained, workstation, then description, then protective equipment and
    // documents, so each one prints after the one it was added to.
    bSoiDokum = r.addChild(u"bSoiDokum"_s, bCharStan, 34);
    etykieta(bSoiDokum, u"lOchrIndyw"_s, 0, 2, 160, u"Stosowane środki ochrony indywidualnej:"_s, 30)
        ->setWordWrap(true);
    mOchrIndyw = memo(bSoiDokum, u"mOchrIndyw"_s, 165, 2, 355);
    etykieta(bSoiDokum, u"lDokZwiaz"_s, 530, 2, 130, u"Dokumenty związane:"_s);
    mDokZwiaz = memo(bSoiDokum, u"mDokZwiaz"_s, 665, 2, kSzer - 665);

    // Factor rows with their column heads and footnotes.
    bCzynn = r.addSubDetail(u"bCzynn"_s, 20);
    bCzynn->setNeedData([this] { return nastepnyWiersz(); });
    bKodHead = r.addSubDetailHeader(u"bKodHead"_s, bCzynn, 76);
    const QStringList glowki{
        u"Lp"_s,
        u"Zagrożenie / czynnik"_s,
        u"Data pomiaru/ badania"_s,
        u"Oszacowanie ryzyka zawodowego bez uwzględnienia środków ograniczających ryzyko zawodowe"_s,
        u"Środki ograniczające ryzyko zawodowe"_s,
        u"Oszacowanie ryzyka zawodowego z uwzględnieniem środków ograniczających ryzyko zawodowe*"_s};
    for (int i = 0; i < 6; ++i) {
        ramka(bKodHead, u"shGlowka"_s + QString::number(i + 1), kKolX[i], 4, kKolW[i], 72);
        Label* l = etykieta(bKodHead, u"lGlowka"_s + QString::number(i + 1), kKolX[i] + 2, 8, kKolW[i] - 4,
                            glowki[i], 44);
        l->setWordWrap(true);
        l->setBold(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    qrlZrodlo = etykieta(bKodHead, u"qrlZrodlo"_s, kKolX[1] + 2, 56, kKolW[1] - 4, u"źródło"_s);
    qrlZrodlo->setAlignment(Qt::AlignHCenter);
    qrlUzasadnienie = etykieta(bKodHead, u"qrlUzasadnienie"_s, kKolX[4] + 2, 56, kKolW[4] - 4,
                               u"Uzasadnienie  zmiany oceny ryzyka"_s);
    qrlUzasadnienie->setAlignment(Qt::AlignHCenter);
    qrlUzasadnienie->setWordWrap(true);
    // The column heads grow to their lines, the source and justification lines below them, and
    // the frames and the band with them (at the design size a long head was cut).
    {
        double dol = 0;
        for (int i = 0; i < 6; ++i)
            dol = std::max(dol, doWysokosciTekstu(bKodHead->control<Label>(u"lGlowka"_s + QString::number(i + 1))));
        // The lower captions keep their place at 56 unless a head reaches further down: a head
        // ending at 64 moves them to 66.
        const double podpisy = std::max(56.0, dol + 2);
        qrlZrodlo->setTop(podpisy);
        qrlUzasadnienie->setTop(podpisy);
        // At least the design height of 72, or more if a lower caption ends below that. The frames
        // start at 4, hence the band height of ramkaH + 4, which is 76 at the least.
        const double ramkaH = std::max(72.0, std::max(doWysokosciTekstu(qrlZrodlo), doWysokosciTekstu(qrlUzasadnienie)));
        for (int i = 0; i < 6; ++i)
            bKodHead->control<report::Shape>(u"shGlowka"_s + QString::number(i + 1))->setHeight(ramkaH);
        bKodHead->setHeight(ramkaH + 4);
    }
    // Only the visibility depends on the settings; the height was fixed above with both captions
    // counted, so hiding one leaves its space empty.
    bKodHead->onBeforePrint = [this](Band&, bool&) {
        qrlZrodlo->setVisible(m_u->ZrodloCzynnika);
        qrlUzasadnienie->setVisible(m_u->UzasadnienieZmiany);
    };
    // The frames are one unit higher than the band, here and in nastepnyWiersz, so that the
    // borders of adjoining rows overlap.
    for (int i = 0; i < 6; ++i)
        m_ramkiWiersza.push_back(
            ramka(bCzynn, u"shKomorka"_s + QString::number(i + 1), kKolX[i], 0, kKolW[i], 21));
    qrlLp = etykieta(bCzynn, u"qrlLp"_s, kKolX[0] + 2, 3, kKolW[0] - 4);
    qrlLp->setAlignment(Qt::AlignHCenter);
    mCzynnik = memo(bCzynn, u"mCzynnik"_s, kKolX[1] + 3, 3, kKolW[1] - 6);
    qrlDataPom = etykieta(bCzynn, u"qrlDataPom"_s, kKolX[2] + 3, 3, kKolW[2] - 6);
    qrlDataPom->setAlignment(Qt::AlignHCenter);
    qrlOcenaBez = etykieta(bCzynn, u"qrlOcenaBez"_s, kKolX[3] + 3, 3, kKolW[3] - 6);
    qrlOcenaBez->setAlignment(Qt::AlignHCenter);
    qrlOcenaBez->setBold(true);
    mSrodki = memo(bCzynn, u"mSrodki"_s, kKolX[4] + 3, 3, kKolW[4] - 6);
    qrlOcenaZ = etykieta(bCzynn, u"qrlOcenaZ"_s, kKolX[5] + 3, 3, kKolW[5] - 6);
    qrlOcenaZ->setAlignment(Qt::AlignHCenter);
    qrlOcenaZ->setBold(true);

    bKodFoot2 = r.addSubDetailFooter(u"bKodFoot2"_s, bCzynn, 72);
    const double stopkiW = kNagX[3] - 10;
    etykieta(
        bKodFoot2, u"lGwiazdka1"_s, 0, 6, stopkiW,
        u"*) Ryzyko jest akceptowalne, gdy ocena oszacowanego ryzyka zawodowego po uwzględnieniu środków "
        u"ograniczających to ryzyko jest na poziomie małym lub średnim."_s);
    etykieta(
        bKodFoot2, u"lGwiazdka2"_s, 0, 22, stopkiW,
        u"**) Ryzyko zawodowe ocenianego czynnika może być większe z uwagi na wchłanianie danej substancji "
        u"przez skórę."_s);
    qrlCNP =
        etykieta(bKodFoot2, u"qrlCNP"_s, 0, 38, stopkiW,
                 u"***) Ocena ryzyka obarczona jest błędem wynikającym ze zbyt dużej całkowitej niepewności "
                 u"pomiaru"_s);
    for (Label* l :
         {bKodFoot2->control<Label>(u"lGwiazdka1"_s), bKodFoot2->control<Label>(u"lGwiazdka2"_s), qrlCNP})
        l->setWordWrap(true);
    ramka(bKodFoot2, u"shZatwierdzil"_s, kNagX[3], 6, kNagW[3], 60);
    etykieta(bKodFoot2, u"lZatwierdzil"_s, kNagX[3] + 4, 10, 100, u"Zatwierdził:"_s);
    mKartZatw = memo(bKodFoot2, u"mKartZatw"_s, kNagX[3] + 4, 28, kNagW[3] - 8);
    // The third footnote needs both the flag in the card data and the program option.
    bKodFoot2->onBeforePrint = [this](Band&, bool&) {
        qrlCNP->setVisible(m_dane->JestCNP && core::Opcje().RyzykoCNP);
    };
    // The footnotes one under another, each as high as its lines.
    {
        // Each footnote starts at least 16 below the previous one, or at its bottom if that is
        // lower: a first note ending at 19 puts the second at 22, one ending at 32 puts it at 32.
        double y = 6;
        for (Label* l :
             {bKodFoot2->control<Label>(u"lGwiazdka1"_s), bKodFoot2->control<Label>(u"lGwiazdka2"_s), qrlCNP}) {
            l->setTop(y);
            y = std::max(y + 16, doWysokosciTekstu(l));
        }
        // Kept for daneStanowiska, which must not make the footnote band shorter than this.
        m_dolStopek = y;
    }

    // The confirmation of one employee.
    bKodFoot = r.addChild(u"bKodFoot"_s, bKodFoot2, 34);
    etykieta(bKodFoot, u"lPotwierdzenie"_s, 0, 12, 330,
             u"Potwierdzenie przyjęcia do wiadomości przez pracownika:"_s);
    qrlPracownik = etykieta(bKodFoot, u"qrlPracownik"_s, 335, 12, 300);
    qrlPracownik->setBold(true);
    etykieta(bKodFoot, u"lPodpis"_s, 650, 12, 50, u"Podpis:"_s);
    etykieta(bKodFoot, u"lData2"_s, 880, 12, 40, u"Data:"_s);
    // The single confirmation is left out when no employee name was given or when extra lines were
    // asked for, since those use the list instead.
    bKodFoot->onBeforePrint = [this](Band&, bool& print) {
        if (qrlPracownik->caption().isEmpty() || m_dodatkowe > 0) print = false;
    };

    // The confirmation list of several employees, three to a line, and the empty lines.
    qrSbPracow = r.addSubDetail(u"qrSbPracow"_s, 22);
    qrSbPracow->setNeedData([this] { return nastepniPracownicy(); });
    qrGrSPracow = r.addSubDetailHeader(u"qrGrSPracow"_s, qrSbPracow, 42);
    etykieta(qrGrSPracow, u"lPotwierdzenieLista"_s, 0, 6, 400,
             u"Potwierdzenie przyjęcia do wiadomości przez pracownika:"_s);
    qrSbPracowDodatk = r.addSubDetail(u"qrSbPracowDodatk"_s, 22);
    // Gives exactly m_dodatkowe empty rows: for 2 the tests are 0 < 2, 1 < 2 and then 2 < 2, which
    // ends the band. Zero or a negative number gives none.
    qrSbPracowDodatk->setNeedData([this] { return m_dodatkowePrzygotowane++ < m_dodatkowe; });
    for (int i = 0; i < 3; ++i) {
        const double x = i * kPodpisSzer;
        const QString n = QString::number(i + 1);
        etykieta(qrGrSPracow, u"lNazwisko"_s + n, x + 2, 26, 180, u"Nazwisko i imię"_s);
        etykieta(qrGrSPracow, u"lPodpisL"_s + n, x + 187, 26, 90, u"Podpis:"_s);
        etykieta(qrGrSPracow, u"lDataL"_s + n, x + 282, 26, 60, u"Data:"_s);
        // The same three frames go into the rows with names and the empty rows, so both look
        // alike: 185 + 95 + 69 = 349 for name, signature and date.
        for (Band* b : {qrSbPracow, qrSbPracowDodatk}) {
            const QString p = b == qrSbPracow ? u"shPrac"_s : u"shDodatk"_s;
            ramka(b, p + n + u"a"_s, x, 0, 185, 22);
            ramka(b, p + n + u"b"_s, x + 185, 0, 95, 22);
            ramka(b, p + n + u"c"_s, x + 280, 0, kPodpisSzer - 280, 22);
        }
        qrlPrac[i] = etykieta(qrSbPracow, u"qrlPrac"_s + n, x + 3, 4, 179);
    }

    framework::CaleTeksty(qrSbPracow, {qrlPrac[0], qrlPrac[1], qrlPrac[2]});
    framework::CaleTeksty(bStan, {qrlStanowisko});

    // The note for people not employed at the workstation starts disabled in each pass;
    // nastepniPracownicy enables it when it prints such a person. This works because the summary
    // band comes after the rows.
    qrPodsum = r.addBand(report::BandType::Summary, u"qrPodsum"_s, 22);
    etykieta(qrPodsum, u"lNiezatrudniona"_s, 0, 6, 400, u"*) Osoba niezatrudniona na stanowisku"_s);

    // Page footer.
    QRBand1 = r.addBand(report::BandType::PageFooter, u"QRBand1"_s, 54);
    QRBand1->addShape(u"shLinia"_s, report::Shape::Kind::HorLine, 0, 0, kSzer, 4);
    qrStopka = etykieta(QRBand1, u"qrStopka"_s, 0, 6, kSzer);
    qrlStopkaOg = etykieta(QRBand1, u"qrlStopkaOg"_s, 0, 22, kSzer);
    qrlStr = etykieta(QRBand1, u"qrlStr"_s, 472, 38, 100);
    // LiczbaStron is still 0 during the counting pass, but those pages are thrown away; the pages
    // returned carry the real total.
    QRBand1->onBeforePrint = [this](Band&, bool&) {
        if (core::Opcje().NumStr)
            qrlStr->setCaption(u"Strona "_s + QString::number(qrKartRyz.pageNumber()) + u" / "_s +
                               QString::number(LiczbaStron));
    };

    // Only one record per pass: the first call fills the workstation data, the second ends the
    // detail.
    r.setNeedData([this] {
        if (m_daneDane) return false;
        m_daneDane = true;
        daneStanowiska();
        return true;
    });
    r.onBeforePrint = [this](report::Report&) { przedWydrukiem(); };
}

// Prepares a pass. It has to restore everything the callbacks alter, because with page numbers the
// report is prepared twice in a row.
void TfrmQrpKartRyz::przedWydrukiem() {
    const core::ProgramOptions& o = core::Opcje();
    m_dodatkowe = LiczbaDodatkowychWierszy(m_u->ListaPracow);
    qrlLiczbaZatrOpis->setVisible(m_dodatkowe <= 0);
    qrlLiczbaZatr->setVisible(m_dodatkowe <= 0);
    m_wiersz = 1;
    m_pracownik = 0;
    m_dodatkowePrzygotowane = 0;
    m_daneDane = false;
    qrKartRyz.setTitle(u"Raport - Karta oceny ryzyka zawodowego na stanowisku pracy"_s);
    int zaznaczeni = 0;
    for (const PracownikKarty& p : m_u->Pracownicy)
        zaznaczeni += p.Zaznaczony ? 1 : 0;
    // More than one ticked employee, or any extra lines, selects the signature list; otherwise the
    // single confirmation in bKodFoot is used. The two forms exclude each other.
    const bool lista = zaznaczeni > 1 || m_dodatkowe > 0;
    bKodFoot->setEnabled(!lista);
    for (Band* b : {qrGrSPracow, qrSbPracow, qrSbPracowDodatk})
        b->setEnabled(lista);
    QRBLogo->setEnabled(o.WydrZnakFirm);
    // The band types were swapped by the onAfterPrint handlers, so they are set back here. Without
    // the firm block, bHeader is the page header from the first page on.
    QRBLogo->setType(report::BandType::PageHeader);
    bHeader->setType(o.WydrZnakFirm ? report::BandType::Title : report::BandType::PageHeader);
    // Off until a row of this pass contains someone who is not employed.
    qrPodsum->setEnabled(false);
    framework::UstawNumerStrony(*qrlStr, 522, 1044);
    qrlStopkaOg->setCaption(o.StopkaOg);
}

// Fills the texts that do not change from page to page and sets the heights that follow from them.
// It runs in each pass, so the structure path is also read from the database each time.
void TfrmQrpKartRyz::daneStanowiska() {
    qrlData->setCaption(core::DateToStr(m_u->DataWydruku));
    qrlNumKarty->setCaption(m_u->NumKarty);
    mStruktura->setText(DajStrukture(m_u->IdElementu));
    // Room for at least two lines: 2 * 16 + 8 = 40, the design height; a path of three lines gives
    // 56.
    bStan->setHeight(std::max(2, linie(mStruktura)) * 16.0 + 8);
    mStruktura->setHeight(linie(mStruktura) * 16.0);
    qrlStanowisko->setCaption(m_u->SkrotNazwa);

    mOpis->setText(zCrLf(m_u->Opis));
    mDokZwiaz->setText(m_u->DokZwiaz);
    mOchrIndyw->setText(m_dane->OchrIndyw);
    // The two memos share one height, that of the longer text but no less than two lines: 2 * 14 +
    // 6 = 34 for the band, 48 with three lines.
    const int n = std::max({2, linie(mDokZwiaz), linie(mOchrIndyw)});
    bSoiDokum->setHeight(n * 14.0 + 6);
    mDokZwiaz->setHeight(n * 14.0);
    mOchrIndyw->setHeight(n * 14.0);

    // The header boxes and the approval box grow with their texts.
    const double p = mKartSporz->font().pointSizeF();
    // Sets a memo's text and fits its box and band to it. At 8 pt three lines give a memo of 3 *
    // 15 = 45 and a box of 3 * 13 + 26 = 65, with dol added for the band. An empty text returns
    // early and leaves the heights as they were, so the caller sets them beforehand.
    auto rozmiar = [p](Memo* m, const QString& t, Band* b, const std::vector<report::Shape*>& ramki,
                       double dol) {
        m->setText(t);
        const int l = t.isEmpty() ? 0 : linie(m);
        if (l == 0) return;
        m->setHeight(l * (p + 7));
        const double h = l * (p + 5) + 26;
        for (report::Shape* s : ramki)
            s->setHeight(h);
        b->setHeight(h + dol);
    };
    std::vector<report::Shape*> naglowek;
    for (int i = 1; i <= 4; ++i)
        naglowek.push_back(bHeader->control<report::Shape>(u"shNaglowek"_s + QString::number(i)));
    // Back to the design height first, since a longer text from an earlier pass or card may have
    // stretched the band and its frames.
    bHeader->setHeight(60);
    for (report::Shape* s : naglowek)
        s->setHeight(60);
    rozmiar(mKartSporz, m_u->KartSporz, bHeader, naglowek, 0);
    // A short text makes the box smaller than designed, one line at 8 pt giving 13 + 26 = 39, so
    // the minimum of 60 is restored.
    if (bHeader->height() < 60) {
        bHeader->setHeight(60);
        for (report::Shape* s : naglowek)
            s->setHeight(60);
    }
    report::Shape* zatw = bKodFoot2->control<report::Shape>(u"shZatwierdzil"_s);
    zatw->setHeight(60);
    // The band must hold the footnotes with 4 to spare, and never less than its design height of
    // 72.
    const double stopka = std::max(72.0, m_dolStopek + 4);
    bKodFoot2->setHeight(stopka);
    rozmiar(mKartZatw, m_u->KartZatw, bKodFoot2, {zatw}, 12);
    // If the approval text needs less than the footnotes, the band returns to their height. The
    // box is raised to 60 here too: at 8 pt one line gives a box of 39 and a band of 51, which
    // become 60 and at least 72.
    if (bKodFoot2->height() < stopka) {
        bKodFoot2->setHeight(stopka);
        if (zatw->height() < 60) zatw->setHeight(60);
    }
    qrlPracownik->setCaption(m_u->NazwPrac);
    qrlLiczbaZatr->setCaption(QString::number(DajLiczbeZatrudnionych(m_u->Pracownicy)));
}

// Fills the next factor row and moves the counter on. m_wiersz counts from 1 and doubles as the
// printed number, so the entry is at m_wiersz - 1; both the declared row count and the real list
// size limit it.
bool TfrmQrpKartRyz::nastepnyWiersz() {
    if (m_wiersz > m_dane->LiczbaWierszy || m_wiersz > m_dane->WierszeOceny.size()) return false;
    const rCzynRapStan& w = m_dane->WierszeOceny[m_wiersz - 1];
    qrlLp->setCaption(QString::number(m_wiersz));
    QString czynnik = zCrLf(w.Czynnik);
    // The flag adds the mark that the second footnote explains. It is appended before the lines
    // are counted, so the row height allows for it.
    if (w.TypSubst & 0x8) czynnik += u" **)"_s;
    mCzynnik->setText(czynnik);
    qrlDataPom->setCaption(w.DataPom);
    mSrodki->setText(w.Srodki);
    qrlOcenaBez->setCaption(w.OcenaBez);
    qrlOcenaBez->setColor(KolorOceny(w.KodOcenyBez));
    qrlOcenaZ->setCaption(w.OcenaZ);
    qrlOcenaZ->setColor(KolorOceny(w.KodOcenyZ));
    const int n = std::max(linie(mCzynnik), linie(mSrodki));
    // Subtracting the negative Delphi font height adds it: at -11 two lines give 14 * 2 + 6 = 34,
    // with memos of 29 and frames of 35.
    const double h = (3 - report::delphiFontHeight(mCzynnik->font())) * n + 6;
    bCzynn->setHeight(h);
    mCzynnik->setHeight(h - 5);
    mSrodki->setHeight(h - 5);
    for (report::Shape* s : m_ramkiWiersza)
        s->setHeight(h + 1);
    ++m_wiersz;
    return true;
}

// Puts the next three ticked employees of the selected groups on one line. Those who do not
// qualify are passed over without using a place, so five who do give a line of three, a line of
// two and then false.
bool TfrmQrpKartRyz::nastepniPracownicy() {
    // Cleared first, because a last line with fewer than three names would otherwise repeat names
    // from the line before.
    for (Label* l : qrlPrac)
        l->setCaption({});
    int wziete = 0;
    while (wziete < 3 && m_pracownik < m_u->Pracownicy.size()) {
        const PracownikKarty& p = m_u->Pracownicy[m_pracownik++];
        if (!p.Zaznaczony || !PracownikWGrupie(p, *m_u)) continue;
        QString t = p.Tekst;
        if (!p.Zatrudniony) {
            t += u" *)"_s;
            // Switches on the summary note that explains the mark just added.
            qrPodsum->setEnabled(true);
        }
        qrlPrac[wziete++]->setCaption(t);
    }
    return wziete > 0;
}

// Reads the element's structure path in a snapshot transaction and lays it out as a block for the
// width of mStruktura.
QString TfrmQrpKartRyz::DajStrukture(int IdElementu) const {
    QString sciezka;
    {
        // The inner scope ends the transaction before the text is wrapped, so it stays open only
        // for the read.
        db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        sciezka = framework::DajSciezkeStrukt(tr, IdElementu, 0);
        tr.commit();
    }
    const QFont font = mStruktura->font();
    const double szer = mStruktura->width();
    // The wrapping callback uses the memo's own font and width and ignores the width passed to it,
    // so the lines break as they would in that memo.
    return framework::BlokStruktury(
        sciezka, core::Opcje().KPOpuszczonaStrukt, szer,
        [&font, szer](const QString& t, double) { return report::wrapText(t, font, szer); });
}

void TfrmQrpKartRyz::blokFirmy(QWidget* parent) {
    // Emptied before anything is looked up, so that a missing data module or firm leaves a blank
    // block and not the details from an earlier card.
    qrLogo->clearImage();
    for (Label* l : {qrSkrotNazwa, qrAdres, qrTel, qrNip})
        l->setCaption({});
    if (!core::DataMod()) return;
    const auto f = core::DataMod()->qryFirma(m_u->IdPrzeds);
    if (!f) return;
    framework::ZaladujLogo(*qrLogo, f->PLIKLOGO, 3, 100, false, parent);
    framework::WypelnijBlokFirmy(*f, *qrSkrotNazwa, *qrAdres, *qrTel, *qrNip);
}

// Prepares the finished pages. Dane and U are kept by address and must outlive the call; parent is
// handed on to the logo loading.
const std::vector<report::Page>& TfrmQrpKartRyz::Przygotuj(const TDaneKarty& Dane,
                                                           const UstawieniaKartyRyzyka& U, QWidget* parent) {
    m_dane = &Dane;
    m_u = &U;
    core::UstawMarginesy(qrKartRyz);
    qrStopka->setCaption(U.Stopka);
    // Done here and not in a callback, so the firm is looked up once even when the report is
    // prepared twice.
    if (core::Opcje().WydrZnakFirm) blokFirmy(parent);
    LiczbaStron = 0;
    if (core::Opcje().NumStr) {
        // First pass only to learn the number of pages; its pages are dropped and the second pass
        // prints with the known total. Without numbering a single pass is enough.
        qrKartRyz.prepare();
        LiczbaStron = qrKartRyz.pageCount();
        qrKartRyz.clearPages();
    }
    return qrKartRyz.prepare();
}

} // namespace kelm::cards
