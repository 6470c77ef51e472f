#pragma once
// FamilyRegistry: the one object through which the factor families plug into the framework.
// main() makes it after the QApplication and before the start-up, each family's register
// function fills it, and it is destroyed before the QApplication, taking with it the factor
// manager (the kinds) and the forms that lend entry panels. The framework never names a
// family: it looks up the rows the families registered.
//
// What a family registers:
//   - its factor kinds (type number, class name, factory) - the kinds make the measurements;
//   - the forms that lend its entry panels (made on first use, owned here);
//   - its card-editor and card-printout routes by factor identifier and card version;
//   - its card table pairs (card table, detail table), which the deletion and the copy of a
//     session's detail data walk in the order given;
//   - what must be reset when a measurement session is opened.
// Kinds that no family registered get a stand-in (registerStandInKinds) that lists their
// factors on the workstations and does nothing else.

#include "framework/factor_kind_catalog.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

enum class WariantZmianMetod; // framework/method_changes.h
class TfrmPomiar;
class TGenCzynnik;
class TGenPomCzynnika;
class TSesjaPom;
class TStanowisko;
class TZarzadcaCzynnikow;
struct LiczbyZatrudnionych;

using FactorKindFactory = std::function<std::unique_ptr<TGenCzynnik>()>;

// Identifiers of a route: one or more closed ranges.
struct FactorIds {
    QList<FactorIdRange> ranges;
    FactorIds() = default;
    FactorIds(int id) : ranges{{id, id}} {} // NOLINT: a single identifier reads naturally
    FactorIds(std::initializer_list<FactorIdRange> r) : ranges(r) {}
    bool holds(int idCzynn) const;
};

// The card versions a route applies to (both ends included). A version of 0 or less counts as
// 1 wherever a route reads "1 or less"; exactly(1) does not take 0.
struct CardVersions {
    int from = std::numeric_limits<int>::min();
    int to = std::numeric_limits<int>::max();
    static CardVersions any() { return {}; }
    static CardVersions upTo(int v) { return {std::numeric_limits<int>::min(), v}; }
    static CardVersions atLeast(int v) { return {v, std::numeric_limits<int>::max()}; }
    static CardVersions exactly(int v) { return {v, v}; }
    bool holds(int version) const { return version >= from && version <= to; }
};

class TBaseForm;
class TRepForm;

// One call of a card dispatcher: the session factor (PCZYNSES.ID), its factor and card version.
struct CardCall {
    int IdPCzynSes = 0;
    int KodCzynnika = 0;
    int WersjaKarty = 0;
};

// Makes a new editor of the route (parent: the window it opens over).
using CardEditorFactory = std::function<std::unique_ptr<TBaseForm>(QWidget* parent)>;
// Makes a new printout of the route.
using CardPrintoutFactory = std::function<std::unique_ptr<TRepForm>()>;
// A route that holds only for some measurements (decided from the measurement's own stored
// data); without one the route holds for every measurement of its identifiers and versions.
using CardRouteCondition = std::function<bool(const CardCall&)>;

// The general help topic of the card editors.
inline constexpr int kKontekstPomocyKart = 33000000;

struct CardEditorRoute {
    FactorIds ids;
    CardVersions versions;
    QString editorClass;
    int helpContext = kKontekstPomocyKart;
    bool usesDetail = true;
    bool usesSubDetail = false;
    CardEditorFactory make = nullptr;
};

struct CardPrintoutRoute {
    FactorIds ids;
    CardVersions versions;
    QString printoutClass;
    bool usesDetail = true;
    CardPrintoutFactory make = nullptr;
    CardRouteCondition when = nullptr;
};

// A card table (one row per card, keyed by the PCzynSes id, with IDSESJAPOM and IDCZYNN) and a
// table of the card's rows (its ID is the card's ID). A sub-detail table's pair comes before the
// pair of the detail table its rows belong to.
struct CardTablePair {
    FactorIds ids;
    QString cardTable;
    QString detailTable;
    // The card versions whose rows live in detailTable (deleting a session's data takes every
    // version; copying a measurement's data takes its own).
    CardVersions versions = CardVersions::any();
    // Columns of detailTable that a copy does not take from the source rows.
    QStringList keptColumns = {};
};

// A measurement's card editor about to open from the session window; see onCardOpening.
struct CardOpening {
    QWidget* parent = nullptr;
    int IdPCzynSes = 0;
    int IdSesji = 0;
    int KodCzynnika = 0;
    int WersjaKarty = 0;
    // The session's measurements as the window holds them.
    struct Pomiar {
        int IdPCzynSes = 0;
        int KodCzynnika = 0;
        int WersjaKarty = 0;
    };
    QList<Pomiar> Pomiary;
};

