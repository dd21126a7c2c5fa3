#pragma once

#include <string>

namespace bridges {

/// What tells this device from others where the system offers no id: the address of its first network
/// interface, or else a random text that is kept in the storage directory.
std::string getUniqueID();

} // namespace bridges
