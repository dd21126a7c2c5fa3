#pragma once

#include "framework/menu/MenuItemBase.h"
#include "platform/modules/ModuleLoader.h"

namespace framework {

/// A black area of 300 x 250 into which an outside network's advert is loaded, from the server that
/// `cpmStarBaseURL` of services.json names. A slot that is hidden when it is built never asks for one.
class AdvertSlotItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// From the request on, until `unload`.
    bool loaded() const { return adUnit != nullptr; }
    void unload();

protected:
    void create() override;

    /// What tells the server which advert is wanted.
    virtual std::string query() const = 0;

private:
    platform::Ref<platform::ModuleLoader> adUnit;
};

} // namespace framework
