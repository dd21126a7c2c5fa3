#pragma once

#include "platform/base/Value.h"

namespace framework {

/// A game variable of type text. Most switches are such variables, holding "true" or "false".
class TextVariable {
public:
    TextVariable& operator=(std::string text) {
        content = std::move(text);
        return *this;
    }
    /// Writes "true" or "false".
    void setFlag(bool on) { content = on ? "true" : "false"; }
    /// "true" becomes "false", and anything else "true".
    void toggle() { setFlag(!isTrue()); }

    bool hasValue() const { return content.has_value(); }
    /// "null" without a value.
    std::string text() const { return content.value_or("null"); }
    platform::Value value() const { return content; }

    bool operator==(std::string_view text) const { return content && *content == text; }
    // A variable may be neither.
    bool isTrue() const { return *this == "true"; }
    bool isFalse() const { return *this == "false"; }

private:
    std::optional<std::string> content;
};

} // namespace framework
