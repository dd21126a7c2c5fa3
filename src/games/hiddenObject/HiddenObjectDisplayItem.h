#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace games {

enum class ListStyle {
    Text,
    /// A small name among pictures.
    TextRandom,
    Picture,
    /// A silhouette.
    Shape,
    /// One of the three above, drawn anew at each layout.
    Random,
};

/// An entry of the find list.
class HiddenObjectDisplayItem : public platform::Container {
public:
    struct Look {
        platform::TextFormat format;
        platform::Size cell;
        double margin = 0;
        ListStyle style = ListStyle::Text;
        /// A faint box behind a picture.
        bool drawBack = true;
    };

    explicit HiddenObjectDisplayItem(const platform::XmlElement& entry);

    /// Builds it anew. Until then it shows nothing.
    void formatItemDisplay(const Look& look);
    void markAsFound();

    /// 0 without a name.
    double myTextWidth() const { return nameField ? nameField->textWidth() : 0; }

    const platform::XmlElement myData;
    const std::string correctWord;

private:
    void addName(platform::TextFormat format);
    void addPicture();
    void showFound();
    void strikeThrough();

    ListStyle itemStyle = ListStyle::Text;
    bool isFound = false;
    /// Its origin is the corner inside the margin.
    platform::Ref<platform::Container> content;
    platform::Ref<platform::TextField> nameField;
    platform::Ref<platform::Bitmap> myBitmap;
    platform::Size innerSize;
};

} // namespace games
