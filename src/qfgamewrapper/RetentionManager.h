#pragma once

#include "platform/modules/ModuleLoader.h"

namespace qfgamewrapper {

/// Invites the player to the newsletter, where the setting "eml" asks for that: with a button on the main
/// menu, and with an offer in place of an interstitial. Both end in a prepared mail.
class RetentionManager : private platform::Owner {
public:
    enum class Source { FromMenu, FromAd };

    RetentionManager();
    static RetentionManager& getInstance();

    static void receiveGameState(const std::string& gameState);
    /// True when the offer is now shown, which it cannot be until its movie has loaded.
    static bool showEmailSignUpAd();

    static void sendEmail(Source source);

    const bool useEmail;

private:
    void loadSignUpMovie();
    void onSignUpMovieLoaded();
    void userSignUp();
    void userNoThanks();
    void closeOffer();

    platform::Ref<platform::Node> emailButton;
    platform::Ref<platform::ModuleLoader> signUpMovie;
};

} // namespace qfgamewrapper
