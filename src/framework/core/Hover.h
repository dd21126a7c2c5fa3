#pragma once

namespace framework {

/// Where the pointer, or the emulated cursor, is with regard to an item.
enum class Hover { Out, Over };

} // namespace framework