class FamilyRegistry {
public:
    // Becomes the program's registry; the framework's own kinds are registered at once.
    // Throws std::logic_error when another registry exists.
    FamilyRegistry();
    // Destroys the factor manager and the panel forms; afterwards there is no registry.
    ~FamilyRegistry();
    FamilyRegistry(const FamilyRegistry&) = delete;
    FamilyRegistry& operator=(const FamilyRegistry&) = delete;

    // The program's registry; std::logic_error when there is none.
    static FamilyRegistry& current();
    static bool exists();

    // ---- factor kinds ----------------------------------------------------------------------
    // Type 0..50 with the catalogue's class name for that type; the factory's object must report
    // the same class name. std::logic_error for a wrong type or name, a type registered twice,
    // or a registration after the factor manager was made.
    void registerKind(int type, const QString& className, FactorKindFactory factory);
    // A stand-in for every catalogue type no family registered.
    void registerStandInKinds();
    bool isKindRegistered(int type) const;
    // True for a type whose kind is a stand-in (its family is not part of the program).
    bool isStandIn(int type) const;
    bool isStandIn(const TGenCzynnik* kind) const;

    // The factor manager, made from the registered kinds on the first call.
    TZarzadcaCzynnikow& manager();
    bool hasManager() const { return m_manager != nullptr; }

    // ---- forms lending entry panels --------------------------------------------------------
    // The form registered under the name, made on the first call and kept until the registry
    // goes. std::logic_error for a name nobody registered.
    void registerPanelForm(const QString& name, std::function<std::unique_ptr<QWidget>()> make);
    QWidget& panelForm(const QString& name);
    template <typename Form> Form& panelForm(const QString& name) {
        return dynamic_cast<Form&>(panelForm(name));
    }
    bool hasPanelForm(const QString& name) const;
    // The form under the name when it was made, else nullptr: what a form holds is reset through
    // it (a form not made yet holds nothing, and resetting must not make it).
    QWidget* madePanelForm(const QString& name) const;
    template <typename Form> Form* madePanelForm(const QString& name) const {
        return dynamic_cast<Form*>(madePanelForm(name));
    }

    // ---- measurement cards -----------------------------------------------------------------
    void addCardEditor(CardEditorRoute route);
    void addCardPrintout(CardPrintoutRoute route);
    void addCardTables(CardTablePair pair);
    // The route of a factor and card version; nullptr when no row names them. cardPrintout of a
    // call asks the conditions of the routes (the printout of that measurement); cardPrintout of an
    // identifier and version does not (the first route naming them).
    const CardEditorRoute* cardEditor(int idCzynn, int version) const;
    const CardPrintoutRoute* cardPrintout(int idCzynn, int version) const;
    const CardPrintoutRoute* cardPrintout(const CardCall& call) const;
    // The table pairs of a factor, in registration order; every pair of every factor with
    // idCzynn 0.
    QList<CardTablePair> cardTables(int idCzynn) const;
    // The pairs of a factor's card version, in registration order.
    QList<CardTablePair> cardTables(int idCzynn, int version) const;
    // A step run just before a measurement's card editor opens from the session window (e.g.
    // one factor taking over the measuring points of another in the same session). Database
    // errors reach the caller, which then opens no editor.
    void onCardOpening(FactorIds ids, std::function<void(const CardOpening&)> step);
    void cardOpening(const CardOpening& call) const;
    // A step run once the editor opened from the session window has closed and the window has
    // read the measurement back and refilled its panel.
    void onCardClosed(FactorIds ids, std::function<void(const CardOpening&)> step);
    void cardClosed(const CardOpening& call) const;

    // ---- detail data the table pairs cannot copy or delete ---------------------------------
    // A factor whose detail rows point to rows of its own (which need new ids when copied, and go
    // with them when deleted) registers how. Both run inside the caller's transaction; database
    // errors reach the caller.
    // Copies factor IdCzynn's detail data from session Zrodlo into session Cel; Pytaj asks before
    // the target's data are replaced. False when refused or when nothing could hold the copy.
    using DetailCopy = std::function<bool(int IdCzynn, int Zrodlo, int Cel, db::Transaction& Tr,
                                          const std::function<bool(const QString& Pytanie)>& Pytaj)>;
    // Deletes what a session's detail rows of the factor point to, before the table pairs' rows go.
    using DetailDeletion = std::function<void(int IdSesji, db::Transaction& Tr)>;
    void onDetailCopy(FactorIds ids, DetailCopy copy);
    void onDetailDeletion(FactorIds ids, DetailDeletion deletion);
    // The copy registered for the factor; nullptr when its table pairs are copied as they are.
    const DetailCopy* detailCopy(int idCzynn) const;
    // Runs the deletions registered for the factor (every one with idCzynn 0).
    void detailDeleting(int IdSesji, int idCzynn, db::Transaction& Tr) const;
    const std::vector<CardEditorRoute>& cardEditors() const { return m_editors; }
    const std::vector<CardPrintoutRoute>& cardPrintouts() const { return m_printouts; }

