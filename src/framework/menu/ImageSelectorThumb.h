#pragma once

#include "framework/menu/Thumbnail.h"

namespace framework {

/// A radio button: it is lit while its variable holds its value, and a tap writes that value.
class ImageSelectorThumb : public Thumbnail {
public:
    ImageSelectorThumb(platform::Ref<platform::Picture> picture, std::string varName, std::string varValue);

    /// Follows the variable; to be called on every frame.
    void update();
    /// Takes the picture away for good.
    void disable();
    bool isSelected() const { return selected; }

    bool disabled = false;
    /// Goes into `selectedImageId` when the thumbnail is selected.
    int sceneId = 0;

private:
    void select();
    void setLit(bool lit);

    std::string varName;
    std::string varValue;
    bool selected = false;
};

} // namespace framework
