#pragma once

#include "platform/events/Callback.h"
#include "platform/events/Object.h"

#include <map>

namespace platform {

/// An object whose members are found by name: how code that shares no type meets at run time. Methods and
/// properties run in the domain that defined them, and go when their owner dies.
class DynamicObject : public Object {
public:
    void defineMethod(Owner& owner, const std::string& name, Value::Function method);
    /// Without a setter it is read-only.
    void defineProperty(Owner& owner, const std::string& name, std::function<Value()> getter,
                        std::function<void(const Value&)> setter = {});

    bool has(const std::string& name) const;

    // These throw an `Error` when there is no such member, and pass on what the member throws.
    Value call(const std::string& name, const ValueList& arguments = {}) const;
    Value get(const std::string& name) const;
    void set(const std::string& name, const Value& value);

    /// The object that `value` holds, or null.
    static Ref<DynamicObject> from(const Value& value);

private:
    struct Property {
        Callback<Value()> getter;
        Callback<void(const Value&)> setter;
    };

    std::map<std::string, Callback<Value(const ValueList&)>> methods;
    std::map<std::string, Property> properties;
};

} // namespace platform
