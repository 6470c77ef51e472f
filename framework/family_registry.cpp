/*
 * Holds what the factor families plug into the program: kinds by type number, forms and commands
 * by name, routes and hooks by factor identifier. Kinds must be registered before the first
 * manager() call, which builds them and closes the kind table; panel forms are likewise built on
 * first request. Lookups of a single route take the first match in registration order, while hooks
 * run for all entries that match. checkCompleteness compares the registered kinds with the routes
 * in both directions.
 */
#include "framework/family_registry.h"

#include "framework/factor_kind.h"
#include "framework/factor_manager.h"
#include "framework/factor_selection.h"
#include "framework/factor_without_rating.h"
#include "framework/own_factor_list.h"
#include "framework/stand_in_kind.h"
#include "platform/ui/form_end.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// Not an owner: the constructor sets it and the destructor clears it.
FamilyRegistry* g_current = nullptr;

std::string utf8(const QString& s) {
    return s.toStdString();
}

// Used in problem texts: the ranges 5 to 5 and 20001 to 20004 come out as "5, 20001-20004".
QString idsText(const FactorIds& ids) {
    QStringList out;
    for (const FactorIdRange& r : ids.ranges)
        out << (r.from == r.to ? QString::number(r.from)
                               : QString::number(r.from) + u'-' + QString::number(r.to));
    return out.join(u", "_s);
}

} // namespace

// Both ends of a range belong to it. An empty list holds no identifier, and neither does a range
// whose start lies above its end.
bool FactorIds::holds(int idCzynn) const {
    return std::any_of(ranges.begin(), ranges.end(),
                       [idCzynn](const FactorIdRange& r) { return idCzynn >= r.from && idCzynn <= r.to; });
}

FamilyRegistry::FamilyRegistry() : m_kinds(kLiczbaTypowCzynnikow) {
    // Thrown before anything is changed. The destructor of the half-made object does not run, so
    // the existing registry stays current.
    if (g_current) throw std::logic_error("FamilyRegistry: a registry exists already");
    // Set before the registrations below, so that code they run can already call current().
    g_current = this;
    // The framework takes type 30 itself; a family that registers it too gets the "registered
    // twice" exception.
    registerKind(30, u"TCzynnikBezOceny"_s, [] { return std::make_unique<TCzynnikBezOceny>(); });
    registerSelectionForms(*this);
}

FamilyRegistry::~FamilyRegistry() {
    // The panel forms first: kinds may still point at their boxes.
    setOwnFactorListProvider({});
    // Two passes: every form is ended before clear() destroys the first of them.
    for (auto& entry : m_panelForms) ui::endQuietly(entry.second.get());
    m_panelForms.clear();
    // Destroyed by hand while g_current is still set, so current() keeps working for destructors
    // of the manager and its kinds.
    m_manager.reset();
    if (g_current == this) g_current = nullptr;
}

FamilyRegistry& FamilyRegistry::current() {
    if (!g_current) throw std::logic_error("FamilyRegistry: no registry exists");
    return *g_current;
}

bool FamilyRegistry::exists() {
    return g_current != nullptr;
}

// All checks come before the slot is written, so a refused registration leaves the table as it
// was.
void FamilyRegistry::registerInto(int type, const QString& className, FactorKindFactory factory,
                                  bool standIn) {
    // The catalogue check also comes before type is used as an index into m_kinds.
    const FactorKindInfo* info = factorKindInfo(type);
    if (!info) throw std::logic_error("registerFactorKind: no factor type " + std::to_string(type));
    // The name has to agree with the catalogue because isStandIn finds the type of a kind object
    // by its class name.
    if (info->classNameString() != className)
        throw std::logic_error("registerFactorKind: type " + std::to_string(type) + " is " +
                               utf8(info->classNameString()) + ", not " + utf8(className));
    if (!factory) throw std::logic_error("registerFactorKind: no factory for " + utf8(className));
    if (m_kinds[type]) throw std::logic_error("registerFactorKind: " + utf8(className) + " registered twice");
    // The manager takes its kinds once, when it is made; a kind registered later would sit in the
    // table without ever getting an object.
    if (m_manager)
        throw std::logic_error("registerFactorKind: " + utf8(className) +
                               " registered after the factor manager was created");
    m_kinds[type] = Registration{className, std::move(factory), standIn};
}

