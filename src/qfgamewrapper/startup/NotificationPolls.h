#pragma once

namespace qfgamewrapper {

/// Whether the publisher's mediation brings the overlays and notifications, so that our own stay off.
bool tesselHandlesPromotions();

/// Has the device poll each channel of the setting "not". A channel that fails does not stop the others.
void startNotificationPolls();

} // namespace qfgamewrapper
