/*
 * Asks the criteria of one low-voltage variant and turns the answers into a yearly partial risk
 * and a stored source. One of three entry calls fills Dane and picks the variant; WykonajForm then
 * reads the criteria and any stored answers, rebuilds the rows and runs the dialog. The handlers
 * share m_wiersze: cbClick shows and hides its fields, bWyliczClick feeds them to the engine,
 * bZapiszClick turns them into database rows. The source belongs to the caller and is reached
 * through m_zrodlo while the dialog runs. Rows, answers and contributions are matched by position,
 * not by criterion number.
 */
#include "factors/electrical/lowvoltage/criteria_window.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/electrical/common/protocols_window.h"
#include "factors/electrical/common/whole_save.h"
#include "factors/electrical/lowvoltage/criteria_reader.h"
#include "factors/electrical/lowvoltage/input_window.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

const QString kFormaKryt = u"TfrmKryt"_s;
const QString kPodpowiedzPola = u"Naciśnij TAB w celu opuszczenia pola edycyjnego"_s;

// Columns of the criteria table; the check box column as wide as the longest word of its title.
constexpr int kXLp = 5, kXKryt = 35, kSzerKryt = 225, kXNaglCb = 262, kSzerNaglCb = 100,
              kXcb = kXNaglCb + (kSzerNaglCb - 20) / 2, kXlpar = kXNaglCb + kSzerNaglCb + 8,
              kXepar = kXlpar + 95, kSzerEpar = 70, kXludz = kXepar + 80, kGora = 80, kWierszPar = 22;

struct OpisParametru {
    const char16_t* Symbol;
    const char16_t* Opis;
};
// ZbudujWiersze cuts off the text before the first blank as the unit: Tk1 gets the label "Tk1 [a]"
// and the whole text as its tool tip. A new entry therefore needs its unit first, followed by a
// blank.
constexpr OpisParametru kOpisy[] = {
    {u"Tk1", u"[a] - czas pomiędzy kontrolami stanu ochrony przeciwporażeniowej"},
    {u"Idn", u"[mA] - znamionowy prąd różnicowy wyłącznika różnicowoprądowego"},
    {u"Tk2", u"[a] - czas pomiędzy kontrolami wyłącznika różnicowoprądowego"},
    {u"Tup", u"[s] - czas zadziałania urządzenia przetężeniowego"},
    {u"Twr", u"[s] - czas zadziałania wyłącznika różnicowoprądowego"},
    {u"Twon", u"[s] - czas zadziałania wyłącznika ochronnego napięciowego"},
    {u"Up", u"[V] - napiecie po stronie pierwotnej"},
    {u"Tk3", u"[a] - czas pomiędzy kontrolami urządzenia do kontroli stanu izolacji"},
    {u"Tk4", u"[a] - czas pomiędzy kontrolami urządzenia elektrycznego odbiorczego"},
    {u"Tuksiw", u"[s] - czas zadziałania urządzenia do kontroli stanu izolacji"},
    {u"Rst", u"[kO] - rezystancja stanowiska"},
    {u"Rp", u"[kO] - rezystancja progowa"},
    {u"Lwy", u"[] - liczba poleceń pracy w roku przy urządzeniach elektroenergetycznych o napięciu do 1 kV"},
};