void FamilyRegistry::registerKind(int type, const QString& className, FactorKindFactory factory) {
    registerInto(type, className, std::move(factory), false);
}

// Fills only the slots still free, so it belongs after the families' registrations: a family that
// comes later finds its slot taken and throws. The factory captures the name by value because it
// runs long after the loop has ended.
void FamilyRegistry::registerStandInKinds() {
    for (const FactorKindInfo& info : factorKindCatalog()) {
        if (m_kinds[info.type]) continue;
        const QString name = info.classNameString();
        registerInto(
            info.type, name, [name] { return std::make_unique<TCzynnikZastepczy>(name); }, true);
    }
}

// The range test comes first, so any number may be asked about, negative ones included.
bool FamilyRegistry::isKindRegistered(int type) const {
    return type >= 0 && type < int(m_kinds.size()) && m_kinds[type].has_value();
}

bool FamilyRegistry::isStandIn(int type) const {
    return isKindRegistered(type) && m_kinds[type]->standIn;
}

bool FamilyRegistry::isStandIn(const TGenCzynnik* kind) const {
    return kind && isStandIn(factorTypeForClassName(kind->ClassName()));
}

// Builds the kinds on the first call and returns the same manager afterwards. If a factory fails,
// m_manager stays empty, the kinds made so far are destroyed with the local array, and the next
// call starts afresh.
TZarzadcaCzynnikow& FamilyRegistry::manager() {
    if (!m_manager) {
        std::array<std::unique_ptr<TGenCzynnik>, TZarzadcaCzynnikow::kLiczbaWpisow> kinds;
        // The catalogue sets the order in which the kinds are made; the type number only decides
        // the place in the array.
        for (int type : factorKindCreationOrder()) {
            const auto& reg = m_kinds[type];
            // An unregistered type leaves a null entry in the array handed to the manager.
            if (!reg) continue;
            std::unique_ptr<TGenCzynnik> kind = reg->factory();
            if (!kind || kind->ClassName() != reg->className)
                throw std::logic_error("factor kind " + utf8(reg->className) + " made an object of class " +
                                       (kind ? utf8(kind->ClassName()) : std::string("(none)")));
            kinds[type] = std::move(kind);
        }
        m_manager = std::make_unique<TZarzadcaCzynnikow>(std::move(kinds));
    }
    return *m_manager;
}

// Only stores the maker; no widget is created until panelForm asks for the name.
void FamilyRegistry::registerPanelForm(const QString& name, std::function<std::unique_ptr<QWidget>()> make) {
    if (!make || m_panelMakers.count(name))
        throw std::logic_error("registerPanelForm: " + utf8(name) + " without a maker or registered twice");
    m_panelMakers[name] = std::move(make);
}

// Each form is made once and kept until the registry is destroyed. An unknown name throws, so ask
// hasPanelForm first when the form is optional.
QWidget& FamilyRegistry::panelForm(const QString& name) {
    auto it = m_panelForms.find(name);
    if (it != m_panelForms.end()) return *it->second;
    auto maker = m_panelMakers.find(name);
    if (maker == m_panelMakers.end()) throw std::logic_error("panelForm: no form " + utf8(name));
    std::unique_ptr<QWidget> form = maker->second();
    // Moving the unique_ptr into the map does not move the widget, so the reference stays valid.
    QWidget& ref = *form;
    m_panelForms[name] = std::move(form);
    return ref;
}

void FamilyRegistry::addSessionWindowHooks(SessionWindowHooks hooks) {
    m_sessionWindowHooks.push_back(std::move(hooks));
}

bool FamilyRegistry::hasPanelForm(const QString& name) const {
    return m_panelMakers.count(name) != 0;
}

// Never builds a form: nullptr means either an unknown name or a form nobody has asked for yet.
QWidget* FamilyRegistry::madePanelForm(const QString& name) const {
    const auto it = m_panelForms.find(name);
    return it == m_panelForms.end() ? nullptr : it->second.get();
}

// Order counts: where two routes hold the same identifier and version, the one added first wins.
void FamilyRegistry::addCardEditor(CardEditorRoute route) {
    m_editors.push_back(std::move(route));
}

