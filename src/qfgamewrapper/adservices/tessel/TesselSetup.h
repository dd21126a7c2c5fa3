#pragma once

#include "bridges/airconnector/Tessel.h"

namespace qfgamewrapper {

/// The Neutral filter that serves requests which name none.
inline constexpr auto firstNeutralFilter = "firstNeutral";

/// Sets up the kinds of rewarded advert that the sub-settings of "qrv" ask for, with their filters and texts.
void setUpRewardedAds(bridges::Tessel& tessel);

} // namespace qfgamewrapper
