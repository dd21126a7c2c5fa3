#pragma once

#include <optional>
#include <string>
#include <string_view>

// Documents can behave differently by the site that their module was loaded from.
namespace framework {

/// The last two labels of a web address's host, without a port; absent for a file.
std::optional<std::string> calculateHost(std::string_view address);

/// Whether the variable `host` is one of the names, which commas separate. Unset, it is none of them.
bool namesCurrentHost(std::string_view names);

} // namespace framework