void FamilyRegistry::addCardPrintout(CardPrintoutRoute route) {
    m_printouts.push_back(std::move(route));
}

void FamilyRegistry::addCardTables(CardTablePair pair) {
    m_tables.push_back(std::move(pair));
}

namespace {

// The first route of the identifier whose versions hold the version. A version of 0 or less
// falls into the rows that read "1 or less" (CardVersions::upTo(1)) and into no "exactly 1" row.
template <typename Route> const Route* findRoute(const std::vector<Route>& routes, int idCzynn, int version) {
    for (const Route& r : routes)
        if (r.ids.holds(idCzynn) && r.versions.holds(version)) return &r;
    return nullptr;
}

} // namespace

// The result points into m_editors, so a later addCardEditor may invalidate it; don't keep it
// across registrations.
const CardEditorRoute* FamilyRegistry::cardEditor(int idCzynn, int version) const {
    return findRoute(m_editors, idCzynn, version);
}

// Ignores the route's "when" condition, so it can name a different printout than the CardCall
// overload does for the same identifier and version.
const CardPrintoutRoute* FamilyRegistry::cardPrintout(int idCzynn, int version) const {
    return findRoute(m_printouts, idCzynn, version);
}

// A route without a condition accepts every call with its identifier and version. A conditional
// route must therefore be added before an unconditional one with the same ranges, or it is never
// reached here.
const CardPrintoutRoute* FamilyRegistry::cardPrintout(const CardCall& call) const {
    for (const CardPrintoutRoute& r : m_printouts)
        if (r.ids.holds(call.KodCzynnika) && r.versions.holds(call.WersjaKarty) && (!r.when || r.when(call)))
            return &r;
    return nullptr;
}

// Identifier 0 asks for the tables of all factors. Versions are not looked at, so one factor may
// yield several pairs.
QList<CardTablePair> FamilyRegistry::cardTables(int idCzynn) const {
    QList<CardTablePair> out;
    for (const CardTablePair& p : m_tables)
        if (idCzynn == 0 || p.ids.holds(idCzynn)) out << p;
    return out;
}

// Here 0 has no special meaning and is matched like any other identifier.
QList<CardTablePair> FamilyRegistry::cardTables(int idCzynn, int version) const {
    QList<CardTablePair> out;
    for (const CardTablePair& p : m_tables)
        if (p.ids.holds(idCzynn) && p.versions.holds(version)) out << p;
    return out;
}

void FamilyRegistry::onCardOpening(FactorIds ids, std::function<void(const CardOpening&)> step) {
    m_cardOpenings.emplace_back(std::move(ids), std::move(step));
}

// Unlike the route lookups this does not stop at the first match: each step whose identifiers fit
// runs, in registration order.
void FamilyRegistry::cardOpening(const CardOpening& call) const {
    for (const auto& [ids, step] : m_cardOpenings)
        if (ids.holds(call.KodCzynnika)) step(call);
}

void FamilyRegistry::onCardClosed(FactorIds ids, std::function<void(const CardOpening&)> step) {
    m_cardClosings.emplace_back(std::move(ids), std::move(step));
}

// Closing steps also run in registration order, not in the reverse order of the opening steps.
void FamilyRegistry::cardClosed(const CardOpening& call) const {
    for (const auto& [ids, step] : m_cardClosings)
        if (ids.holds(call.KodCzynnika)) step(call);
}

void FamilyRegistry::onSessionOpened(std::function<void()> reset) {
    m_sessionResets.push_back(std::move(reset));
}

// The resets stay registered and run again at each call.
void FamilyRegistry::sessionOpened() const {
    for (const auto& reset : m_sessionResets)
        reset();
}

// A second command for the same form silently replaces the first, whereas registerPanelForm throws
// on a repeated name.
void FamilyRegistry::registerSelectionCommand(const QString& form, SelectionCommand command) {
    m_selectionCommands[form] = std::move(command);
}

const FamilyRegistry::SelectionCommand* FamilyRegistry::selectionCommand(const QString& form) const {
    auto it = m_selectionCommands.find(form);
    return it == m_selectionCommands.end() ? nullptr : &it->second;
}

// The last registration for a button wins, as with the selection commands.
void FamilyRegistry::registerWindowCommand(const QString& button, WindowCommand command) {
    m_windowCommands[button] = std::move(command);
}