    // ---- measurement sessions --------------------------------------------------------------
    // Run (in registration order) whenever a measurement session is opened, so that nothing of
    // the previous session stays in the families' working state.
    void onSessionOpened(std::function<void()> reset);
    void sessionOpened() const;

    // ---- the measurement-session window ---------------------------------------------------
    // Steps of a family in the session window; each may be empty. selectionChanging: the window
    // leaves the measurement shown (Opuszczony; nullptr at the first one) for another, after the
    // panels were read back. measurementShown: a measurement is shown with its panels and measured
    // mark. okPressed: OK was pressed, the measurement shown (nullptr: none) read back; the saving
    // goes on. closed: the window was left (stored or not). activationHeld: while true the window
    // does nothing when activated.
    struct SessionWindowHooks {
        std::function<void(TfrmPomiar&, TGenPomCzynnika* Opuszczony, TGenPomCzynnika& Nowy)>
            selectionChanging;
        std::function<void(TfrmPomiar&, TGenPomCzynnika&)> measurementShown;
        std::function<void(TfrmPomiar&, TGenPomCzynnika*)> okPressed;
        std::function<void(TfrmPomiar&)> closed;
        std::function<bool()> activationHeld;
    };
    void addSessionWindowHooks(SessionWindowHooks hooks);
    const std::vector<SessionWindowHooks>& sessionWindowHooks() const { return m_sessionWindowHooks; }

    // ---- factor selection ------------------------------------------------------------------
    // The chooser a family opens from the factor hub for the workstation (the form class the
    // catalogue names for its kind, e.g. "TfrmWybZwChem"). A hub button without a chooser is
    // hidden.
    using SelectionCommand = std::function<void(QWidget* parent, TStanowisko* Stanowisko)>;
    void registerSelectionCommand(const QString& form, SelectionCommand command);
    const SelectionCommand* selectionCommand(const QString& form) const;

    // ---- windows of shared windows' buttons ------------------------------------------------
    // The window a family opens from a button of a window it does not own, named
    // "<window class>.<button>": the administration menu's "TfrmAdministracja.bDodChem" and
    // "TfrmAdministracja.bCzynPredefin", the predefined-factors dialog's
    // "TfrmPredefin.bBiologiczne" (the predefined biological list). Such a button is disabled
    // while no family has registered its command.
    using WindowCommand = std::function<void(QWidget* parent)>;
    void registerWindowCommand(const QString& button, WindowCommand command);
    const WindowCommand* windowCommand(const QString& button) const;

    // Run when a selection list (by its form class, e.g. "TfrmListaUciazliwe0") is about to be
    // shown, before its kinds tick their controls.
    void onSelectionListOpened(std::function<void(const QString& form)> hook);
    void selectionListOpened(const QString& form) const;

    // ---- removing a factor from a session --------------------------------------------------
    // Before a factor's measurement leaves a session (inside the caller's transaction), each
    // hook may look at it and the session and return what it must do once the measurement is
    // gone (e.g. lower the combined exposure of the others); that step returns whether an
    // assessment of the session changed. An empty step means nothing to do.
    using FactorRemovalStep = std::function<bool(db::Transaction& Tr)>;
    using FactorRemovalHook =
        std::function<FactorRemovalStep(TSesjaPom& Sesja, TGenPomCzynnika& Pom, db::Transaction& Tr)>;
    void onFactorRemovedFromSession(FactorRemovalHook hook);
    // The steps of every hook for the measurement, in registration order.
    std::vector<FactorRemovalStep> factorRemoving(TSesjaPom& Sesja, TGenPomCzynnika& Pom,
                                                  db::Transaction& Tr) const;

    // ---- employment changes ----------------------------------------------------------------
    // Run by the recomputation of a workstation whose employment changed, for each measurement
    // whose combined grade changes, before it takes the worker groups employed now (Liczby): a
    // family whose measurement keeps worker groups of its own brings them in line.
    using EmploymentChangeHook = std::function<void(TGenPomCzynnika& Pom, const LiczbyZatrudnionych& Liczby)>;
    void onEmploymentRecomputed(EmploymentChangeHook hook);
    void employmentRecomputed(TGenPomCzynnika& Pom, const LiczbyZatrudnionych& Liczby) const;

