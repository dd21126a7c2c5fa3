#pragma once

#include "platform/text/TextField.h"
#include "qfgamewrapper/ui/ICommand.h"

namespace qfgamewrapper {

/// The testing console of the desktop context: a second window with a log and a button for each command.
class TestHarness {
public:
    /// Where there can be only one window, the log is kept and never shown.
    void createConsole(const std::vector<Command>& commands);
    /// Any level but 0 shows as an error. Lines that have scrolled out of sight are dropped in time.
    void log(const std::string& msg, int level = 0);
    /// The window lasts as long as the app, so there is nothing to release.
    void dispose() {}

private:
    struct Line {
        std::string text;
        bool isError;
    };

    void append(const Line& line);

    platform::Ref<platform::TextField> console;
    std::vector<Line> lines;
};

} // namespace qfgamewrapper