const FamilyRegistry::WindowCommand* FamilyRegistry::windowCommand(const QString& button) const {
    auto it = m_windowCommands.find(button);
    return it == m_windowCommands.end() ? nullptr : &it->second;
}

void FamilyRegistry::onSelectionListOpened(std::function<void(const QString& form)> hook) {
    m_listHooks.push_back(std::move(hook));
}

// Hooks are not filtered by form; each receives the name and has to decide for itself whether it
// is concerned.
void FamilyRegistry::selectionListOpened(const QString& form) const {
    for (const auto& hook : m_listHooks)
        hook(form);
}

void FamilyRegistry::onDetailCopy(FactorIds ids, DetailCopy copy) {
    m_detailCopies.emplace_back(std::move(ids), std::move(copy));
}

void FamilyRegistry::onDetailDeletion(FactorIds ids, DetailDeletion deletion) {
    m_detailDeletions.emplace_back(std::move(ids), std::move(deletion));
}

// Only the first matching copy is returned, so one family has to copy all details of an
// identifier. Deletion differs: detailDeleting runs every match.
const FamilyRegistry::DetailCopy* FamilyRegistry::detailCopy(int idCzynn) const {
    for (const auto& [ids, copy] : m_detailCopies)
        if (ids.holds(idCzynn)) return &copy;
    return nullptr;
}

// Identifier 0 runs the deletions of all families for the session. They work in the caller's
// transaction, and nothing is committed here.
void FamilyRegistry::detailDeleting(int IdSesji, int idCzynn, db::Transaction& Tr) const {
    for (const auto& [ids, deletion] : m_detailDeletions)
        if (idCzynn == 0 || ids.holds(idCzynn)) deletion(IdSesji, Tr);
}

void FamilyRegistry::onEmploymentRecomputed(EmploymentChangeHook hook) {
    m_employmentHooks.push_back(std::move(hook));
}

// No identifier filter: a hook that serves one factor has to check Pom itself.
void FamilyRegistry::employmentRecomputed(TGenPomCzynnika& Pom, const LiczbyZatrudnionych& Liczby) const {
    for (const auto& hook : m_employmentHooks)
        hook(Pom, Liczby);
}

void FamilyRegistry::onFactorRemovedFromSession(FactorRemovalHook hook) {
    m_removalHooks.push_back(std::move(hook));
}

// The hooks run at once, inside the given transaction, and may each hand back a further step.
// These are only collected, in registration order; running them is left to the caller. An empty
// step means the hook has nothing more to do and is dropped.
std::vector<FamilyRegistry::FactorRemovalStep>
FamilyRegistry::factorRemoving(TSesjaPom& Sesja, TGenPomCzynnika& Pom, db::Transaction& Tr) const {
    std::vector<FactorRemovalStep> steps;
    for (const auto& hook : m_removalHooks)
        if (FactorRemovalStep step = hook(Sesja, Pom, Tr)) steps.push_back(std::move(step));
    return steps;
}

void FamilyRegistry::addConfidenceStatement(ConfidenceStatement row) {
    m_confidenceStatements.push_back(std::move(row));
}

const FamilyRegistry::ConfidenceStatement* FamilyRegistry::confidenceStatement(int idCzynn,
                                                                               int version) const {
    return findRoute(m_confidenceStatements, idCzynn, version);
}

// Looks at the identifier only, so with several versions the statement added first sets the
// length; 250 applies when there is none.
int FamilyRegistry::confidenceStatementLength(int idCzynn) const {
    for (const ConfidenceStatement& r : m_confidenceStatements)
        if (r.ids.holds(idCzynn)) return r.length;
    return 250;
}

void FamilyRegistry::addFactorCopyRule(FactorCopyRule rule) {
    m_factorCopyRules.push_back(std::move(rule));
}

// An invalid date leaves that end open, and both ends are inclusive: a rule with from 2001-07-23
// and no end holds on that day and on every later one.
const FamilyRegistry::FactorCopyRule* FamilyRegistry::factorCopyRule(int idCzynn, const QDate& date) const {
    for (const FactorCopyRule& r : m_factorCopyRules)
        if (r.ids.holds(idCzynn) && (!r.from.isValid() || date >= r.from) &&
            (!r.to.isValid() || date <= r.to))
            return &r;
    return nullptr;
}