QString dwieCyfry(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

QLabel* etykieta(QWidget* Rodzic, const QString& Nazwa, const QString& Tekst, int x, int y, int w, int h) {
    auto* l = new QLabel(Tekst, Rodzic);
    l->setObjectName(Nazwa);
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace

void registerCriteriaWindow(framework::FamilyRegistry& R) {
    if (!R.hasPanelForm(kFormaKryt))
        R.registerPanelForm(kFormaKryt, [] { return std::make_unique<TfrmKryt>(); });
}

TfrmKryt& TfrmKryt::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmKryt>(kFormaKryt);
}

TfrmKryt::TfrmKryt(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmKryt"_s);
    setWindowTitle(u"Kryteria oceny ryzyka porażeniem prądem niskiego napięcia"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    m_przewijanie = new QScrollArea(this);
    m_przewijanie->setObjectName(u"sbKryt"_s);
    // The table gets its size from ZbudujWiersze, so the scroll area must not stretch or squeeze
    // it.
    m_przewijanie->setWidgetResizable(false);
    m_tabela = new QWidget;
    m_tabela->setObjectName(u"pnlKryt"_s);
    const struct {
        const char16_t* Tekst;
        int x, w;
    } naglowki[] = {{u"Lp.", kXLp, 28},
                    {u"Nazwa kryterium oceny", kXKryt, kSzerKryt},
                    {u"Czy spełnione jest kryterium?", kXNaglCb, kSzerNaglCb},
                    {u"Wartość parametru", kXlpar, kXludz - kXlpar},
                    {u"Wkład kryterium w eliminację ryzyka", kXludz, 150}};
    int k = 0;
    for (const auto& n : naglowki) {
        QLabel* e = etykieta(m_tabela, u"Label"_s + QString::number(++k), QString::fromUtf16(n.Tekst), n.x,
                             20, n.w, 55);
        e->setWordWrap(true);
        e->setAlignment(Qt::AlignCenter);
    }
    m_przewijanie->setWidget(m_tabela);
    l->addWidget(m_przewijanie, 1);

    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(u"Ryzyko cząstkowe :"_s, this));
    lRyzyko = new QLabel(this);
    lRyzyko->setObjectName(u"lRyzyko"_s);
    dol->addWidget(lRyzyko);
    dol->addWidget(new QLabel(u"/ rok"_s, this));
    dol->addStretch(1);
    bWylicz = core::przycisk(this, u"bWylicz"_s, u"Wylicz"_s, this, [this] { bWyliczClick(); });
    bZapisz = core::przycisk(this, u"bZapisz"_s, u"Zapisz"_s, this, [this] { bZapiszClick(); });
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { bAnulujClick(); });
    for (QWidget* b : {bWylicz, bZapisz, bAnuluj})
        dol->addWidget(b);
    l->addLayout(dol);
    auto* uwaga =
        new QLabel(u"UWAGA: Wszystkim wyświetlonym parametrom należy przypisać stosowną wartość"_s, this);
    core::ustawKolorTekstu(uwaga, 255);
    l->addWidget(uwaga);
    resize(kXludz + 200, 480);
}

TfrmKryt::~TfrmKryt() = default;

QString TfrmKryt::OpisPar(const QString& Symbol) {
    for (const OpisParametru& o : kOpisy)
        if (Symbol == QString::fromUtf16(o.Symbol)) return QString::fromUtf16(o.Opis);
    return {};
}

QString TfrmKryt::DajNazwePar(const QString& NazwyPar, int i) {
    // For "Tk1/Idn/" i = 2 gives Idn; i = 3 meets the empty piece after the closing slash, and an
    // index past the end gives an empty string too.
    return NazwyPar.split(u'/').value(i - 1);
}

bool TfrmKryt::wybierz(ZrodloKryt& Zrodlo) {
    // Cleared before the dialog runs, because closing it by Esc or the title bar goes past
    // bAnulujClick and would leave the value of the previous showing.
    Zapisano = false;
    Silnik = SilnikPradNis{};
    Dane.UstawSilnik(Silnik);
    const int w = Dane.Wariant();
    if (w == 0) return false;
    WykonajForm(w, Zrodlo);
    return Zapisano;
}

bool TfrmKryt::UstalWariant(ZrodloKryt& Zrodlo, int WarRaz, int TypUkl, double Napiecie,
                            double CzestoscDotyku, double CzasDotyku, int LiczFaz, int KlasOchr,
                            int SposUzytk, int RozwOchr, int RodzUziem) {
    // The values follow the member order of DaneWeKryt. The 0 after KlasOchr is the place of
    // CzescPrzew, which is given for a circuit; UstalWariant100 does the reverse.
    Dane = DaneWeKryt{RodzajZrodla::Urzadzenie,
                      Napiecie,
                      CzestoscDotyku,
                      CzasDotyku,
                      WarRaz,
                      TypUkl,
                      LiczFaz,
                      KlasOchr,
                      0,
                      SposUzytk,
                      RozwOchr,
                      RodzUziem,
                      0};
    return wybierz(Zrodlo);
}

