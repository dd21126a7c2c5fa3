#pragma once

#include "framework/menu/ImageSelectorThumb.h"
#include "framework/menu/MenuItemBase.h"
#include "framework/menu/SelectorGrid.h"

namespace framework {

/// The item of type "gallerySelector": one centred row of thumbnails that choose `galleryScene`. A picture
/// without a thumbnail area is left out.
class GallerySelectorItem final : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

private:
    void finishSetUp() override;
    void checkStates() override;

    void makeThumbs();
    void layOutRow();

    const SelectorGrid grid{myData};
    std::vector<platform::Ref<ImageSelectorThumb>> thumbs;
};

} // namespace framework
