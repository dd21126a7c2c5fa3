#pragma once

#include "framework/core/EmulatedMouseClickInterface.h"
#include "framework/menu/ImageExport.h"
#include "framework/menu/ItemFilters.h"
#include "framework/menu/ItemRules.h"
#include "framework/menu/ItemText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace framework {

class MenuScreen;

/// The item of type "static", and the base of all others: one medium, with its scale, shadows and opacity,
/// and rules that it checks against the game variables on every frame. Its handlers and tweens end with it.
class MenuItemBase : public platform::Container, public EmulatedMouseClickInterface {
public:
    /// Builds nothing: `setUp` must follow, so that a derived class's overrides take part.
    MenuItemBase(MenuScreen* screen, platform::XmlElement data);
    void setUp();
    /// Stops the per-frame step.
    virtual void dispose() { frameStep.cancel(); }

    /// False while `enableVar` disables the item.
    bool isActive() const { return active; }

    bool registerClick(double, double) override { return false; }
    virtual ImageExports exportPNG() { return {}; }
    void updateFilters() { applyFilters(); }
    /// Shows the text as the variables make it now; nothing for another medium.
    void updateText() { setText(); }
    // The two halves of the pulse, each of which starts the other when it ends.
    void fadeOutLoop();
    void fadeInLoop();

protected:
    enum class Medium { None, Clip, Text, Bitmap, Rect, RectFilled, Unknown };

    // The steps that derived classes add to.
    /// The build. The base's ends early, without rules or a per-frame step, when its picture is missing.
    virtual void create();
    /// Follows all the rest of the set-up.
    virtual void finishSetUp() {}
    virtual void enterFrame();
    /// Runs in the build and on every frame.
    virtual void checkStates();
    /// The text before translation.
    virtual std::string getBaseText() const;
    virtual Hover hoverState() const { return Hover::Out; }

    /// Takes the current values from the element, and then from each `state` that matches.
    void getDefaultValues();
    void applyFilters();
    void setText();
    /// Does nothing while it runs.
    void startFrameStep();

    /// The `width` and `height` attributes.
    platform::Size box(platform::Size fallback = {}) const;
    /// The picture that the element names; null when it is not registered.
    platform::Ref<platform::Picture> findPicture() const;
    /// A shape beneath everything else of the item.
    platform::Shape& drawing();
    /// Reads a colour after substitution.
    static platform::Rgb colorOf(std::string text);

    const platform::Weak<MenuScreen> menuScreen;
    const platform::XmlElement myData;
    const Medium medium;

    static constexpr const char* defaultColor = "0x000000";

    // The current values.
    std::string myAction = "undefined";
    std::string myColor = defaultColor;
    std::string myRolloverColor = "0xFF0000";
    std::string myText = "default text";
    double myAlpha = 1;

    /// Null for another medium.
    platform::Ref<ItemText> textField;
    /// Null for another medium, and when the picture is missing.
    platform::Ref<platform::Bitmap> bitmapSprite;
    bool emulatedMouse = false;

private:
    static Medium mediumOf(const platform::XmlElement& item);

    void pullValuesFromNode(const platform::XmlElement& element);
    void checkForStateOverrides();
    /// False when the picture is missing.
    bool createMedium();
    void createText();
    void readInteractions();
    void startOpacity();
    void fadeByDistance();

    ItemRules rules;
    platform::Handle frameStep;
    platform::Ref<platform::Shape> shape;
    bool active = true;
    bool interactionAlphaMouse = false;
    double interactionAlphaMouseDistance = 100;
};

} // namespace framework