bool TfrmKryt::UstalWariant100(ZrodloKryt& Zrodlo, int WarRaz, int TypUkl, double Napiecie,
                               double CzestoscDotyku, double CzasDotyku, int LiczFaz, int CzescPrzew,
                               int SposUzytk, int RozwOchr, int RodzUziem) {
    Dane = DaneWeKryt{RodzajZrodla::Obwod, Napiecie,  CzestoscDotyku, CzasDotyku, WarRaz, TypUkl, LiczFaz, 0,
                      CzescPrzew,          SposUzytk, RozwOchr,       RodzUziem,  0};
    return wybierz(Zrodlo);
}

bool TfrmKryt::UstalWariantPracy(ZrodloKryt& Zrodlo, int WarRaz, int RodzPrac, double Napiecie) {
    // Reset first, as a kind of work sets just four members and nothing of an earlier device or
    // circuit may remain in the others.
    Dane = DaneWeKryt{};
    Dane.Rodzaj = RodzajZrodla::Praca;
    Dane.WarRaz = WarRaz;
    Dane.RodzPrac = RodzPrac;
    Dane.Napiecie = Napiecie;
    return wybierz(Zrodlo);
}

int TfrmKryt::WykonajForm(int Wariant, ZrodloKryt& Zrodlo) {
    m_wariant = Wariant;
    m_zrodlo = &Zrodlo;
    Silnik.WariantPradNis = Wariant;
    lRyzyko->clear();
    BladParametru = false;
    QList<OdpKryteriumPradNis> Odp;
    {
        // A transaction of its own ends with this block, before exec, so no snapshot stays open
        // while the user works in the window. The caller's transaction is used as it is and also
        // sees what the card has not committed yet.
        std::optional<db::Transaction> Wlasna;
        if (!Transakcja) Wlasna.emplace(core::DajBazeDanych(), db::Transaction::Snapshot);
        db::Transaction& Tr = Transakcja ? *Transakcja : *Wlasna;
        const QList<KryteriumPradNis> Kryteria = CzytajKrytWariantu(Tr, Wariant);
        // A new source has no id and so no stored answers; its rows start unticked.
        if (Zrodlo.IdZrodl != 0) Odp = CzytajOdpowiedzi(Tr, Zrodlo.IdZrodl);
        UsunKontrolki();
        ZbudujWiersze(Kryteria, Odp);
    }
    if (Zrodlo.IdZrodl != 0) {
        lRyzyko->setText(core::FormatujLiczbe(Zrodlo.PrawdCzastk));
        Silnik.RyzykoCzastkowe = Zrodlo.PrawdCzastk;
    }
    const int r = exec();
    m_zrodlo = nullptr;
    return r;
}

// The rows hold the pointers to the controls of the previous showing, so these are deleted before
// the list is cleared. The first row has no separator, and deleting its null pointer does nothing.
void TfrmKryt::UsunKontrolki() {
    for (WierszKryt& w : m_wiersze) {
        for (QWidget* k : std::initializer_list<QWidget*>{w.b, w.Lp, w.Kryt, w.cb, w.ludz})
            delete k;
        qDeleteAll(w.lpar);
        qDeleteAll(w.epar);
    }
    m_wiersze.clear();
}

