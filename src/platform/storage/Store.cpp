/*
 * Keeps a map of values in step with a JSON file. Loading decodes the file, and a file that cannot
 * be used is renamed out of the way. Flushing encodes the map and writes it only when the text
 * differs from what was last read or written. A failed save is reported and leaves the data in
 * memory, so a later flush can try again.
 */
#include "platform/storage/Store.h"

#include "platform/base/Error.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"

#include <cmath>
#include <utility>

// The file is a JSON object. What JSON has no form for is a list that starts with its kind, and so are real
// lists: ["number","NaN"], ["undefined"], ["list",1,2].
namespace platform {
namespace {

// Calls back into `encode` or `decode` for each value, so maps inside maps are converted to any
// depth.
Value mapEntries(const ValueMap& map, Value (*convert)(const Value&)) {
    ValueMap converted;
    for (const auto& [name, value] : map)
        converted.set(name, convert(value));
    return converted;
}

Value encode(const Value& value) {
    if (value.isMap())
        return mapEntries(value.asMap(), encode);
    if (value.isList()) {
        // The tag keeps a real list that begins with "number" apart from the encoded form of a
        // number.
        ValueList tagged{"list"};
        for (const Value& entry : value.asList())
            tagged.push_back(encode(entry));
        return tagged;
    }
    if (value.isNumber() && !std::isfinite(value.toNumber()))
        return ValueList{"number", value.toText()};
    // This relies on the order of the kinds: those from Null to Text are the ones that are stored
    // as they are. Lists, maps and numbers that are not finite have been dealt with above.
    const bool hasJsonForm = value.kind() >= Value::Kind::Null && value.kind() <= Value::Kind::Text;
    return hasJsonForm ? value : ValueList{"undefined"};
}

Value decode(const Value& value) {
    if (value.isMap())
        return mapEntries(value.asMap(), decode);
    if (!value.isList())
        return value;

    // `encode` starts each list with its kind, so the first entry decides how to read the rest.
    const ValueList& tagged = value.asList();
    if (argumentAt(tagged, 0) == "undefined")
        return {};
    if (argumentAt(tagged, 0) == "number")
        return argumentAt(tagged, 1).toNumber();
    if (argumentAt(tagged, 0) != "list")
        throw Error("a value is of no known kind");
    ValueList list;
    for (std::size_t index = 1; index < tagged.size(); ++index)
        list.push_back(decode(tagged[index]));
    return list;
}

} // namespace

Store::Store(std::string filePath) : path(std::move(filePath)) {
    if (!fileExists(path))
        return;
    try {
        const Bytes bytes = readFile(path);
        const std::optional<Value> content = parseJson(bytes);
        if (!content || !content->isMap())
            throw Error("the store is damaged");
        // `decode` throws on an unknown kind before anything is assigned, so a damaged file does
        // not leave half its data here.
        data = decode(*content).asMap();
        stored = bytes;
    } catch (const FileError& error) {
        setAside(error.what());
    } catch (const Error& error) {
        // Wrapped in a `FileError` so that the message names the file, as those caught above
        // already do.
        setAside(FileError(path, error.what()).what());
    }
}

void Store::setAside(std::string_view problem) {
    // The qualifier is needed, because the member of the same name hides the free function.
    const std::optional<std::string> aside = platform::setAside(path);
    // Once the bad file is renamed, the path is free to write. If that failed, `flush` refuses, so
    // that the only copy is not overwritten.
    writable = aside.has_value();
    reportProblem(std::string(problem) + (aside ? "; it is kept as " + *aside : "; it is left as it is"));
}

bool Store::flush() {
    std::string text = toJson(encode(data)) + '\n';
    if (text == stored)
        return true;
    try {
        // Thrown inside the block so that it is reported in the same way as a failed write.
        if (!writable)
            throw FileError(path, "the store is not saved over a file that could not be read");
        writeFile(path, text);
    } catch (const FileError& error) {
        // Games save all the time; one line is enough until saving works again.
        if (!std::exchange(failing, true))
            reportProblem(std::string(error.what()) + "; it is not saved, and play goes on");
        // `stored` is left unchanged, so the next call sees a difference and tries again.
        return false;
    }
    // After a successful write, a new failure is reported again.
    failing = false;
    stored = std::move(text);
    return true;
}

} // namespace platform
