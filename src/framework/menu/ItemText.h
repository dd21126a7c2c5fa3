#pragma once

#include "platform/base/XmlElement.h"
#include "platform/text/TextField.h"

namespace framework {

/// The text of an item: wrapped, shrunk until it fits the item's box, and centred in its height.
class ItemText : public platform::TextField {
public:
    /// Takes its box and all of its format but the colour from the item's element.
    ItemText(const platform::XmlElement& item, platform::Rgb color);

    /// Does nothing when that is the text last shown, so it may be called on every frame.
    void show(std::string text);
    /// Of this text, at the size that it has, and of later ones.
    void setColor(platform::Rgb color);

    /// Turns each backslash followed by "n" into a line break.
    static std::string fixXMLNewlines(std::string text);

private:
    void sizeText();
    bool overflows() const;

    platform::Size box;
    std::optional<std::string> lastText;
};

} // namespace framework