// Builds one row per criterion up to the first with number 0. The signs in the data carry rules: a
// negative IdKryterium makes the criterion exclude the other negative ones (see cbClick), and a
// negative IlPar shows its parameters even when the criterion is not met. Names and counts use the
// absolute values.
void TfrmKryt::ZbudujWiersze(const QList<KryteriumPradNis>& Kryteria, const QList<OdpKryteriumPradNis>& Odp) {
    int y = kGora;
    for (int p = 0; p < Kryteria.size() && Kryteria[p].IdKryterium != 0; ++p) {
        WierszKryt w;
        w.Kryterium = Kryteria[p];
        const int t = w.Kryterium.IdKryterium;
        w.n = std::abs(t);
        const QString n = QString::number(w.n);
        const int IlPar = std::abs(w.Kryterium.IlPar);
        const bool Ujemne = w.Kryterium.IlPar < 0;
        // Answers are matched by position, so Odp has to follow the order of Kryteria. A position
        // beyond its end gets a default answer.
        const OdpKryteriumPradNis o = p < Odp.size() ? Odp[p] : OdpKryteriumPradNis{};
        const bool Speln = o.Speln == 1;
        if (p > 0) {
            w.b = new QFrame(m_tabela);
            w.b->setObjectName(u"b"_s + n);
            w.b->setFrameShape(QFrame::HLine);
            w.b->setGeometry(kXLp, y - 3, kXludz + 150 - kXLp, 2);
        }
        w.Lp = etykieta(m_tabela, u"Lp"_s + n, n, kXLp, y, 25, 18);
        w.Kryt = etykieta(m_tabela, u"Kryt"_s + n, w.Kryterium.Kryterium, kXKryt, y, kSzerKryt, 18);
        w.Kryt->setWordWrap(true);
        const int WysTekstu = w.Kryt->heightForWidth(kSzerKryt);
        w.Kryt->setFixedHeight(std::max(18, WysTekstu));
        w.cb = new QCheckBox(m_tabela);
        w.cb->setObjectName(u"cb"_s + n);
        w.cb->setGeometry(kXcb, y, 20, 20);
        w.cb->setChecked(Speln);
        w.Wklad = Speln ? o.WKladKryt : 0;
        w.ludz = etykieta(m_tabela, u"ludz"_s + n, core::FormatujLiczbe(o.WKladKryt), kXludz, y, 150, 18);
        w.ludz->setVisible(Speln);
        for (int i = 1; i <= IlPar; ++i) {
            const QString S = DajNazwePar(w.Kryterium.NazwyPar, i);
            const QString Opis = OpisPar(S);
            w.Symbole << S;
            const QString Nazwa = dwieCyfry(w.n) + QString::number(i) + S;
            QLabel* l = etykieta(m_tabela, u"lpar_"_s + Nazwa, S + u' ' + Opis.section(u' ', 0, 0), kXlpar,
                                 y + (i - 1) * kWierszPar, kXepar - kXlpar - 5, 18);
            l->setToolTip(Opis);
            auto* e = new QLineEdit(m_tabela);
            e->setObjectName(u"epar_"_s + Nazwa);
            e->setToolTip(kPodpowiedzPola);
            e->setGeometry(kXepar, y + (i - 1) * kWierszPar, kSzerEpar, 20);
            e->installEventFilter(this);
            const bool Widoczne = Speln || Ujemne;
            l->setVisible(Widoczne);
            e->setVisible(Widoczne);
            // Hidden fields stay empty, so a criterion ticked later asks for its values instead of
            // offering zeros. WPar counts from 0, i from 1.
            if (Widoczne) e->setText(core::FormatujLiczbe(o.WPar[i - 1]));
            w.lpar << l;
            w.epar << e;
        }
        // The clicked signal comes from the user's action, not from setChecked, so filling the row
        // above runs no cbClick. The handler keeps the position rather than a pointer, since
        // m_wiersze may move its elements as it grows.
        connect(w.cb, &QCheckBox::clicked, this, db::guard([this, p] { cbClick(p); }, this));
        // The taller of text and parameter column decides, plus a gap: a text 36 high with three
        // parameters gives max(41, 66) + 6 = 72, so a row at 80 is followed by one at 152.
        y += std::max(WysTekstu + 5, kWierszPar * IlPar) + 6;
        m_wiersze << w;
    }
    m_tabela->setFixedSize(kXludz + 160, y + 10);
    for (const WierszKryt& w : m_wiersze) {
        if (w.b) w.b->show();
        for (QWidget* k : std::initializer_list<QWidget*>{w.Lp, w.Kryt, w.cb})
            k->show();
    }
}

