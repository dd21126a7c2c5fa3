#pragma once

#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace bake {

/// Plays a score on the sampled instruments, and gives it at the score's length and loudness.
Recording perform(const Score& score);

} // namespace bake