    // ---- the confidence-level statement -----------------------------------------------------
    // The factors whose measurement cards print the confidence-level statement: with the
    // uncertainty option on, it is editable in the extra information of their measurements of the
    // card versions given, up to `length` characters.
    struct ConfidenceStatement {
        FactorIds ids;
        CardVersions versions = CardVersions::any();
        int length = 250;
    };
    void addConfidenceStatement(ConfidenceStatement row);
    // The first row of the factor and card version; nullptr when none.
    const ConfidenceStatement* confidenceStatement(int idCzynn, int version) const;
    // The length of the factor's statement (the first row of the factor, any version); 250 without one.
    int confidenceStatementLength(int idCzynn) const;

    // ---- copying a workstation's factors onto another ---------------------------------------
    // A factor that the copy of workstation data does not take as it is on a reference date in
    // [from, to] (an invalid date: no bound): it is left out (replacement 0), or the replacement
    // factor is put on the target instead, once per copy, through its kind, unless the source or
    // the target has it already.
    struct FactorCopyRule {
        FactorIds ids;
        QDate from;
        QDate to;
        int replacement = 0;
    };
    void addFactorCopyRule(FactorCopyRule rule);
    // The first rule of the factor on the date; nullptr when it is copied as it is.
    const FactorCopyRule* factorCopyRule(int idCzynn, const QDate& date) const;

    // ---- changes of measuring methods --------------------------------------------------------
    // A factor abolished by a change of measuring method (AktualizujCzynnikiDoDaty): in the
    // variant `variant`, a workstation's factor of `ids` is taken off for dates in [from, to]
    // (an invalid date: no bound) and `successor` put on through its kind (0: none). The rows of
    // one scan share one question (`question`, caption `caption` of the row met first); the scans
    // run in ascending order.
    struct MethodChange {
        WariantZmianMetod variant;
        int scan = 1;
        FactorIds ids;
        QDate from;
        QDate to;
        int successor = 0;
        QString question;
        QString caption;
    };
    void addMethodChange(MethodChange change);
    const std::vector<MethodChange>& methodChanges() const { return m_methodChanges; }

    // ---- old-form definitions --------------------------------------------------------------
    // A factor that a new measurement session dated before `before` may hold only when the
    // workstation has its old-form definition: a row of `table` (a fixed name of the family) for
    // the workstation and factor (IdStan, IdCzynn). Without it the session is refused and
    // `message` shown.
    struct OldFormDefinition {
        int idCzynn = 0;
        QDate before;
        QString table;
        QString message;
    };
    void addOldFormDefinition(OldFormDefinition definition);
    const std::vector<OldFormDefinition>& oldFormDefinitions() const { return m_oldFormDefinitions; }

    // ---- completeness ----------------------------------------------------------------------
    // What is missing for the registered (not stand-in) kinds: a kind whose identifiers have no
    // card editor or printout route, a route naming identifiers of no registered kind, a card
    // route without its table pair. One line per problem; empty when complete. Kinds listed in
    // withoutCards keep no measurement cards.
    QStringList checkCompleteness(const QList<int>& withoutCards = {}) const;

private:
    struct Registration {
        QString className;
        FactorKindFactory factory;
        bool standIn = false;
    };
    void registerInto(int type, const QString& className, FactorKindFactory factory, bool standIn);

    std::vector<std::optional<Registration>> m_kinds;
    std::unique_ptr<TZarzadcaCzynnikow> m_manager;
    std::map<QString, std::function<std::unique_ptr<QWidget>()>> m_panelMakers;
    std::map<QString, std::unique_ptr<QWidget>> m_panelForms;
    std::vector<CardEditorRoute> m_editors;
    std::vector<CardPrintoutRoute> m_printouts;
    std::vector<CardTablePair> m_tables;
    std::vector<std::function<void()>> m_sessionResets;
    std::vector<std::pair<FactorIds, std::function<void(const CardOpening&)>>> m_cardOpenings;
    std::vector<std::pair<FactorIds, std::function<void(const CardOpening&)>>> m_cardClosings;
    std::vector<std::pair<FactorIds, DetailCopy>> m_detailCopies;
    std::vector<std::pair<FactorIds, DetailDeletion>> m_detailDeletions;
    std::map<QString, SelectionCommand> m_selectionCommands;
    std::map<QString, WindowCommand> m_windowCommands;
    std::vector<FactorRemovalHook> m_removalHooks;
    std::vector<std::function<void(const QString&)>> m_listHooks;
    std::vector<EmploymentChangeHook> m_employmentHooks;
    std::vector<OldFormDefinition> m_oldFormDefinitions;
    std::vector<FactorCopyRule> m_factorCopyRules;
    std::vector<MethodChange> m_methodChanges;
    std::vector<ConfidenceStatement> m_confidenceStatements;
    std::vector<SessionWindowHooks> m_sessionWindowHooks;
};

} // namespace kelm::framework
