#pragma once

#include "framework/menu/MenuItemBase.h"

namespace framework {

/// The item of type "sceneViewer": the picture of the asset list "images" whose index its `id` calculates,
/// fitted and centred in its box.
class SceneViewItem final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

private:
    void finishSetUp() override;
    void checkStates() override;

    void showCurrentPicture();

    const std::string indexExpression = myData.attribute("id");
    const bool skipUpdate = myData.flag("skipUpdate");
    /// Null until the set-up is finished, and in a mode that shows nothing.
    platform::Ref<platform::Bitmap> view;
};

} // namespace framework
