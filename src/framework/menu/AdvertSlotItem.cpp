/*
 * Builds the slot in two steps: the black ground, then, if the item is visible, a loader for the
 * advert whose address ends with the subclass's `query`.
 */
#include "framework/menu/AdvertSlotItem.h"

#include "framework/externalAPIs/Advert.h"
#include "platform/Application.h"

namespace framework {

using namespace platform;

namespace {

constexpr Rect slot{0, 0, 300, 250};

} // namespace

void AdvertSlotItem::create() {
    MenuItemBase::create();
    const auto ground = make<Shape>();
    ground->fillRect(slot, black);
    addChildAt(ground, 0);
    // Settles the visibility that the next line depends on.
    checkStates();
    if (!visible())
        return;

    adUnit = add<ModuleLoader>();
    adUnit->confineTo(Advert::registerClass);
    // An advert's errors are its own affair.
    adUnit->uncaughtError.connect(*this, [] {});
    adUnit->load(Application::current().service("cpmStarBaseURL") + "adviewas3?" + query());
}

void AdvertSlotItem::unload() {
    // Taking the loader out first makes `loaded` false and a second call harmless.
    if (const Ref<ModuleLoader> unit = std::move(adUnit)) {
        unit->unload();
        removeChild(*unit);
    }
}

} // namespace framework
