#pragma once

namespace qfgamewrapper {

class GameWrapper;

// The steps of the third stage that start the player's services. None of them fails start-up.

inline constexpr auto audioExtensionId = "com.quillfen.audioenhancement";

/// Those of the setting "ovr".
void registerOverlays();
void startAudioExtension();
/// Gives the host its composite, with the services that the settings switch on.
void startGameServices(GameWrapper& host);

} // namespace qfgamewrapper
