/*
 * Keeps methods and properties in two maps of owner-bound callbacks and runs them by name. An
 * entry isn't erased when its owner dies; its callback then tests as empty, and lookups treat that
 * as a missing member. Defining a name again replaces the earlier member of the same kind.
 */
#include "platform/modules/DynamicObject.h"

#include "platform/base/Error.h"

namespace platform {

void DynamicObject::defineMethod(Owner& owner, const std::string& name, Value::Function method) {
    methods[name] = {owner, std::move(method)};
}

void DynamicObject::defineProperty(Owner& owner, const std::string& name, std::function<Value()> getter,
                                   std::function<void(const Value&)> setter) {
    properties[name] = {{owner, std::move(getter)}, {owner, std::move(setter)}};
}

bool DynamicObject::has(const std::string& name) const {
    // True for a method or a readable property, without telling which: `call` may still throw for
    // a name found here.
    return (methods.contains(name) && methods.at(name)) ||
           (properties.contains(name) && properties.at(name).getter);
}

Value DynamicObject::call(const std::string& name, const ValueList& arguments) const {
    const auto method = methods.find(name);
    if (method == methods.end() || !method->second)
        throw Error("there is no method \"" + name + '"');
    return method->second(arguments);
}

Value DynamicObject::get(const std::string& name) const {
    const auto property = properties.find(name);
    if (property == properties.end() || !property->second.getter)
        throw Error("there is no property \"" + name + '"');
    return property->second.getter();
}

void DynamicObject::set(const std::string& name, const Value& value) {
    const auto property = properties.find(name);
    // One message covers an unknown name, a read-only property and a dead owner.
    if (property == properties.end() || !property->second.setter)
        throw Error("there is no writable property \"" + name + '"');
    property->second.setter(value);
}

Ref<DynamicObject> DynamicObject::from(const Value& value) {
    // An object of another class gives null too.
    return std::dynamic_pointer_cast<DynamicObject>(value.asObject());
}

} // namespace platform
