#pragma once

#include "framework/menu/CustomButton.h"

namespace framework {

/// The item of type "sharedPicture": a button that shows the picture `source` framed into its box, in the
/// style that the variable `sharedPictureCropStyle` names when the item is built.
class SharedPictureItem : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    void create() override;
};

} // namespace framework
