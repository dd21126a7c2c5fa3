#pragma once

#include "qfgamewrapper/adservices/IInterstitialAdManager.h"

namespace qfgamewrapper {

/// The reasons for which a request for an interstitial shows none.
class SkipRules {
public:
    /// Reads the settings "ask" and "qui".
    SkipRules();

    /// Counts a request and puts it to the rules in their order. A rule may show something of its own
    /// instead: the rate prompt, or the newsletter offer.
    bool admit(AdRequest request);

private:
    bool skipsAtStart();
    bool offersNewsletter() const;

    double adSkipCount;
    int adCount = 0;
};

} // namespace qfgamewrapper
