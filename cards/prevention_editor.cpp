/*
 * Builds a two-page dialog from tables of member pointers and moves data between its widgets and
 * one session's prevention record. Przygotuj opens the transaction, loads the record and fills
 * lists, combos and fields; zastosujPrawa then hides or locks them by the user's rights. On the
 * technical page m_naWidoku and m_indeks tell which entry the shared fields belong to, and that
 * entry is written back before another one is shown or the page is left. The second page is
 * written back only in Zakoncz, after bOKClick has checked it. Zakoncz must follow each successful
 * Przygotuj, because it ends the transaction and drops the record pointer.
 */
#include "cards/prevention_editor.h"

#include "cards/attachments.h"
#include "cards/date_field.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/number_format.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "framework/session.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::cards {

using framework::TProfMedOrg;
using framework::TZalecProfTech;

namespace edytor_profilaktyki {

// The lowest byte holds red and the next one green: 65535 is 255 + 255 * 256, full red and full
// green, which gives yellow.
constexpr ui::TColor kCzerwony = 255, kZolty = 65535, kZielony = 32768;

// The whole numbers and the costs of the organisational part, by column.
struct PoleCalkowite {
    // The column name is also the key under which stronaMedOrg puts the edit field in PolaOrg.
    // Each name in kLiczby and kKoszty therefore has to occur in kWiersze too, or PolaOrg.value
    // returns nullptr and the loops that fill, check and read the fields dereference it.
    const char16_t* kolumna;
    int TProfMedOrg::*pole;
};
struct PoleKosztu {
    const char16_t* kolumna;
    double TProfMedOrg::*pole;
};
const PoleCalkowite kLiczby[] = {
    {u"SzkOkrIlosc", &TProfMedOrg::SzkOkrIlosc},   {u"SzkWstIlosc", &TProfMedOrg::SzkWstIlosc},
    {u"PosProfIlosc", &TProfMedOrg::PosProfIlosc}, {u"NapojeIlosc", &TProfMedOrg::NapojeIlosc},
    {u"DodIlosc", &TProfMedOrg::DodIlosc},         {u"DodUrlIlosc", &TProfMedOrg::DodUrlIlosc},
    {u"DodUrlCzas", &TProfMedOrg::DodUrlCzas},     {u"InneSrIlosc", &TProfMedOrg::InneSrIlosc},
    {u"SkrCzasIlosc", &TProfMedOrg::SkrCzasIlosc}, {u"SkrCzasCzas", &TProfMedOrg::SkrCzasCzas},
    {u"UprawIlosc", &TProfMedOrg::UprawIlosc}};
const PoleKosztu kKoszty[] = {
    {u"SzkOkrKoszt", &TProfMedOrg::SzkOkrKoszt},   {u"SzkWstKoszt", &TProfMedOrg::SzkWstKoszt},
    {u"PosProfKoszt", &TProfMedOrg::PosProfKoszt}, {u"NapojeKoszt", &TProfMedOrg::NapojeKoszt},
    {u"DodKoszt", &TProfMedOrg::DodKoszt},         {u"DodUrlKoszt", &TProfMedOrg::DodUrlKoszt},
    {u"InneSrKoszt", &TProfMedOrg::InneSrKoszt},   {u"SkrCzasKoszt", &TProfMedOrg::SkrCzasKoszt},
    {u"UprawKoszt", &TProfMedOrg::UprawKoszt}};

// The rows of the organisational part: label, factor combo (none for training), columns.
struct WierszOrg {
    // Rows are laid out in table order. The training rows come first, since the benefits heading
    // is inserted before the first row with a combo, and that row has to be cbPos because the
    // heading is added for as long as cbPos is null. A null column means the row has no such
    // field; a null combo goes with a null idCzynn, which is never dereferenced because such rows
    // get no Swiadczenie.
    const char16_t* etykieta;
    const char16_t* combo;
    int TProfMedOrg::*idCzynn;
    const char16_t* ilosc;
    const char16_t* czas;
    const char16_t* koszt;
};
const WierszOrg kWiersze[] = {
    {u"okresowe", nullptr, nullptr, u"SzkOkrIlosc", nullptr, u"SzkOkrKoszt"},
    {u"wstępne", nullptr, nullptr, u"SzkWstIlosc", nullptr, u"SzkWstKoszt"},
    {u"posiłki profilaktyczne :", u"cbPos", &TProfMedOrg::PosProfIdCzynn, u"PosProfIlosc", nullptr,
     u"PosProfKoszt"},
    {u"napoje : ", u"cbNapoje", &TProfMedOrg::NapojeIdCzynn, u"NapojeIlosc", nullptr, u"NapojeKoszt"},
    {u"dodatki pieniężne :", u"cbDod", &TProfMedOrg::DodIdCzynn, u"DodIlosc", nullptr, u"DodKoszt"},
    {u"dodatkowe urlopy (w dniach) :", u"cbUr", &TProfMedOrg::DodUrlIdCzynn, u"DodUrlIlosc", u"DodUrlCzas",
     u"DodUrlKoszt"},
    {u"inne środki odżywcze :", u"cbInne", &TProfMedOrg::InneSrIdCzynn, u"InneSrIlosc", nullptr,
     u"InneSrKoszt"},
    {u"skrócony czas pracy (w godzinach) :", u"cbczas", &TProfMedOrg::SkrCzasIdCzynn, u"SkrCzasIlosc",
     u"SkrCzasCzas", u"SkrCzasKoszt"},
    {u"uprawnienia wynikające ze szczególnych  warunków pracy :", u"cbUpraw", &TProfMedOrg::UprawIdCzynn,
     u"UprawIlosc", nullptr, u"UprawKoszt"},
};

QString s(const char16_t* t) {
    return t ? QString::fromUtf16(t) : QString();
}

QPlainTextEdit* memoProf(QWidget* Rodzic, const QString& Nazwa, int Dlugosc) {
    auto* m = new QPlainTextEdit(Rodzic);
    m->setObjectName(Nazwa);
    // Tab moves on to the next field instead of being typed into the text.
    m->setTabChangesFocus(true);
    core::ograniczDlugosc(m, Dlugosc);
    core::ustawKolor(m, 14680063, QPalette::Base);
    return m;
}

QLabel* etykietaProf(QWidget* Rodzic, const QString& Tekst, bool Pogrubiona = false) {
    auto* l = new QLabel(Tekst, Rodzic);
    if (Pogrubiona) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void naFocusProf(QWidget* Pole) {
    // The focus is set from the event loop, not at once: the checks run while a field is losing
    // the focus, and the move in progress would override an immediate setFocus. The delay also
    // lets a caller switch the page after asking for the focus. The QPointer covers a field
    // deleted in the meantime.
    QTimer::singleShot(0, Pole, [p = QPointer<QWidget>(Pole)] {
        if (p) p->setFocus();
    });
}

bool pelne(int Prawo) {
    return core::PelnePrawo(Prawo);
}

} // namespace edytor_profilaktyki

using namespace edytor_profilaktyki;

// One benefit row: its combo, where its factor is kept, and whether the stored factor is not
// one of the session's (its combo then shows nothing).
struct TfrmProfilaktyka::Swiadczenie {
    QComboBox* Combo = nullptr;
    const WierszOrg* Wiersz = nullptr;
    bool Brakujacy = false;
};

TfrmProfilaktyka& DajFrmProfilaktyka(QWidget* Rodzic) {
    return framework::DialogNaZadanie<TfrmProfilaktyka>(Rodzic);
}

TfrmProfilaktyka::TfrmProfilaktyka(QWidget* parent) : TfrmDialogSesji(parent) {
    setObjectName(u"frmProfilaktyka"_s);
    setWindowTitle(u"Profilaktyka"_s);
    auto* l = new QVBoxLayout(this);
    pcProfilaktyka = new QTabWidget(this);
    pcProfilaktyka->setObjectName(u"pcProfilaktyka"_s);
    core::ustawKolor(pcProfilaktyka, core::kKolorPaneli);
    // The technical page has to stay at index 0 and the other at index 1: the help context is
    // chosen by index 0, and sprawdzMedOrg opens widget(1).
    pcProfilaktyka->addTab(stronaTechniczna(), u"Profilaktyka techniczna"_s);
    auto* przewijana = new QScrollArea(pcProfilaktyka);
    przewijana->setWidgetResizable(true);
    przewijana->setFrameShape(QFrame::NoFrame);
    // The tab holds the scroll area, not tsProfilaktMedOrg itself, so
    // setCurrentWidget(tsProfilaktMedOrg) would not find a page. Code that opens this page asks
    // for widget(1) instead.
    przewijana->setWidget(stronaMedOrg());
    pcProfilaktyka->addTab(przewijana, u"Profilaktyka medyczna, organizacyjna, uwagi"_s);
    l->addWidget(pcProfilaktyka, 1);
    l->addLayout(UtworzPrzyciski());
    // Connected after both tabs exist, because adding the first tab already changes the current
    // index and would call stronaZmieniona during construction.
    connect(pcProfilaktyka, &QTabWidget::currentChanged, this,
            db::guard([this](int Strona) { stronaZmieniona(Strona); }, this));
    // The height can only vary between 578 and 580, so whatever does not fit on the second page is
    // reached through its scroll area.
    setMinimumSize(652, 578);
    setMaximumHeight(580);
    resize(700, 580);
}

// Defined here, where Swiadczenie and db::Transaction are complete types; the header only declares
// them, and destroying the vector and the unique_ptr needs their definitions.
TfrmProfilaktyka::~TfrmProfilaktyka() = default;

QWidget* TfrmProfilaktyka::stronaTechniczna() {
    // Created without a parent; addTab in the constructor puts it into the tab widget, which then
    // owns it. Every widget of the page is also listed in m_tech, the list zastosujPrawa shows or
    // hides as a whole, so a new widget has to be added there too.
    tsProfilaktTechn = new QWidget;
    tsProfilaktTechn->setObjectName(u"tsProfilaktTechn"_s);
    auto* l = new QHBoxLayout(tsProfilaktTechn);
    auto* lewa = new QVBoxLayout;
    auto* naglowek = etykietaProf(tsProfilaktTechn, u"Profilaktyka Techniczna"_s, true);
    auto* ocena = etykietaProf(tsProfilaktTechn, u"Ocena ryzyka:"_s, true);
    lewa->addWidget(naglowek);
    lewa->addWidget(ocena);
    m_tech << naglowek << ocena;
    auto lista = [&](const QString& Nazwa, const QString& Tekst, ui::TColor Kolor) {
        auto* e = etykietaProf(tsProfilaktTechn, Tekst, true);
        e->setObjectName(Nazwa + u"Etykieta"_s);
        // The level's colour is the caption's face, under black or white text, whichever
        // contrasts more with it (yellow text on the page's grey could not be read).
        const QColor Barwa = ui::toQColor(Kolor);
        core::ustawKolor(e, Kolor);
        // Equal contrast goes to black. For the yellow of lbSrednie black wins clearly, since
        // white on yellow has almost no contrast.
        core::ustawKolorTekstu(e, ui::fromQColor(core::KontrastKolorow(Qt::black, Barwa) >=
                                                         core::KontrastKolorow(Qt::white, Barwa)
                                                     ? QColor(Qt::black)
                                                     : QColor(Qt::white)));
        auto* lb = new QListWidget(tsProfilaktTechn);
        lb->setObjectName(Nazwa);
        core::ustawKolor(lb, 15987699, QPalette::Base);
        lewa->addWidget(e);
        lewa->addWidget(lb, 1);
        m_tech << e << lb;
        // Row -1 means that the list lost its current row and does not count as a choice. Code
        // that sets rows itself blocks the signals, so this runs for the user's mouse and keyboard
        // moves.
        connect(lb, &QListWidget::currentRowChanged, this,
                db::guard(
                    [this, lb](int Wiersz) {
                        if (Wiersz >= 0) lbClick(lb);
                    },
                    this));
        // Clicking the row that is already current emits no currentRowChanged, so that case needs
        // a connection of its own.
        connect(lb, &QListWidget::itemClicked, this,
                db::guard(
                    [this, lb](QListWidgetItem* it) {
                        // The entry on display clicked again: its fields are refilled from the data.
                        if (lb == m_naWidoku && lb->row(it) == m_indeks.value(lb, -1)) lbClick(lb);
                    },
                    this));
        return lb;
    };
    lbDuze = lista(u"lbDuze"_s, u"duże"_s, kCzerwony);
    lbSrednie = lista(u"lbSrednie"_s, u"średnie"_s, kZolty);
    lbMale = lista(u"lbMale"_s, u"małe"_s, kZielony);
    l->addLayout(lewa, 2);

    auto* prawa = new QGridLayout;
    int r = 0;
    auto pole = [&](const QString& Tekst, QWidget* Pole, const QString& Jednostka = {}) {
        auto* e = etykietaProf(tsProfilaktTechn, Tekst);
        prawa->addWidget(e, r, 0, Qt::AlignTop);
        prawa->addWidget(Pole, r, 1);
        m_tech << e << Pole;
        if (!Jednostka.isEmpty()) {
            auto* j = etykietaProf(tsProfilaktTechn, Jednostka);
            prawa->addWidget(j, r, 2);
            m_tech << j;
        }
        ++r;
    };
    mmRodzDzial = memoProf(tsProfilaktTechn, u"mmRodzDzial"_s, 250);
    mmObszarDzial = memoProf(tsProfilaktTechn, u"mmObszarDzial"_s, 250);
    mmDokumZwiaz = memoProf(tsProfilaktTechn, u"mmDokumZwiaz"_s, 250);
    mmZesRealiz = memoProf(tsProfilaktTechn, u"mmZesRealiz"_s, 70);
    mmOdbierajacy = memoProf(tsProfilaktTechn, u"mmOdbierajacy"_s, 70);
    eTermRealiz = new TPoleDaty(u"eTermRealiz"_s, u"dtPick"_s, tsProfilaktTechn);
    eKosztPrzew = framework::edycja(tsProfilaktTechn, u"eKosztPrzew"_s, 0);
    eKosztRzecz = framework::edycja(tsProfilaktTechn, u"eKosztRzecz"_s, 0);
    pole(u"Rodzaj działania"_s, mmRodzDzial);
    pole(u"Obszar działania"_s, mmObszarDzial);
    pole(u"Dokumenty związane"_s, mmDokumZwiaz);
    pole(u"Zespół realizujący"_s, mmZesRealiz);
    pole(u"Odbierający pracę"_s, mmOdbierajacy);
    pole(u"Termin realizacji"_s, eTermRealiz);
    pole(u"Koszt przewidywany"_s, eKosztPrzew, u"zł"_s);
    pole(u"Koszt rzeczywisty"_s, eKosztRzecz, u"zł"_s);
    bZalaczniki = core::przycisk(tsProfilaktTechn, u"bZalaczniki"_s, u"Załączniki"_s, this,
                                 [this] { bZalacznikiClick(); });
    prawa->addWidget(bZalaczniki, r, 1, Qt::AlignRight);
    l->addLayout(prawa, 3);
    // The filter watches the inner edit field of the date control, because that is the widget that
    // receives the focus events; eventFilter compares against the same pointer.
    for (QWidget* w : {static_cast<QWidget*>(eTermRealiz->Pole), static_cast<QWidget*>(eKosztPrzew),
                       static_cast<QWidget*>(eKosztRzecz)})
        w->installEventFilter(this);
    return tsProfilaktTechn;
}

QWidget* TfrmProfilaktyka::stronaMedOrg() {
    tsProfilaktMedOrg = new QWidget;
    tsProfilaktMedOrg->setObjectName(u"tsProfilaktMedOrg"_s);
    QWidget* w = tsProfilaktMedOrg;
    auto* l = new QVBoxLayout(w);
    auto* med = etykietaProf(w, u"Profilaktyka Medyczna - badania lekarskie (ew. psychologiczne)"_s, true);
    l->addWidget(med);
    m_med << med;
    auto* gm = new QGridLayout;
    int c = 0;
    // cel is the address of the class's own memo pointer, so each pass of the loop both creates a
    // memo and stores it in its member.
    for (auto [tekst, nazwa, cel] :
         {std::tuple{u"Wstępne (zakres)"_s, u"mmBadWstep"_s, &mmBadWstep},
          std::tuple{u"Okresowe (zakres i częstotliwość)"_s, u"mmBadOkres"_s, &mmBadOkres},
          std::tuple{u"Przeciwskazania do zatrudnienia"_s, u"mmPrzeciwWsk"_s, &mmPrzeciwWsk}}) {
        auto* e = etykietaProf(w, tekst);
        *cel = memoProf(w, nazwa, 250);
        (*cel)->setFixedHeight(52);
        gm->addWidget(e, 0, c);
        gm->addWidget(*cel, 1, c);
        m_med << e << *cel;
        ++c;
    }
    l->addLayout(gm);

    auto* org = etykietaProf(w, u" Profilaktyka Organizacyjna"_s, true);
    l->addWidget(org);
    m_org << org;
    auto* go = new QGridLayout;
    go->setVerticalSpacing(2);
    auto naglowek = [&](int Wiersz, int Kolumna, const QString& Tekst) {
        auto* e = etykietaProf(w, Tekst);
        go->addWidget(e, Wiersz, Kolumna);
        m_org << e;
    };
    auto* szk = etykietaProf(w, u"Szkolenia :"_s);
    go->addWidget(szk, 1, 0);
    m_org << szk;
    naglowek(0, 3, u"Liczba"_s);
    naglowek(0, 5, u"Koszt"_s);
    auto* swiad = etykietaProf(w, u"Przysługujące świadczenia profilaktyczne i rekompensujące"_s, true);
    m_org << swiad;
    int r = 1;
    for (const WierszOrg& W : kWiersze) {
        // True once, at the first benefit row, because cbPos is set further down in the same pass.
        // With two training rows in rows 1 and 2, the heading takes row 3, the column captions row
        // 4, and the first benefit starts in row 5.
        if (W.combo && !cbPos) {
            go->addWidget(swiad, r++, 0, 1, 6);
            naglowek(r, 2, u"Czynnik"_s);
            naglowek(r, 3, u"Liczba"_s);
            naglowek(r, 4, u"Czas"_s);
            naglowek(r, 5, u"Koszt"_s);
            ++r;
        }
        auto* e = etykietaProf(w, s(W.etykieta));
        // A training label sits in column 1, beside the shared "Szkolenia :" in column 0; a
        // benefit label spans both columns.
        go->addWidget(e, r, W.combo ? 0 : 1, 1, W.combo ? 2 : 1);
        m_org << e;
        if (W.combo) {
            auto* cb = new QComboBox(w);
            cb->setObjectName(s(W.combo));
            // Editable so that a factor can be typed as well as picked. NoInsert keeps typed text
            // out of the list, which is what lets cbPosExit recognise a text that is not one of
            // the session's factors.
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->installEventFilter(this);
            go->addWidget(cb, r, 2);
            m_org << cb;
            // The pointer to the row stays valid because kWiersze is a constant array that lives
            // as long as the program. The last value is set later, by WypelnijMedOrg.
            m_swiadczenia.push_back({cb, &W, false});
            // Any name not tested here ends up in cbUpraw, so a new row with a combo needs a
            // branch of its own or it would overwrite that member.
            QComboBox** cel = s(W.combo) == u"cbPos"_s      ? &cbPos
                              : s(W.combo) == u"cbNapoje"_s ? &cbNapoje
                              : s(W.combo) == u"cbDod"_s    ? &cbDod
                              : s(W.combo) == u"cbUr"_s     ? &cbUr
                              : s(W.combo) == u"cbInne"_s   ? &cbInne
                              : s(W.combo) == u"cbczas"_s   ? &cbczas
                                                            : &cbUpraw;
            *cel = cb;
        }
        // Makes the field for one column and files it in PolaOrg under the column name; its object
        // name gets an "e" in front, so SzkOkrIlosc becomes eSzkOkrIlosc. A null column leaves the
        // grid cell empty and adds no key. Column 5 is the cost and is followed by its currency
        // label.
        auto liczba = [&](const char16_t* Kolumna, int Kol) {
            if (!Kolumna) return;
            QLineEdit* p = framework::edycja(w, u"e"_s + s(Kolumna), 0);
            p->setMaximumWidth(90);
            core::ustawKolor(p, 14680063, QPalette::Base);
            go->addWidget(p, r, Kol);
            PolaOrg.insert(s(Kolumna), p);
            m_org << p;
            if (Kol == 5) {
                auto* zl = etykietaProf(w, u"zł"_s);
                go->addWidget(zl, r, 6);
                m_org << zl;
            }
        };
        liczba(W.ilosc, 3);
        liczba(W.czas, 4);
        liczba(W.koszt, 5);
        ++r;
    }
    go->setColumnStretch(2, 1);
    l->addLayout(go);
    auto* uwagi = etykietaProf(w, u"Uwagi"_s);
    mmUwagi = memoProf(w, u"mmUwagi"_s, 255);
    mmUwagi->setFixedHeight(52);
    l->addWidget(uwagi);
    l->addWidget(mmUwagi);
    m_org << uwagi << mmUwagi;
    return w;
}

// ---------------------------------------------------------------------------------------------
// Preparing and ending

bool TfrmProfilaktyka::Przygotuj(framework::TSesjaPom* Sesja) {
    m_sesja = Sesja;
    // Null until the record is loaded, which keeps eventFilter and lbClick from acting on fields
    // that are just being cleared. It also tells WykonajForm that nothing was prepared when there
    // is no session.
    m_prof = nullptr;
    m_idSesji = Sesja ? Sesja->ID : -1;
    for (QLineEdit* e : {eTermRealiz->Pole, eKosztPrzew, eKosztRzecz})
        e->clear();
    for (QPlainTextEdit* m : {mmRodzDzial, mmObszarDzial, mmDokumZwiaz, mmZesRealiz, mmOdbierajacy})
        m->clear();
    for (QListWidget* lb : {lbDuze, lbSrednie, lbMale}) {
        const QSignalBlocker b(lb);
        lb->clear();
    }
    if (!Sesja) return false;
    m_tr = std::make_unique<db::Transaction>(core::DajBazeDanych());
    m_prof = &Sesja->DajProfilaktyke(*m_tr);
    QStringList nazwy;
    QList<int> idy;
    for (int i = 0; i < m_prof->Zalecenia.size(); ++i) {
        const TZalecProfTech& Z = m_prof->Zalecenia[i];
        // The final grade chooses the list: 30 and 40 go to lbDuze, 20 to lbSrednie, 10 to lbMale.
        // A recommendation without a measurement counts as 0 and, like any other grade, appears in
        // no list, yet its factor is still offered in the benefit combos below.
        const int Ocena = Z.Pomiar ? Z.Pomiar->OcenaKonc : 0;
        QListWidget* lb = (Ocena == 30 || Ocena == 40) ? lbDuze
                          : Ocena == 20                ? lbSrednie
                          : Ocena == 10                ? lbMale
                                                       : nullptr;
        if (lb) {
            const QSignalBlocker b(lb);
            auto* it = new QListWidgetItem(Z.DajNazweCzynn(), lb);
            // Each item carries its index in Zalecenia, since its row differs from that index once
            // the entries are split over three lists. The order of Zalecenia must therefore not
            // change while the window is open.
            it->setData(Qt::UserRole, i);
        }
        nazwy << Z.DajNazweCzynn();
        idy << Z.DajIdCzynn();
    }
    m_indeks.clear();
    for (QListWidget* lb : {lbDuze, lbSrednie, lbMale}) {
        lb->setHorizontalScrollBarPolicy(core::DajSzerokoscListy(lb) > lb->viewport()->width()
                                             ? Qt::ScrollBarAsNeeded
                                             : Qt::ScrollBarAlwaysOff);
        m_indeks[lb] = -1;
    }
    for (Swiadczenie& S : m_swiadczenia) {
        const QSignalBlocker b(S.Combo);
        S.Combo->clear();
        for (int i = 0; i < nazwy.size(); ++i)
            S.Combo->addItem(nazwy[i], idy[i]);
    }
    // The first list that is not empty, from the highest risk down, shows its first entry. When
    // all three are empty lbDuze stays the list on view, and zalecenieNaWidoku then answers -1.
    m_naWidoku = lbDuze;
    for (QListWidget* lb : {lbDuze, lbSrednie, lbMale})
        if (lb->count() > 0) {
            m_naWidoku = lb;
            {
                // The row is set silently and lbClick is called by hand, so the entry is shown
                // exactly once.
                const QSignalBlocker b(lb);
                lb->setCurrentRow(0);
            }
            lbClick(lb);
            break;
        }
    // Needs the combos filled above, because it selects the stored factors by looking them up
    // there.
    WypelnijMedOrg();
    zastosujPrawa();
    {
        // With the signal blocked stronaZmieniona does not run, so the previous page and the help
        // context are set by hand below.
        const QSignalBlocker b(pcProfilaktyka);
        pcProfilaktyka->setCurrentWidget(tsProfilaktTechn);
    }
    m_stronaPoprz = 0;
    ui::setHelpContext(this, KontekstTechniczny);
    bAnuluj->setEnabled(true);
    return true;
}

void TfrmProfilaktyka::WykonajForm(framework::TSesjaPom* Sesja) {
    // The result of Przygotuj is not used here; a missing session shows as m_prof still being
    // null. The window is not run in either case, so an opened transaction is released at once
    // instead of by Zakoncz.
    if (!db::guarded([&] { Przygotuj(Sesja); }, parentWidget()) || !m_prof) {
        m_tr.reset();
        return;
    }
    Zakoncz(Uruchom());
}

void TfrmProfilaktyka::Zakoncz(int Wynik) {
    // Without an open transaction there is nothing to end, so a second call does nothing.
    if (!m_tr) return;
    const core::TPrawaDostepu& P = core::Prawa();
    // One full right out of three is enough to save, as CzytajMedOrg and ZapamietajZalecenie each
    // skip the parts the user may not change. "Ok" without any full right ends like a cancel, with
    // a rollback.
    const bool Zapis =
        Wynik == core::mrOk && m_prof && (pelne(P.PPROFTECH) || pelne(P.PPROFMED) || pelne(P.PPROFORG));
    bool Zapisane = false;
    if (Zapis) {
        Zapisane = db::guarded(
            [&] {
                CzytajMedOrg();
                m_prof->Zapisz(*m_tr);
                m_tr->commit();
                // Set only after the commit has succeeded, so a failed save does not mark the
                // record as stored.
                m_prof->WBazie = true;
            },
            this);
    }
    if (!Zapisane) {
        // Guarded separately, so that a failing rollback does not prevent the clean-up below.
        db::guarded([&] { m_tr->rollback(); }, this);
        // Cancelled: the session reads its record again on the next request. After a failed
        // save the edits stay in the record until it is read again.
        if (!Zapis && m_sesja) m_sesja->UstawProfilaktyke(nullptr);
    }
    m_tr.reset();
    m_prof = nullptr;
    m_naWidoku = nullptr;
    for (QListWidget* lb : {lbDuze, lbSrednie, lbMale}) {
        const QSignalBlocker b(lb);
        lb->clear();
    }
}

void TfrmProfilaktyka::bOKClick() {
    // Everything typed must convert before the window closes; a refusal keeps it open as it is.
    if (pcProfilaktyka->currentWidget() == tsProfilaktTechn && !tsProfilaktTechnExit()) return;
    if (!sprawdzMedOrg()) return;
    done(core::mrOk);
}

void TfrmProfilaktyka::zastosujPrawa() {
    const core::TPrawaDostepu& P = core::Prawa();
    for (QWidget* w : m_tech)
        w->setVisible(P.PPROFTECH != core::pdBrak);
    for (QWidget* w : m_med)
        w->setVisible(P.PPROFMED != core::pdBrak);
    for (QWidget* w : m_org)
        w->setVisible(P.PPROFORG != core::pdBrak);
    // The full right alone does not unlock the fields: with all three lists empty there is no
    // entry that typed text could belong to. The counts are why this has to run after the lists
    // are filled.
    const bool Tech = pelne(P.PPROFTECH) && (lbDuze->count() + lbSrednie->count() + lbMale->count()) > 0;
    for (QPlainTextEdit* m : {mmRodzDzial, mmObszarDzial, mmDokumZwiaz, mmZesRealiz, mmOdbierajacy})
        m->setReadOnly(!Tech);
    eTermRealiz->setReadOnly(!Tech);
    eKosztPrzew->setReadOnly(!Tech);
    eKosztRzecz->setReadOnly(!Tech);
    for (QPlainTextEdit* m : {mmBadWstep, mmBadOkres, mmPrzeciwWsk})
        m->setReadOnly(!pelne(P.PPROFMED));
    const bool Org = pelne(P.PPROFORG);
    mmUwagi->setReadOnly(!Org);
    for (QLineEdit* e : PolaOrg)
        e->setReadOnly(!Org);
    for (Swiadczenie& S : m_swiadczenia)
        S.Combo->setEnabled(Org);
}

// ---------------------------------------------------------------------------------------------
// The technical page

int TfrmProfilaktyka::zalecenieNaWidoku() const {
    // Translates the view into an index in Zalecenia, or -1 when there is no entry. It reads the
    // row remembered in m_indeks, not the list's current row, so during a click it still means the
    // entry whose data fills the fields.
    if (!m_naWidoku || !m_prof) return -1;
    const int r = m_indeks.value(m_naWidoku, -1);
    if (r < 0 || r >= m_naWidoku->count()) return -1;
    const int i = m_naWidoku->item(r)->data(Qt::UserRole).toInt();
    return (i >= 0 && i < m_prof->Zalecenia.size()) ? i : -1;
}

void TfrmProfilaktyka::zaznaczNaWidoku() {
    for (QListWidget* lb : {lbDuze, lbSrednie, lbMale}) {
        // Setting a row would otherwise emit currentRowChanged and call lbClick again from within
        // itself. The other two lists lose their selection, so just one entry is marked across the
        // three.
        const QSignalBlocker b(lb);
        if (lb == m_naWidoku) {
            lb->setCurrentRow(m_indeks.value(lb, -1));
        } else {
            lb->setCurrentRow(-1);
            lb->clearSelection();
        }
    }
}

void TfrmProfilaktyka::lbClick(QListWidget* Lista) {
    if (!m_prof) return;
    // The first visit to a list takes over the row just chosen.
    if (m_indeks.value(Lista, -1) == -1) m_indeks[Lista] = Lista->currentRow();
    // With row 0 of lbDuze shown and row 2 chosen, m_indeks still holds 0, so the choice counts as
    // different and the fields are stored into the entry of row 0. Only then does the index become
    // 2, which is why the store has to precede the assignments below. Choosing the entry already
    // shown stores nothing and just refills the fields, dropping text not yet stored.
    const bool Inny = !(Lista == m_naWidoku && Lista->currentRow() == m_indeks.value(m_naWidoku, -1));
    if (Inny && zalecenieNaWidoku() >= 0 && !ZapamietajZalecenie()) {
        // The entry on display could not be stored: it stays on display.
        zaznaczNaWidoku();
        return;
    }
    m_indeks[Lista] = Lista->currentRow();
    m_naWidoku = Lista;
    zaznaczNaWidoku();
    PokazZalecenie();
}

void TfrmProfilaktyka::PokazZalecenie() {
    const int i = zalecenieNaWidoku();
    if (i < 0) return;
    const TZalecProfTech& Z = m_prof->Zalecenia[i];
    mmRodzDzial->setPlainText(Z.RodzDzial);
    mmObszarDzial->setPlainText(Z.ObszarDzial);
    mmDokumZwiaz->setPlainText(Z.DokumZwiaz);
    mmZesRealiz->setPlainText(Z.ZesRealiz);
    mmOdbierajacy->setPlainText(Z.Odbierajacy);
    // A date of 0 means that no deadline is set and is shown as an empty field;
    // ZapamietajZalecenie turns an empty field back into 0.
    eTermRealiz->Pole->setText(Z.TermRealiz != 0 ? core::DateToStr(core::toQDate(Z.TermRealiz)) : QString());
    eKosztPrzew->setText(core::FormatujDwaMiejsca(Z.KosztPrzew));
    eKosztRzecz->setText(core::FormatujDwaMiejsca(Z.KosztRzecz));
    zastosujPrawa();
}

bool TfrmProfilaktyka::sprawdzKoszt(QLineEdit* Pole) {
    if (core::TryStrToFloat(Pole->text())) return true;
    ui::prompter().error(u"Błąd"_s, u" Niepoprawna liczba !!!"_s, this);
    naFocusProf(Pole);
    return false;
}

bool TfrmProfilaktyka::sprawdzTermin() {
    const QString t = eTermRealiz->Pole->text().trimmed();
    if (t.isEmpty() || core::DataPola(t)) return true;
    ui::prompter().error(
        u"Błąd"_s,
        core::BladPolaDaty(t, u" Niepoprawny format daty (dzisiejsza data : "_s + core::DateToStr(core::Today()) + u")"_s),
        this);
    naFocusProf(eTermRealiz->Pole);
    return false;
}

bool TfrmProfilaktyka::sprawdzZalecenie() {
    // Stops at the first field refused, so the user gets one message at a time.
    return sprawdzTermin() && sprawdzKoszt(eKosztPrzew) && sprawdzKoszt(eKosztRzecz);
}

bool TfrmProfilaktyka::ZapamietajZalecenie() {
    const int i = zalecenieNaWidoku();
    // True here means that nothing stands in the way: without an entry or without the full right
    // there is nothing to store, and the caller may go on.
    if (i < 0 || !pelne(core::Prawa().PPROFTECH)) return true;
    // All three convertible fields are checked before the first assignment, so a refusal leaves
    // the entry in the record unchanged rather than half updated.
    if (!sprawdzZalecenie()) return false;
    TZalecProfTech& Z = m_prof->Zalecenia[i];
    Z.RodzDzial = mmRodzDzial->toPlainText();
    Z.ObszarDzial = mmObszarDzial->toPlainText();
    Z.DokumZwiaz = mmDokumZwiaz->toPlainText();
    Z.ZesRealiz = mmZesRealiz->toPlainText();
    Z.Odbierajacy = mmOdbierajacy->toPlainText();
    const QString t = eTermRealiz->Pole->text().trimmed();
    Z.TermRealiz = t.isEmpty() ? 0 : core::toDateTime(core::StrToDate(t));
    Z.KosztPrzew = core::StrToFloat(eKosztPrzew->text());
    Z.KosztRzecz = core::StrToFloat(eKosztRzecz->text());
    return true;
}

bool TfrmProfilaktyka::tsProfilaktTechnExit() {
    if (!m_naWidoku || m_naWidoku->count() == 0) return true;
    return ZapamietajZalecenie();
}

void TfrmProfilaktyka::stronaZmieniona(int Strona) {
    // The signal arrives when the new page is already current, so a refusal has to switch back.
    // The blocker keeps that step from counting as another page change, and m_stronaPoprz still
    // names the page returned to.
    if (m_stronaPoprz == pcProfilaktyka->indexOf(tsProfilaktTechn) && Strona != m_stronaPoprz &&
        !tsProfilaktTechnExit()) {
        const QSignalBlocker b(pcProfilaktyka);
        pcProfilaktyka->setCurrentIndex(m_stronaPoprz);
        return;
    }
    m_stronaPoprz = Strona;
    ui::setHelpContext(this, Strona == 0 ? KontekstTechniczny : KontekstMedOrg);
}

void TfrmProfilaktyka::bZalacznikiClick() {
    if (!m_tr) return;
    // The attachments follow the right of the technical prevention they belong to.
    DajFrmZalaczniki(this).WykonajForm(m_idSesji, TypZalacznikaSesji, *m_tr, pelne(core::Prawa().PPROFTECH));
}

// ---------------------------------------------------------------------------------------------
// The medical and organisational page

void TfrmProfilaktyka::UstawCzynnik(QComboBox* Combo, int IdCzynn) {
    const QSignalBlocker b(Combo);
    Combo->setCurrentIndex(-1);
    // Cleared explicitly, because setting index -1 when it is already -1 changes nothing and would
    // leave typed text in place.
    Combo->setEditText(QString());
    if (IdCzynn == 0) return;
    QString Nazwa;
    // The id is turned into a name through the session's recommendations. If stored id 7 meets a
    // session with factors 3 and 5, no name is found, the index stays -1 and the combo is shown
    // empty.
    for (const TZalecProfTech& Z : m_prof->Zalecenia)
        if (Z.DajIdCzynn() == IdCzynn) Nazwa = Z.DajNazweCzynn();
    const int i = Nazwa.isEmpty() ? -1 : Combo->findText(Nazwa, Qt::MatchExactly);
    Combo->setCurrentIndex(i);
    if (i < 0) Combo->setEditText(QString());
}

int TfrmProfilaktyka::DajIdCzynnika(const QComboBox* Combo) const {
    // Goes by the text, not by the current index, because typing a name does not have to move the
    // index. An empty or unknown text gives 0, the value for no factor.
    const int i = Combo->findText(Combo->currentText(), Qt::MatchExactly);
    return i >= 0 ? Combo->itemData(i).toInt() : 0;
}

void TfrmProfilaktyka::WypelnijMedOrg() {
    const TProfMedOrg& M = m_prof->MedOrg;
    mmBadWstep->setPlainText(M.BadWstep);
    mmBadOkres->setPlainText(M.BadOkres);
    mmPrzeciwWsk->setPlainText(M.PrzeciwWsk);
    mmUwagi->setPlainText(M.Uwagi);
    for (const PoleCalkowite& p : kLiczby)
        PolaOrg.value(s(p.kolumna))->setText(QString::number(M.*p.pole));
    for (const PoleKosztu& p : kKoszty)
        PolaOrg.value(s(p.kolumna))->setText(core::FormatujDwaMiejsca(M.*p.pole));
    for (Swiadczenie& S : m_swiadczenia) {
        const int Id = M.*(S.Wiersz->idCzynn);
        UstawCzynnik(S.Combo, Id);
        // Remembers the difference between a benefit that never had a factor and one whose stored
        // factor is not in the list; both combos look equally empty.
        S.Brakujacy = Id != 0 && S.Combo->currentIndex() < 0;
    }
}

bool TfrmProfilaktyka::cbPosExit(QComboBox* Combo) {
    const QString t = Combo->currentText();
    // An empty text is accepted and means no factor.
    if (t.isEmpty() || Combo->findText(t, Qt::MatchExactly) >= 0) return true;
    ui::prompter().message(u"Wybierz czynnik z listy!"_s, this);
    naFocusProf(Combo);
    return false;
}

bool TfrmProfilaktyka::sprawdzMedOrg() {
    // Without the full right CzytajMedOrg does not read these fields, so their contents cannot
    // block "Ok".
    if (!pelne(core::Prawa().PPROFORG)) return true;
    for (const PoleCalkowite& p : kLiczby) {
        QLineEdit* e = PolaOrg.value(s(p.kolumna));
        if (core::TryStrToInt(e->text())) continue;
        // The page is opened first, so that the field is visible when the message appears and the
        // focus arrives.
        pcProfilaktyka->setCurrentWidget(pcProfilaktyka->widget(1));
        ui::prompter().error(u"Błąd"_s, u" Niepoprawna liczba !!!"_s, this);
        naFocusProf(e);
        return false;
    }
    for (const PoleKosztu& p : kKoszty) {
        QLineEdit* e = PolaOrg.value(s(p.kolumna));
        if (core::TryStrToFloat(e->text())) continue;
        pcProfilaktyka->setCurrentWidget(pcProfilaktyka->widget(1));
        // The conversion has just failed, so this call repeats it for its message and focus and
        // returns false.
        return sprawdzKoszt(e);
    }
    for (Swiadczenie& S : m_swiadczenia) {
        if (!cbPosExit(S.Combo)) {
            pcProfilaktyka->setCurrentWidget(pcProfilaktyka->widget(1));
            return false;
        }
        // A benefit kept for a factor that is no longer one of the session's needs a factor of
        // the list (or its values cleared); it is not stored without its factor.
        if (!S.Brakujacy || DajIdCzynnika(S.Combo) != 0) continue;
        bool Wartosci = false;
        // Converting directly is possible because both loops above have already accepted every
        // number and cost. A missing factor with a count of 2 is refused; with count, time and
        // cost all 0 the row passes and is stored with factor 0.
        for (const char16_t* k : {S.Wiersz->ilosc, S.Wiersz->czas, S.Wiersz->koszt})
            if (k && core::StrToFloat(PolaOrg.value(s(k))->text()) != 0) Wartosci = true;
        if (!Wartosci) continue;
        pcProfilaktyka->setCurrentWidget(pcProfilaktyka->widget(1));
        ui::prompter().message(u"Wybierz czynnik z listy!"_s, this);
        naFocusProf(S.Combo);
        return false;
    }
    return true;
}

void TfrmProfilaktyka::CzytajMedOrg() {
    const core::TPrawaDostepu& P = core::Prawa();
    TProfMedOrg& M = m_prof->MedOrg;
    // Parts without the full right keep the values loaded into the record, so saving writes them
    // back as they were. The numbers are converted without a test, which relies on sprawdzMedOrg
    // having passed in bOKClick.
    if (pelne(P.PPROFMED)) {
        M.BadWstep = mmBadWstep->toPlainText();
        M.BadOkres = mmBadOkres->toPlainText();
        M.PrzeciwWsk = mmPrzeciwWsk->toPlainText();
    }
    if (!pelne(P.PPROFORG)) return;
    M.Uwagi = mmUwagi->toPlainText();
    for (const PoleCalkowite& p : kLiczby)
        M.*p.pole = core::StrToInt(PolaOrg.value(s(p.kolumna))->text());
    for (const PoleKosztu& p : kKoszty)
        M.*p.pole = core::StrToFloat(PolaOrg.value(s(p.kolumna))->text());
    for (const Swiadczenie& S : m_swiadczenia)
        M.*(S.Wiersz->idCzynn) = DajIdCzynnika(S.Combo);
}

bool TfrmProfilaktyka::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // These checks only warn and ask for the focus back; the event itself goes on to the base
    // class. What finally stops wrong input are the same checks made when an entry is stored or
    // "Ok" is pressed.
    if (m_prof && core::OpuszczaPole(Zdarzenie)) {
        if (Obiekt == eTermRealiz->Pole && !eTermRealiz->Pole->isReadOnly())
            sprawdzTermin();
        else if ((Obiekt == eKosztPrzew || Obiekt == eKosztRzecz) &&
                 !static_cast<QLineEdit*>(Obiekt)->isReadOnly())
            sprawdzKoszt(static_cast<QLineEdit*>(Obiekt));
        else if (auto* cb = qobject_cast<QComboBox*>(Obiekt); cb && cb->isEnabled())
            cbPosExit(cb);
    }
    return TfrmDialogSesji::eventFilter(Obiekt, Zdarzenie);
}

// ---------------------------------------------------------------------------------------------

void registerProfilaktyka() {
    // The window is looked up each time the command runs, not at registration, so registering
    // creates no dialog.
    registry::UstawPolecenieProfilaktyki([](framework::TSesjaPom* Sesja) {
        DajFrmProfilaktyka(registry::frmStanowiska()).WykonajForm(Sesja);
    });
}

} // namespace kelm::cards
