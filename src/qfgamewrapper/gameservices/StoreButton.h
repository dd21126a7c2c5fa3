#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace qfgamewrapper {

/// A rewards service's button with a count on it. It sits in the stage's top left corner.
class StoreButton final : public platform::Container {
public:
    explicit StoreButton(const std::string& pictureFile);

    void setCount(int count) { countField->setText(std::to_string(count)); }

private:
    platform::Ref<platform::TextField> countField;
};

} // namespace qfgamewrapper