void FamilyRegistry::addMethodChange(MethodChange change) {
    m_methodChanges.push_back(std::move(change));
}

void FamilyRegistry::addOldFormDefinition(OldFormDefinition definition) {
    m_oldFormDefinitions.push_back(std::move(definition));
}

QStringList FamilyRegistry::checkCompleteness(const QList<int>& withoutCards) const {
    QStringList problems;
    // The identifiers every registered family kind handles.
    std::vector<const FactorKindInfo*> kinds;
    for (const FactorKindInfo& info : factorKindCatalog())
        if (isKindRegistered(info.type) && !isStandIn(info.type) && info.hasIdRange()) kinds.push_back(&info);
    for (const FactorKindInfo* k : kinds) {
        // Kinds that keep no detail card have neither an editor nor a printout.
        if (withoutCards.contains(k->type) || (k->flags & kfBezKartySzczeg)) continue;
        // Only the first identifier of a range is tried: 20001 to 20004 is tested with 20001
        // alone.
        for (const FactorIdRange& r : k->ranges) {
            // A range that starts above its end counts as unused.
            if (r.from > r.to) continue;
            // A route for version 1 or for version 2 is enough; one that holds neither is reported
            // as missing.
            if (!cardEditor(r.from, 1) && !cardEditor(r.from, 2))
                problems << k->classNameString() + u": brak edytora karty dla "_s + QString::number(r.from);
            // This overload skips "when", so a printout offered only under a condition counts as
            // present.
            if (!cardPrintout(r.from, 1) && !cardPrintout(r.from, 2))
                problems << k->classNameString() + u": brak wydruku karty dla "_s + QString::number(r.from);
        }
    }
    // A route's range may be wider than the identifiers its kind handles (the psychological-load
    // card is routed for 20001 to 20004, its kind handles 20001): a range is wrong only when no
    // registered kind handles any identifier of it.
    // The own-factor kinds have no range of their own: a registered one holds the own identifiers.
    const bool ownKinds = std::any_of(factorKindCatalog().begin(), factorKindCatalog().end(), [&](const FactorKindInfo& k) {
        return !k.hasIdRange() && k.formString() == u"TfrmListaWlasne"_s && isKindRegistered(k.type) && !isStandIn(k.type);
    });
    // Two ranges overlap when each starts no later than the other ends. For the route 20001 to
    // 20004 and the kind's 20001 to 20001, both 20001 <= 20004 and 20001 <= 20001 hold, so the
    // route is accepted.
    auto rangeReached = [&](const FactorIdRange& r) {
        if (ownKinds && kOwnFactorIds.from <= r.to && r.from <= kOwnFactorIds.to) return true;
        return std::any_of(kinds.begin(), kinds.end(), [&](const FactorKindInfo* k) {
            return std::any_of(std::begin(k->ranges), std::end(k->ranges), [&](const FactorIdRange& kr) {
                return kr.from <= kr.to && kr.from <= r.to && r.from <= kr.to;
            });
        });
    };
    // Reports once for each range not reached, but the text lists all ranges of the route.
    auto checkRouteIds = [&](const FactorIds& ids, const QString& what) {
        for (const FactorIdRange& r : ids.ranges)
            if (!rangeReached(r))
                problems << what + u": identyfikatory "_s + idsText(ids) + u" bez zarejestrowanego rodzaju"_s;
    };
    for (const CardEditorRoute& e : m_editors) {
        checkRouteIds(e.ids, e.editorClass);
        if (!e.make) problems << e.editorClass + u": brak formularza edytora"_s;
        // The tables are looked up by the first identifier of the first range, in any version.
        if (e.usesDetail && cardTables(e.ids.ranges.value(0).from).isEmpty())
            problems << e.editorClass + u": brak tabel karty dla "_s + idsText(e.ids);
    }
    for (const CardPrintoutRoute& p : m_printouts)
        checkRouteIds(p.ids, p.printoutClass);
    for (const CardTablePair& t : m_tables)
        checkRouteIds(t.ids, t.cardTable + u'/' + t.detailTable);
    return problems;
}

} // namespace kelm::framework
