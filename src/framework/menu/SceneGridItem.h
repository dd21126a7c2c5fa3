#pragma once

#include "framework/menu/MenuItemBase.h"
#include "framework/menu/SceneThumb.h"
#include "framework/menu/SelectorGrid.h"

namespace framework {

/// A grid of scene thumbnails, row by row and without paging. A scene without a picture leaves its cell
/// empty.
class SceneGridItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

protected:
    void finishSetUp() override;

    virtual double sceneCount() const = 0;
    /// The asset that serves as it is, if it is registered.
    virtual std::string readyThumbName(std::size_t index) const = 0;
    /// From the scene's full-size picture.
    virtual platform::Ref<platform::Picture> makeThumb(std::size_t index,
                                                       const platform::Picture& full) const = 0;

    /// Fitted inside twice the cell.
    platform::Ref<platform::Picture> shrunk(const platform::Picture& picture) const;
    /// The whole picture, or the upright strip that its `cropOffset` asks for, shrunk.
    platform::Ref<platform::Picture> wholeOrPortrait(std::size_t index, const platform::Picture& full) const;
    /// Absent when the item has none for that scene.
    platform::XmlElement cropOffsetOf(std::size_t index) const;

private:
    platform::Ref<platform::Picture> thumbPicture(std::size_t index) const;
    void place(std::size_t index, platform::Ref<platform::Picture> picture);

    const SelectorGrid grid{myData};
    std::vector<platform::Ref<SceneThumb>> thumbs;
};

} // namespace framework
