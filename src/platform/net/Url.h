#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// Name and value pairs in order: a query, a form or headers.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Encodes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// A malformed escape stays as written.
std::string percentDecode(std::string_view text);

/// "a=1&b=2", percent-encoded: a query or the body of a form.
std::string encodeFields(const Fields& fields);
Fields decodeFields(std::string_view text);
/// `url` with the fields added to its query.
std::string withQuery(std::string_view url, const Fields& fields);

inline constexpr std::string_view fileUrlPrefix = "file://";

/// The address of the file at an absolute path.
std::string fileUrl(std::string_view path);

/// In lower case; empty for an address without one.
std::string schemeOf(std::string_view address);
/// Whether it is an http or https address.
bool isWebAddress(std::string_view address);

/// Where `reference` leads from a document at `base`, which may be a web address or a path.
std::string resolveAddress(std::string_view base, std::string_view reference);

} // namespace platform
