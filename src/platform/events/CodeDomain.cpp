/*
 * Tracks which domain is current and holds the statics that each one makes on demand. Scopes swap
 * the current domain and put the previous one back, so they have to end in reverse order. Closing
 * cancels callbacks at once but leaves the statics until the event ends, as code still running may
 * use them.
 */
#include "platform/events/CodeDomain.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"

#include <typeindex>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

CodeDomain* currentDomain = nullptr;

} // namespace

CodeDomain::Scope::Scope(CodeDomain& domain) : previous(std::exchange(currentDomain, &domain)) {}

CodeDomain::Scope::~Scope() {
    currentDomain = previous;
}

std::shared_ptr<CodeDomain> CodeDomain::create() {
    return std::make_shared<CodeDomain>();
}

CodeDomain& CodeDomain::current() {
    if (!currentDomain)
        throw Error("there is no runtime");
    return *currentDomain;
}

void CodeDomain::reportError(const std::exception& error) {
    if (const ErrorHandler handler = errorHandler)
        handler(error);
    else
        reportProblem(error.what());
}

void CodeDomain::setErrorHandler(ErrorHandler handler) {
    errorHandler = std::move(handler);
}

void CodeDomain::close() {
    if (std::exchange(closed, true))
        return;
    const EventScope event;
    owner.cancelCallbacks();
    // This pointer frees nothing: its deleter tears the statics down, and its capture keeps the
    // domain alive until then.
    EventScope::keepAlive({this, [self = shared_from_this()](CodeDomain*) { self->destroyStatics(); }});
}

std::size_t CodeDomain::slotOf(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::size_t> known;
    // The size is read before the insertion, so the first type gets 0, the second 1.
    return known.try_emplace(type, known.size()).first->second;
}

void* CodeDomain::store(std::size_t slot, std::shared_ptr<void> instance) {
    if (slot >= slots.size())
        slots.resize(slot + 1);
    // A destructor that runs late may ask for a static again; that one must not stay behind.
    if (closed && creationOrder.empty())
        EventScope::keepAlive({this, [self = shared_from_this()](CodeDomain*) { self->destroyStatics(); }});
    slots[slot] = std::move(instance);
    creationOrder.push_back(slot);
    return slots[slot].get();
}

void CodeDomain::destroyStatics() {
    const Scope scope(*this);
    while (!creationOrder.empty()) {
        // Leaves its slot and the order list before it dies, so a static that its destructor asks
        // for is made anew and destroyed by this loop too.
        const std::shared_ptr<void> instance = std::move(slots[creationOrder.back()]);
        creationOrder.pop_back();
    }
    errorHandler = nullptr;
}

} // namespace platform
