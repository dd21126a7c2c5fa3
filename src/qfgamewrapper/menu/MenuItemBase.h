#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace qfgamewrapper {

class MenuScreen;

/// A static item of an overlay menu: a text, a picture or a rectangle.
class MenuItemBase : public platform::Container {
public:
    enum class Look { Plain, Rollover };

    MenuItemBase(MenuScreen& screen, platform::XmlElement myData);
    /// Follows construction, so that a subclass has its say.
    void build();

    virtual void dispose() {}
    virtual bool registerClick() { return false; }
    virtual std::vector<platform::Ref<platform::Picture>> exportPNG() const { return {}; }
    virtual void updateFilters() { applyFilters(); }
    /// Takes the `GameConfig` values of this moment.
    virtual void updateText();
    /// Writes the chain of parents to the developer trace.
    virtual void traceParents() const;

    const platform::XmlElement myData;

protected:
    virtual void getDefaultValues() { values = {}; }
    virtual void pullValuesFromNode();
    virtual void create();
    virtual void applyFilters() { showFilters(Look::Plain); }
    /// Absent for any type but "dropShadow".
    virtual std::optional<platform::Filter> getBitmapFilter(const platform::XmlElement& filter,
                                                            Look look) const;
    virtual void createText();
    virtual void setText();
    virtual std::string getBaseText() const { return values.text; }
    virtual std::string fixXMLNewlines(const std::string& text) const;

    void showFilters(Look look);

    struct Values {
        std::string action = "undefined";
        std::string color = "0x000000";
        std::string text = "default text";
        std::string fontsize = "10";
        std::string align = "left";
        double alpha = 1;
    };

    MenuScreen& screen;
    Values values;
    /// Null unless the medium is "text".
    platform::Ref<platform::TextField> textField;

private:
    platform::Size authoredSize() const { return {myData.number("width"), myData.number("height")}; }
};

} // namespace qfgamewrapper