// Ticking shows the parameters; unticking clears and hides them, unless IlPar is negative, in
// which case they stay for either answer.
void TfrmKryt::cbClick(int Pozycja) {
    WierszKryt& w = m_wiersze[Pozycja];
    const bool Ujemne = w.Kryterium.IlPar < 0;
    if (w.cb->isChecked()) {
        for (QWidget* k : w.lpar)
            k->show();
        for (QLineEdit* e : w.epar)
            e->show();
        if (w.Kryterium.IdKryterium < 0)
            for (int i = 0; i < m_wiersze.size(); ++i) {
                WierszKryt& Inny = m_wiersze[i];
                // Criteria with negative numbers form one group in which a single one can be met:
                // with -3 ticked, ticking -4 hides the fields of -3 and unticks it. The others are
                // left alone.
                if (i == Pozycja || Inny.Kryterium.IdKryterium >= 0) continue;
                for (QWidget* k : Inny.lpar)
                    k->hide();
                for (QLineEdit* e : Inny.epar)
                    e->hide();
                if (Inny.cb->isChecked()) {
                    // Unticked silently and then handled by a direct call, which takes the
                    // unticked branch, so the recursion ends there.
                    core::SilentCheck(Inny.cb, false);
                    cbClick(i);
                }
            }
        return;
    }
    if (Ujemne) return;
    for (QWidget* k : w.lpar)
        k->hide();
    for (QLineEdit* e : w.epar) {
        e->clear();
        e->hide();
    }
}

std::optional<double> TfrmKryt::WartoscPola(QLineEdit* Pole, const QString& Symbol) {
    const std::optional<double> v = core::TryStrToFloat(Pole->text());
    // Zero and negative numbers are refused as well as text that is no number, with different
    // messages: "0" is a wrong value, "abc" a wrong format.
    if (v && *v > 0) return v;
    // The message box and the returning focus cause focus events of their own. While the flag is
    // set eventFilter checks no field, which could otherwise bring up message after message.
    m_sprawdzanie = true;
    ui::prompter().warning(
        QString(),
        (v ? u"Niepoprawna wartość parametru : "_s : u"Niepoprawny format wartości parametru : "_s) + Symbol,
        this);
    Pole->setFocus();
    Pole->selectAll();
    m_sprawdzanie = false;
    BladParametru = true;
    return std::nullopt;
}

bool TfrmKryt::UstalWartPar(const QString& Symbol, double Wartosc) {
    double* p = Silnik.Parametr(Symbol);
    if (!p) return false;
    *p = Wartosc;
    return true;
}

bool TfrmKryt::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    auto* e = qobject_cast<QLineEdit*>(Obiekt);
    // The buttons check the fields themselves (or drop them): leaving a field for one of them
    // gives no message of its own.
    const QWidget* Nowy = QApplication::focusWidget();
    // During FocusOut the application already names the widget that receives the focus.
    const bool DoPrzycisku = Nowy == bWylicz || Nowy == bZapisz || Nowy == bAnuluj;
    if (e && !m_sprawdzanie && !DoPrzycisku && Zdarzenie->type() == QEvent::FocusOut &&
        core::OpuszczaPole(Zdarzenie))
        for (const WierszKryt& w : m_wiersze)
            if (const qsizetype i = w.epar.indexOf(e); i >= 0) {
                if (const auto v = WartoscPola(e, w.Symbole[i])) UstalWartPar(w.Symbole[i], *v);
                break;
            }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

void TfrmKryt::bWyliczClick() {
    // Calculates on a fresh engine and takes it over at the end, so a refused parameter or a
    // failed PrzeliczKryt leaves the shown risk, the contributions and Silnik as they were.
    SilnikPradNis s;
    s.WariantPradNis = m_wariant;
    for (int p = 0; p < m_wiersze.size() && p < kOdpKryt; ++p)
        s.OdpKryt[p] = m_wiersze[p].cb->isChecked() ? 1 : 0;
    for (const WierszKryt& w : m_wiersze)
        for (int i = 0; i < w.epar.size(); ++i) {
            // isHidden tells whether the field itself was hidden, regardless of its window. A
            // hidden field belongs to parameters not in use, and the engine keeps its initial
            // value for them.
            if (w.epar[i]->isHidden()) continue;
            const std::optional<double> v = WartoscPola(w.epar[i], w.Symbole[i]);
            if (!v) return;
            if (double* p = s.Parametr(w.Symbole[i])) *p = *v;
        }
    Dane.UstawSilnik(s);
    if (!s.PrzeliczKryt()) return;
    Silnik = s;
    lRyzyko->setText(core::FormatujLiczbe(Silnik.RyzykoCzastkowe));
    // Goes to the caller at once, so the input window gets the new risk even when the source is
    // not saved afterwards.
    if (m_zrodlo) m_zrodlo->PrawdCzastk = static_cast<float>(Silnik.RyzykoCzastkowe);
    for (int p = 0; p < m_wiersze.size() && p < kWkladow; ++p) {
        WierszKryt& w = m_wiersze[p];
        w.Wklad = Silnik.WkladyKryt[p];
        w.ludz->setText(core::FormatujLiczbe(w.Wklad));
        w.ludz->show();
    }
}

