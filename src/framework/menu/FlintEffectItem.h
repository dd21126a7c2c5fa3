#pragma once

#include "framework/menu/MenuItemBase.h"
#include "platform/particles/Emitter.h"

namespace framework {

/// The item of type "flintEffect": falling snow, a column of smoke or a small fire, by its `effectName`. The
/// effect runs for as long as the item lives.
class FlintEffectItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    // Null unless the effect has them.
    platform::Ref<platform::Emitter> emitter;
    platform::Ref<platform::Emitter> smoke;
    platform::Ref<platform::Emitter> fire;
    platform::Ref<platform::Emitter> fire2;
    platform::Ref<platform::Emitter> fire3;
    platform::Ref<platform::Emitter> fire4;

protected:
    void create() override;

private:
    void createSnow();
    void createOnCanvas(std::initializer_list<platform::Ref<platform::Emitter>> emitters);
};

} // namespace framework
