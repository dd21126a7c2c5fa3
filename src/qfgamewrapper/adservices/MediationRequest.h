#pragma once

#include "platform/net/Fetch.h"

namespace qfgamewrapper {

/// Asks the game-data server for `path` and writes `heading` and the address to the debug log. An app without
/// that server asks nothing and gets no answer.
void askMediationServer(platform::Owner& owner, const std::string& heading, const std::string& path,
                        platform::ResponseHandler onDone);

} // namespace qfgamewrapper