void TfrmKryt::bZapiszClick() {
    if (!m_zrodlo) return;
    // Whoever opened the window: only the full right of the current factors stores a source.
    if (!core::SprawdzPrawoZapisu(core::Prawa().PPRAD, this)) return;
    // The calculation takes no source without a voltage: nor is one stored.
    if (Dane.Napiecie <= 0) {
        ui::prompter().message(TfrmParWejsc::kNapiecieDodatnie, this);
        return;
    }
    // Every shown parameter is checked before anything is written.
    QList<OdpKryteriumPradNis> Odp;
    for (const WierszKryt& w : m_wiersze) {
        OdpKryteriumPradNis o;
        o.IDWariantu = m_wariant;
        o.IDKryterium = w.n;
        o.Speln = w.cb->isChecked() ? 1 : 0;
        for (int i = 0; i < w.epar.size() && i < 3; ++i) {
            if (w.epar[i]->isHidden()) continue;
            const std::optional<double> v = WartoscPola(w.epar[i], w.Symbole[i]);
            if (!v) return;
            o.WPar[i] = *v;
        }
        // The contribution label is shown after a calculation or for a loaded criterion that was
        // met; without either, 0 is stored.
        o.WKladKryt = w.ludz->isHidden() ? 0 : w.Wklad;
        Odp << o;
    }
    TfrmPradProt& Prot = TfrmPradProt::Forma();
    ZrodloPradNis Z = m_zrodlo->Opis;
    Z.ID = m_zrodlo->IdZrodl;
    int Id = 0;
    // One set of writes for both kinds of transaction. The source goes first, since its id is what
    // the answers and protocols are stored under.
    auto zapisz = [&](db::Transaction& Tr) {
        Id = ZapiszZrodlo(Tr, Z);
        ZapiszOdpowiedzi(Tr, Id, m_wariant, Odp);
        ZapiszProtokoly(Tr, Id, kRodzPradNis, Prot.Protokoly());
    };
    if (Transakcja) {
        // No commit is made here in the caller's transaction. On failure the window stays open
        // with its rows, and neither the id nor Zapisano changes.
        if (!ZapiszJakoCalosc(*Transakcja, this, [&] { zapisz(*Transakcja); })) return;
    } else {
        db::Transaction Tr(core::DajBazeDanych());
        // An exception leaves before the commit and before the id is handed over, so the caller
        // keeps the old one.
        zapisz(Tr);
        Tr.commit();
    }
    // Saved only once the rows are stored.
    m_zrodlo->IdZrodl = Id;
    Prot.Wyczysc();
    Zapisano = true;
    accept();
}

void TfrmKryt::bAnulujClick() {
    if (ui::prompter().yesNo(u"Anulować zmiany ?"_s, u"Anulować wprowadzone zmiany w kryteriach ?"_s,
                             ui::Answer::Yes, this) == ui::Answer::No)
        return;
    Zapisano = false;
    reject();
}

void TfrmKryt::UsunZrodlo(int IdZrodl) {
    db::Transaction Tr(core::DajBazeDanych());
    // Qualified, because the member of the same name would otherwise hide the function that takes
    // a transaction.
    electrical::UsunZrodlo(Tr, IdZrodl);
    Tr.commit();
}

} // namespace kelm::electrical
