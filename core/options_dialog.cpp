/*
 * Builds and runs the options dialog with its four tabs. Radio groups, check boxes and the title
 * list write into Opcje() as soon as they are clicked, while the number fields are checked and
 * taken over when they are left. FormCreate fills the controls backed by OPARAM and FormShow those
 * backed by Opcje(), at each showing. OK checks the number fields again, then stores the
 * configuration file and the OPARAM row. m_refused and m_checking link the checks on leaving a
 * field with the one on OK, so that one wrong text is not reported twice.
 */
#include "core/options_dialog.h"

#include "core/widget_utils.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/my_ini_file.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "platform/db/error_display.h"
#include "platform/db/db_error.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

QLabel* label(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

QLineEdit* lineEdit(const QString& name, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // A length of 0 leaves Qt's own limit in force; setMaxLength(0) would let nothing be typed.
    if (maxLength > 0) e->setMaxLength(maxLength);
    return e;
}

QCheckBox* checkBox(const QString& name, const QString& caption, QWidget* parent) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    return c;
}

// Returns 0 for a name that oparamColumns() does not hold. lineEdit takes that as no limit, but
// the mPozUfnosc handler would cut its text to nothing, so the names must match.
int maxLengthOf(const QString& control) {
    for (const OParamColumn& c : oparamColumns())
        if (c.control == control) return c.maxLength;
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------

RadioGroup::RadioGroup(const QString& Name, const QString& Caption, const QStringList& Items, QWidget* parent)
    : QGroupBox(Caption, parent), m_group(new QButtonGroup(this)) {
    setObjectName(Name);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < Items.size(); ++i) {
        auto* b = new QRadioButton(Items.at(i), this);
        // The item position is the button id, which lets ItemIndex and clicked work directly with
        // positions.
        m_group->addButton(b, i);
        layout->addWidget(b);
    }
    // idClicked reports clicks on a button, not setChecked, so filling the dialog does not run the
    // handlers that write options.
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

// Gives -1 when no item is chosen.
int RadioGroup::ItemIndex() const { return m_group->checkedId(); }

// An index without a button, such as -1 or a number from the file beyond the items, leaves the
// group with nothing chosen.
void RadioGroup::SetItemIndex(int Index) {
    const QSignalBlocker block(m_group);
    if (QAbstractButton* b = m_group->button(Index)) {
        b->setChecked(true);
        return;
    }
    // No item: a button group with exclusive buttons cannot uncheck otherwise.
    m_group->setExclusive(false);
    for (QAbstractButton* b : m_group->buttons()) b->setChecked(false);
    // Exclusivity must come back, otherwise later clicks could leave several items checked at
    // once.
    m_group->setExclusive(true);
}

// Replaces the buttons and numbers the new ones from 0 again. No item is chosen afterwards, so a
// caller that needs a choice sets it with SetItemIndex.
void RadioGroup::SetItems(const QStringList& Items) {
    // buttons() returns a list of its own, so removing buttons from the group does not disturb the
    // loop. Deleting a button also takes it out of the layout.
    for (QAbstractButton* b : m_group->buttons()) {
        m_group->removeButton(b);
        delete b;
    }
    for (int i = 0; i < Items.size(); ++i) {
        auto* b = new QRadioButton(Items.at(i), this);
        m_group->addButton(b, i);
        layout()->addWidget(b);
    }
}

int RadioGroup::count() const { return static_cast<int>(m_group->buttons().size()); }

// Gives nullptr for an index without an item.
QRadioButton* RadioGroup::button(int Index) const { return qobject_cast<QRadioButton*>(m_group->button(Index)); }

// ---------------------------------------------------------------------------------------

TfrmSort::TfrmSort(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmSort"_s);
    setWindowTitle(u"Dodatkowe czynności administracyjne"_s);
    ui::setHelpContext(this, 63030000);

    auto* main = new QVBoxLayout(this);
    pcDanePom = new QTabWidget(this);
    pcDanePom->setObjectName(u"pcDanePom"_s);
    // The tabs are painted in the program's colour with the caption centred.
    pcDanePom->tabBar()->setStyleSheet(u"QTabBar::tab { background-color: %1; padding: 4px 12px; }"
                                       u"QTabBar::tab:selected { font-weight: bold; }"_s
                                           .arg(ui::toQColor(13558734).name()));
    main->addWidget(pcDanePom);
    const QStringList tabs = {u"Pomiary "_s, u"Wydruki - ogólne "_s, u"Wydruki - karta pomiarowa"_s, u"Wydruki "_s};
    for (const QString& caption : tabs) {
        auto* page = new QWidget(pcDanePom);
        pcDanePom->addTab(page, caption);
    }
    // Each page index must match the position of its caption in tabs above.
    buildPomiary(pcDanePom->widget(0));
    buildWydrukiOgolne(pcDanePom->widget(1));
    buildWydrukiKarta(pcDanePom->widget(2));
    buildWydruki(pcDanePom->widget(3));

    bOk = new TBitBtnWithColor(u"OK"_s, this);
    bOk->setObjectName(u"bOk"_s);
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, db::guard([this] { bOkClick(); }, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bOk);
    main->addLayout(buttons);

    // Only these four edits are watched; eventFilter sends them to their checks when they lose the
    // focus.
    for (QLineEdit* e : {eTopMargin, eBottomMargin, lOpuszczonaStrukt, eLogoWys}) e->installEventFilter(this);

    // Must follow the four build methods, since it fills controls that they create.
    FormCreate();
}

TfrmSort::~TfrmSort() = default;

// Setting must have a row with a control in the option table, because that control name becomes
// the group's object name. "Tak" is item 0, so true is bound to index 0.
RadioGroup* TfrmSort::yesNoGroup(const QString& Setting, const QString& Caption, QWidget* parent) {
    const OptionSetting* s = optionSetting(Setting);
    auto* g = new RadioGroup(s->control, Caption, {u"Tak"_s, u"Nie"_s}, parent);
    bindYesNo(g, Setting, 0);
    return g;
}

// Registers the group for both directions: m_yesNo lets FormShow set the item from the option, and
// the connection writes the option on a click. TrueIndex is the item that stands for true, so the
// group must have exactly two items.
void TfrmSort::bindYesNo(RadioGroup* Group, const QString& Setting, int TrueIndex) {
    m_yesNo.append({Group, Setting, TrueIndex});
    bool ProgramOptions::*field = std::get<bool ProgramOptions::*>(optionSetting(Setting)->field);
    // The member pointer is captured by value and Opcje() is asked at each click, so the handler
    // holds no pointer to the option object.
    connect(Group, &RadioGroup::clicked, this, [field, TrueIndex](int index) { Opcje().*field = index == TrueIndex; });
}

void TfrmSort::buildPomiary(QWidget* page) {
    auto* l = new QVBoxLayout(page);
    rgMetPom = new RadioGroup(u"rgMetPom"_s, u" Metoda pomiaru "_s, {u"Stacjonarna"_s, u"Dozymetryczna"_s}, page);
    // True means dosimetric, and "Dozymetryczna" is the second item, hence index 1 instead of the
    // 0 used by the yes/no groups.
    bindYesNo(rgMetPom, u"MetodPomiar"_s, 1);
    rgCNP = yesNoGroup(u"Ryzyko_CNP"_s, u"Czy uwzględniać parametr: 'Niepewność pomiarów' ? "_s, page);
    auto* row = new QHBoxLayout;
    row->addWidget(rgMetPom);
    row->addWidget(rgCNP);
    l->addLayout(row);

    l->addWidget(label(u"Stwierdzenie o poziomie ufności:"_s, page));
    mPozUfnosc = new QPlainTextEdit(page);
    mPozUfnosc->setObjectName(u"mPozUfnosc"_s);
    mPozUfnosc->setTabChangesFocus(true);
    // QPlainTextEdit has no length limit of its own, so the text is cut after each change: of 260
    // characters the first 250 remain. A text pasted into the middle therefore pushes out the end.
    connect(mPozUfnosc, &QPlainTextEdit::textChanged, this, [this] {
        const int max = maxLengthOf(u"mPozUfnosc"_s);
        const QString text = mPozUfnosc->toPlainText();
        if (text.size() <= max) return;
        // setPlainText would emit textChanged again and re-enter this handler.
        const QSignalBlocker block(mPozUfnosc);
        mPozUfnosc->setPlainText(text.left(max));
        mPozUfnosc->moveCursor(QTextCursor::End);
    });
    l->addWidget(mPozUfnosc);

    auto* copy = new QGroupBox(u"Kopiowanie danych ogólnych w sesji pomiarowej"_s, page);
    copy->setObjectName(u"gbKopiowanie"_s);
    auto* cl = new QGridLayout(copy);
    cl->addWidget(label(u"Uwzględnij dodatkowo:"_s, copy), 0, 0, 1, 2);
    cbKopiujSrodkiOchr = checkBox(u"cbKopiujSrodkiOchr"_s, u"środki ochrony..."_s, copy);
    cbKopiujMetodyPom = checkBox(u"cbKopiujMetodyPom"_s, u"metody pomiaru"_s, copy);
    cbKopiujWypadkiChZaw = checkBox(u"cbKopiujWypadkiChZaw"_s, u"wypadki i choroby zawodowe"_s, copy);
    cbKopiujDodInfo = checkBox(u"cbKopiujDodInfo"_s, u"dodatkowe informacje"_s, copy);
    const QList<QPair<QCheckBox*, int ProgramOptions::*>> flags = {
        {cbKopiujSrodkiOchr, &ProgramOptions::KopiujSrodkiOchr},
        {cbKopiujMetodyPom, &ProgramOptions::KopiujMetodyPom},
        {cbKopiujWypadkiChZaw, &ProgramOptions::KopiujWypadkiChZaw},
        {cbKopiujDodInfo, &ProgramOptions::KopiujDodInfo},
    };
    int i = 0;
    for (const auto& [box, field] : flags) {
        // Two boxes to a row below the label in row 0: box 3 goes to row 1 + 3 / 2 = 2, column 1.
        cl->addWidget(box, 1 + i / 2, i % 2);
        ++i;
        // A structured binding can be captured by a lambda only from C++20 on, so the member
        // pointer is copied into a plain variable.
        int ProgramOptions::*f = field;
        // clicked comes from the user and not from setChecked, so FormShow can set the boxes
        // without writing the options.
        connect(box, &QCheckBox::clicked, this, [f](bool on) { Opcje().*f = on ? 1 : 0; });
    }
    l->addWidget(copy);

    rgWzorDozym = new RadioGroup(u"rgWzorDozym"_s, u" Wyliczanie wskaźnika narażenia dla metody dozymetrycznej"_s,
                                 {u"wg normy PN-Z-04008-07"_s, u"wg rzeczywistego czasu narażenia"_s}, page);
    connect(rgWzorDozym, &RadioGroup::clicked, this, &TfrmSort::rgWzorDozymClick);
    l->addWidget(rgWzorDozym);
    l->addStretch();
}

void TfrmSort::buildWydrukiOgolne(QWidget* page) {
    auto* l = new QGridLayout(page);
    rgNumStr = yesNoGroup(u"NumStr"_s, u"Czy numerować strony wydruku? "_s, page);
    rgLogo = yesNoGroup(u"WydrZnakFirm"_s, u" Czy drukować znak firmowy? "_s, page);
    l->addWidget(rgNumStr, 0, 0);
    l->addWidget(rgLogo, 0, 1);

    auto* margins = new QGroupBox(page);
    margins->setObjectName(u"gbMarginesy"_s);
    auto* ml = new QGridLayout(margins);
    // No length limit here: what may be typed is decided by SprawdzPole when the field is left.
    eTopMargin = lineEdit(u"eTopMargin"_s, 0, margins);
    eBottomMargin = lineEdit(u"eBottomMargin"_s, 0, margins);
    ml->addWidget(label(u"Górny : "_s, margins), 0, 0);
    ml->addWidget(eTopMargin, 0, 1);
    ml->addWidget(label(u"[mm]"_s, margins), 0, 2);
    ml->addWidget(label(u"Dolny : "_s, margins), 1, 0);
    ml->addWidget(eBottomMargin, 1, 1);
    ml->addWidget(label(u"[mm]"_s, margins), 1, 2);
    l->addWidget(margins, 1, 0);

    rgNrStrJust = new RadioGroup(u"rgNrStrJust"_s, u" Wyrównanie numeru strony:  "_s, {u"do środka"_s, u"do prawej"_s}, page);
    connect(rgNrStrJust, &RadioGroup::clicked, this, [](int index) { Opcje().NrStrJust = index; });
    l->addWidget(rgNrStrJust, 1, 1);

    l->addWidget(label(u" Ręczne wprowadzanie liczby narażonych na karcie pomiarowej i stanu "_s, page), 2, 0, 1, 2);
    // The caption continues the sentence begun by the label above; the two texts must be changed
    // together.
    rgKPNarazeni = yesNoGroup(u"WydrKPNarazeni"_s, u" zatrudnienia (w latach) na rejestrze czynników na stanowisku : "_s, page);
    l->addWidget(rgKPNarazeni, 3, 0, 1, 2);

    l->addWidget(label(u"Tekst umieszczany na każdym wydruku w jego dolnej części (np. skrócona nazwa laboratorium, "
                       u"przedsiębiorstwa)"_s,
                       page),
                 4, 0, 1, 2);
    edStopkaOg = lineEdit(u"edStopkaOg"_s, maxLengthOf(u"edStopkaOg"_s), page);
    l->addWidget(edStopkaOg, 5, 0, 1, 2);

    l->addWidget(label(u"Ilość niedrukowanych poziomów struktury organizacyjnej (karta pomiarowa, karta oceny ryzyka "
                       u"zawodowego): "_s,
                       page),
                 6, 0);
    // An edit in spite of the "l" that also begins the names of labels. Its text must be a whole
    // number.
    lOpuszczonaStrukt = lineEdit(u"lOpuszczonaStrukt"_s, 0, page);
    l->addWidget(lOpuszczonaStrukt, 6, 1);
    l->setRowStretch(7, 1);
}

void TfrmSort::buildWydrukiKarta(QWidget* page) {
    auto* l = new QGridLayout(page);
    auto* title = new QGroupBox(u" Tytuł wydruku karty pomiarowej: "_s, page);
    title->setObjectName(u"gbKPetykieta"_s);
    auto* tl = new QVBoxLayout(title);
    cmbKPetykieta = new QComboBox(title);
    cmbKPetykieta->setObjectName(u"cmbKPetykieta"_s);
    cmbKPetykieta->addItems({u"Karta pomiarowa"_s, u"Raport z badań"_s, u"Sprawozdanie z badań"_s});
    // activated is emitted for a choice by the user, not for setCurrentIndex, so showing the
    // dialog does not change the option.
    connect(cmbKPetykieta, &QComboBox::activated, this, [](int index) { Opcje().KPetykieta = index; });
    tl->addWidget(cmbKPetykieta);
    l->addWidget(title, 0, 0);

    rgLogoLab = new RadioGroup(u"rgLogoLab"_s, u" Logo na karcie pomiarowej "_s,
                               {u"Przedsiębiorstwa"_s, u"Laboratorium"_s, u"Przedsiębiorstwa i laboratorium"_s}, page);
    // The accreditation note can be chosen only while both logos are printed (item 2). rgPCA is
    // created further down, which works because the handler reads the member at the click.
    // Disabling the group leaves LabPCA as it was.
    connect(rgLogoLab, &RadioGroup::clicked, this, [this](int index) {
        Opcje().LogoLab = index;
        rgPCA->setEnabled(index == 2);
    });
    l->addWidget(rgLogoLab, 0, 1);
    rgPCA = new RadioGroup(u"rgPCA"_s, u" Informacja w nagłówku o akredytacji laboratorium : "_s, {u"Tak"_s, u"Nie"_s}, page);
    // The option is the item number, not a truth value: 0 is "Tak" and 1 is "Nie".
    connect(rgPCA, &RadioGroup::clicked, this, [](int index) { Opcje().LabPCA = index; });
    l->addWidget(rgPCA, 0, 2);

    auto* logo = new QHBoxLayout;
    cbLogoWys = checkBox(u"cbLogoWys"_s, {}, page);
    lLogoWys = label(u"wysokość obszaru na logo:"_s, page);
    lLogoWys->setObjectName(u"lLogoWys"_s);
    lLogoWys->setWordWrap(false);
    eLogoWys = lineEdit(u"eLogoWys"_s, 0, page);
    lLogoWysMm = label(u"[mm]"_s, page);
    lLogoWysMm->setObjectName(u"lLogoWysMm"_s);
    connect(cbLogoWys, &QCheckBox::clicked, this, &TfrmSort::cbLogoWysClick);
    logo->addWidget(cbLogoWys);
    logo->addWidget(lLogoWys);
    logo->addWidget(eLogoWys);
    logo->addWidget(lLogoWysMm);
    logo->addStretch();
    l->addLayout(logo, 1, 0, 1, 3);

    auto* items = new QGroupBox(u"Czy drukować na karcie pomiarowej?"_s, page);
    items->setObjectName(u"gbDrukKarty"_s);
    auto* il = new QGridLayout(items);
    rgZatrOc = yesNoGroup(u"WydrZatrOc"_s, u" Zatrudnienie"_s, items);
    rgOcena = yesNoGroup(u"WydrKPOcena"_s, u" Ocena ryzyka "_s, items);
    rgKPdane = yesNoGroup(u"WydrKPdane"_s, u" Niewypełnione pozycje "_s, items);
    rgOpracKP = yesNoGroup(u"WydrOpracKP"_s, u" Podpis opracowującego kartę "_s, items);
    rgOdpKP = yesNoGroup(u"WydrOdpKP"_s, u" Podpis osoby odpowiedzialnej za merytoryczną treść karty "_s, items);
    rgKPInterpretacja = yesNoGroup(u"WydrKPInterpretacja"_s, u"Nagłówek - Interpretacja wyn. pom."_s, items);
    rgKPLaczNaraz = yesNoGroup(u"WydrKPLaczNaraz"_s, u" Łączne narażenie "_s, items);
    rgKPPelnaNazwa = yesNoGroup(u"WydrKPPelnaNazwa"_s, u" Pełną nazwę elementu struktury "_s, items);
    rgKPIdent = yesNoGroup(u"WydrKPIdent"_s, u" Identyfikator karty "_s, items);
    int i = 0;
    for (RadioGroup* g : {rgZatrOc, rgOcena, rgKPdane, rgOpracKP, rgOdpKP, rgKPInterpretacja, rgKPLaczNaraz,
                          rgKPPelnaNazwa, rgKPIdent}) {
        // Three groups to a row: number 4, rgOdpKP, goes to row 1, column 1.
        il->addWidget(g, i / 3, i % 3);
        ++i;
    }
    l->addWidget(items, 2, 0, 1, 3);
    l->setRowStretch(3, 1);
}

void TfrmSort::buildWydruki(QWidget* page) {
    auto* l = new QVBoxLayout(page);
    l->addWidget(label(u"Tekst umieszczany na wydruku zamiast daty '9999-01-01' dla pola 'Temin następnego badania' :"_s,
                       page));
    l->addWidget(label(u"wyznaczonego przez program (np. (-) ,nie dotyczy):"_s, page));
    edTxtTerminAuto = lineEdit(u"edTxtTerminAuto"_s, maxLengthOf(u"edTxtTerminAuto"_s), page);
    l->addWidget(edTxtTerminAuto);
    l->addWidget(label(u"wpisanego przez użytkownika (np. (-), brak terminu):"_s, page));
    edTxtTerminWlasny = lineEdit(u"edTxtTerminWlasny"_s, maxLengthOf(u"edTxtTerminWlasny"_s), page);
    l->addWidget(edTxtTerminWlasny);

    gbRiskScore = new QGroupBox(u"Karta oceny ryzyka zawodowego dla metody Risk score"_s, page);
    gbRiskScore->setObjectName(u"gbRiskScore"_s);
    auto* rl = new QVBoxLayout(gbRiskScore);
    // This control has length 0 in oparamColumns(), as it holds no text; its state travels as the
    // bool ORiskScoreSkutki.
    cbRiskScoreSkutki = checkBox(u"cbRiskScoreSkutki"_s,
                                 u"uwzględnij parametr \"Skutki\" metody Risk score do szacowania ryzyka zawodowego po "
                                 u"zastosowaniu środków ochrony (redukcji ryzyka)"_s,
                                 gbRiskScore);
    rl->addWidget(cbRiskScoreSkutki);
    rl->addWidget(label(u"Dodatkowy tekst na Karcie oceny ryzyka zawodowego - informacja ogólna:"_s, gbRiskScore));
    edRiskScoreInfo = lineEdit(u"edRiskScoreInfo"_s, maxLengthOf(u"edRiskScoreInfo"_s), gbRiskScore);
    rl->addWidget(edRiskScoreInfo);
    l->addWidget(gbRiskScore);
    l->addStretch();
}

// ---------------------------------------------------------------------------------------

void TfrmSort::FormCreate() {
    // Runs from the constructor and again from FormShow as long as no reading has succeeded. After
    // a success it is not repeated, so texts typed into these controls survive hiding and showing
    // the dialog.
    try {
        const OParamOptions v = CzytajOParam(DajBazeDanych());
        mPozUfnosc->setPlainText(v.PozUfnosc);
        edStopkaOg->setText(v.StopkaOg);
        edTxtTerminAuto->setText(v.TxtTerminAuto);
        edTxtTerminWlasny->setText(v.TxtTerminWlasny);
        edRiskScoreInfo->setText(v.ORiskScoreInfo);
        cbRiskScoreSkutki->setChecked(v.ORiskScoreSkutki);
        // Set last, after the reading and the filling, because bOkClick takes it as leave to write
        // these controls back.
        m_oparamLoaded = true;
    } catch (const db::DbError& e) {
        // Without the stored values OK must not overwrite them: the controls stay disabled
        // until a later reading succeeds.
        m_oparamLoaded = false;
        ui::prompter().message(u"Wystąpił nieoczekiwany błąd.\r\n"_s + e.message());
    }
    // This enabling is separate from the pages' own: a control is usable only when the OPARAM
    // values were read and its page is enabled as well.
    for (QWidget* w : std::initializer_list<QWidget*>{mPozUfnosc, edStopkaOg, edTxtTerminAuto, edTxtTerminWlasny,
                                                      cbRiskScoreSkutki, edRiskScoreInfo})
        w->setEnabled(m_oparamLoaded);
    gbRiskScore->setVisible(true);
    pcDanePom->setCurrentIndex(0);
}

void TfrmSort::showEvent(QShowEvent* event) {
    // The controls are filled before the base class handles the event, so the window appears with
    // the current options.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmSort::FormShow() {
    if (!m_oparamLoaded) FormCreate();
    // The options have no right of their own: only a user who holds one of the administration
    // menu's rights in full may change them; anyone else sees them read-only.
    m_tylkoOdczyt = !PelnePrawo(PrawoUstawienAdministracyjnych(Prawa()));
    // Disabling a page disables everything on it, whatever is set on single controls later in this
    // method. The tabs and the OK button lie outside the pages, so a read-only user can still look
    // around and close.
    for (int i = 0; i < pcDanePom->count(); ++i)
        pcDanePom->widget(i)->setEnabled(!m_tylkoOdczyt);
    const ProgramOptions& o = Opcje();
    // A true option selects trueIndex and a false one the other item, 1 - trueIndex: MetodaDozym
    // true gives 1, NumStr true gives 0.
    for (const YesNoBinding& b : m_yesNo) {
        const bool on = o.*std::get<bool ProgramOptions::*>(optionSetting(b.setting)->field);
        b.group->SetItemIndex(on ? b.trueIndex : 1 - b.trueIndex);
    }
    rgLogoLab->SetItemIndex(o.LogoLab);
    rgNrStrJust->SetItemIndex(o.NrStrJust);
    rgPCA->SetItemIndex(o.LabPCA);
    // Repeats the rule of the rgLogoLab click handler, which does not run when the item is set by
    // code.
    rgPCA->setEnabled(o.LogoLab == 2);
    {
        const QSignalBlocker block(cmbKPetykieta);
        // A number from the file that fits no title leaves the list without a choice.
        cmbKPetykieta->setCurrentIndex(o.KPetykieta >= 0 && o.KPetykieta < cmbKPetykieta->count() ? o.KPetykieta : -1);
    }
    eTopMargin->setText(o.TopMargin);
    eBottomMargin->setText(o.BottomMargin);
    lOpuszczonaStrukt->setText(QString::number(o.KPOpuszczonaStrukt));
    {
        const QSignalBlocker block(cbLogoWys);
        cbLogoWys->setChecked(o.LogoWys > 0);
    }
    // A height of 0 means not set, so the box is off, the edit disabled and its text "0".
    setLogoWysEnabled(o.LogoWys > 0);
    eLogoWys->setText(o.LogoWys > 0 ? FloatToStr(o.LogoWys) : u"0"_s);
    cbKopiujSrodkiOchr->setChecked(o.KopiujSrodkiOchr != 0);
    cbKopiujMetodyPom->setChecked(o.KopiujMetodyPom != 0);
    cbKopiujWypadkiChZaw->setChecked(o.KopiujWypadkiChZaw != 0);
    cbKopiujDodInfo->setChecked(o.KopiujDodInfo != 0);
    // Set without its click handler, so that no message is shown.
    rgWzorDozym->SetItemIndex(o.WzorDozym != 0 ? 1 : 0);
    // A refusal from an earlier showing no longer counts, since the fields have just been
    // refilled.
    m_refused = nullptr;
}

void TfrmSort::setLogoWysEnabled(bool On) {
    lLogoWys->setEnabled(On);
    eLogoWys->setEnabled(On);
    lLogoWysMm->setEnabled(On);
}

void TfrmSort::cbLogoWysClick() {
    if (cbLogoWys->isChecked()) {
        // Shows the height now in the options; after the box was switched off that is 0, which
        // lies inside the allowed range and passes the check.
        eLogoWys->setText(FloatToStr(Opcje().LogoWys));
        setLogoWysEnabled(true);
    } else {
        // The valid "0" replaces whatever stood in the edit, and the option is cleared at once,
        // without waiting for OK.
        eLogoWys->setText(u"0"_s);
        setLogoWysEnabled(false);
        Opcje().LogoWys = 0;
    }
}

// The clicked button is already checked when the signal arrives, so ItemIndex gives the new
// choice. With concentrations 2 and 1 over 120 and 240 minutes the sum is 480: option 1 divides by
// 480 and gives 1, option 0 divides by 360 and gives about 1.33.
void TfrmSort::rgWzorDozymClick() {
    if (rgWzorDozym->ItemIndex() != 0) {
        Opcje().WzorDozym = 1;
        ui::prompter().message(u"Wskaźnik narażenia wyliczany będzie wg wzoru:\n\rcw = (c1 x t1 + c2 x t2 + ... + cn x "
                               u"tn) / 480[minut]\n\rgdzie ck - stężenie powietrza odpowiadające czasowi pobierania "
                               u"próbek lub narażenia"_s);
    } else {
        Opcje().WzorDozym = 0;
        ui::prompter().message(u"Wskaźnik narażenia wyliczany będzie wg wzoru:\n\rcw = (c1 x t1 + c2 x t2 + ... + cn x "
                               u"tn) / (t1 + t2 +...+ tn)\n\rgdzie ck - stężenie powietrza w próbce pobieranej w "
                               u"czasie tk"_s);
    }
}

// Any edit other than the three named counts as the logo height, so only the four number fields
// may be passed.
PoleLiczbowe TfrmSort::poleLiczbowe(const QLineEdit* Field) const {
    if (Field == eTopMargin) return PoleLiczbowe::MarginesGorny;
    if (Field == eBottomMargin) return PoleLiczbowe::MarginesDolny;
    if (Field == lOpuszczonaStrukt) return PoleLiczbowe::PoziomyStruktury;
    return PoleLiczbowe::WysokoscLogo;
}

StanPola TfrmSort::stanPola(const QLineEdit* Field) const {
    return SprawdzPole(poleLiczbowe(Field), Field->text());
}

void TfrmSort::refuse(QLineEdit* Field) {
    // Opening the message takes the focus away from the field; the flag keeps eventFilter from
    // checking again and raising a second message meanwhile.
    m_checking = true;
    ui::prompter().message(KomunikatPola(poleLiczbowe(Field), stanPola(Field)), this);
    m_checking = false;
    // Remembered so that bOkClick does not repeat the message for the same field.
    m_refused = Field;
    // The field's tab must come to the front first, as a control on a hidden page cannot show the
    // focus. A wrong margin met while another tab is open switches to the second tab.
    for (int i = 0; i < pcDanePom->count(); ++i)
        if (pcDanePom->widget(i)->isAncestorOf(Field)) pcDanePom->setCurrentIndex(i);
    Field->setFocus(Qt::OtherFocusReason);
    Field->selectAll();
}

// Serves both margins and the level count, which are taken over together or not at all: a correct
// top margin waits until the bottom margin is correct too.
bool TfrmSort::eTopMarginExit(QLineEdit* Sender) {
    const int bad = UstawMarginesyIPoziomy(Opcje(), eTopMargin->text(), eBottomMargin->text(), lOpuszczonaStrukt->text());
    if (bad < 0) {
        m_refused = nullptr;
        return true;
    }
    // The field left is checked first; a wrong text elsewhere is named when that one is left.
    QLineEdit* fields[] = {eTopMargin, eBottomMargin, lOpuszczonaStrukt};
    // The array follows the return codes 0, 1 and 2 of UstawMarginesyIPoziomy. If Sender itself is
    // correct, the message and the focus go to the first wrong field instead.
    refuse(stanPola(Sender) != StanPola::Dobry ? Sender : fields[bad]);
    return false;
}

bool TfrmSort::eLogoWysExit() {
    if (stanPola(eLogoWys) != StanPola::Dobry) {
        refuse(eLogoWys);
        return false;
    }
    // StrToFloat cannot fail here, because the state Dobry means that the same text was just read
    // as a number from 0 to 100.
    Opcje().LogoWys = StrToFloat(eLogoWys->text());
    // Clears only its own mark; a margin or level field refused earlier stays marked.
    if (m_refused == eLogoWys) m_refused = nullptr;
    return true;
}

// The results of the checks are not used and the event still goes to the base class, so the edit
// handles its loss of focus normally.
bool TfrmSort::eventFilter(QObject* watched, QEvent* event) {
    if (!m_checking && OpuszczaPole(event)) {
        // This comparison must come first: the logo edit is a QLineEdit too and would otherwise be
        // sent to the margin check.
        if (watched == eLogoWys)
            eLogoWysExit();
        else if (auto* e = qobject_cast<QLineEdit*>(watched))
            eTopMarginExit(e);
    }
    return QDialog::eventFilter(watched, event);
}

// Returns the first wrong field in the order top, bottom, levels, logo height, or nullptr. The
// height counts only while its box is checked.
QLineEdit* TfrmSort::invalidNumberField() const {
    for (QLineEdit* e : {eTopMargin, eBottomMargin, lOpuszczonaStrukt})
        if (stanPola(e) != StanPola::Dobry) return e;
    if (cbLogoWys->isChecked() && stanPola(eLogoWys) != StanPola::Dobry) return eLogoWys;
    return nullptr;
}

void TfrmSort::bOkClick() {
    // A read-only user gets a plain close: nothing is checked, taken over or stored.
    if (m_tylkoOdczyt) {
        accept();
        return;
    }
    // A number field with a wrong text stops the storing: nothing is stored, the field is
    // named (once: leaving it may just have said so) and gets the focus.
    if (QLineEdit* bad = invalidNumberField()) {
        // Clicking OK takes the focus from the edit, so its message may already have been shown;
        // then the focus alone returns to it. The mark stays, and further presses of OK do not
        // repeat the message until a check succeeds.
        if (m_refused == bad) {
            bad->setFocus(Qt::OtherFocusReason);
        } else {
            refuse(bad);
        }
        return;
    }
    ProgramOptions& o = Opcje();
    // Needed although leaving a field does the same: Enter presses the default button while the
    // edit keeps the focus, so the last text may not have been taken over yet. The result can be
    // ignored, as invalidNumberField found all three correct.
    UstawMarginesyIPoziomy(o, eTopMargin->text(), eBottomMargin->text(), lOpuszczonaStrukt->text());
    if (cbLogoWys->isChecked()) o.LogoWys = StrToFloat(eLogoWys->text());
    o.KPetykieta = cmbKPetykieta->currentIndex();

    // A failed write is reported but does not end the method: the OPARAM values are still saved
    // and the dialog can close.
    if (!ZapiszOpcje(IniFile(), o))
        ui::prompter().message(u"Nie udało się zapisać ustawień w pliku konfiguracyjnym "_s + IniFile().fileName(), this);

    // After a failed reading the controls do not hold the stored values, so writing them would
    // replace those with empty texts.
    if (m_oparamLoaded) {
        OParamOptions v;
        v.PozUfnosc = mPozUfnosc->toPlainText();
        v.StopkaOg = edStopkaOg->text();
        v.TxtTerminAuto = edTxtTerminAuto->text();
        v.TxtTerminWlasny = edTxtTerminWlasny->text();
        v.ORiskScoreSkutki = cbRiskScoreSkutki->isChecked();
        v.ORiskScoreInfo = edRiskScoreInfo->text();
        // A failed save is shown (the busy-server text for a lock conflict) and the dialog stays
        // open with what was typed, so that OK can be tried again.
        if (!db::guarded([&] { ZapiszOParam(DajBazeDanych(), v); }, this)) return;
    }
    // Reached only when nothing was refused and the database save, if there was one, went through.
    m_refused = nullptr;
    accept();
}

// ---------------------------------------------------------------------------------------

TfrmSort* frmSort() { return qobject_cast<TfrmSort*>(windowRegistry().instance(u"TfrmSort"_s)); }

// The name must equal the one frmSort() asks for, and the created window must be a TfrmSort, or
// the cast there gives nullptr.
void registerFrmSort() {
    windowRegistry().add(u"TfrmSort"_s, [] { return new TfrmSort; });
}

} // namespace kelm::core
