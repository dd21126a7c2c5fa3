#pragma once

#include "platform/base/XmlElement.h"
#include "platform/events/Timer.h"

namespace games {

/// Minutes, a colon and two digits of seconds, rounded up: 61.2 gives "1:02".
std::string clockText(double seconds);

/// A level's clock. It counts `timeLeft` down, keeps `timeDisplay` in step and sounds the warning.
class LevelClock : public platform::Owner {
public:
    static constexpr double levelSeconds = 180;
    static constexpr double checkPerSecond = 10;

    /// The warning starts once fewer than `warningSeconds` are left.
    explicit LevelClock(double warningSeconds);

    /// Stopped and full, at speed 1, with the level not passed. It obeys the `useTimer` and `startTime` of
    /// the element's menu item.
    void reset(const platform::XmlElement& itemXml);
    /// Starts it, unless `startTime` is "false".
    void startLevel();
    /// Does nothing while it runs.
    void start();
    /// After a pause. A clock that `startTime` holds back goes on waiting for `start`.
    void resume();
    void stop() { timer.stop(); }
    bool running() const { return timer.running(); }

    /// Whether `useTimer` is anything but "false".
    bool isTimed() const { return timed; }
    /// Timed, and not in casual play. Otherwise it only ticks.
    bool countsDown() const;

    /// Takes clock seconds away and shows what is left; `ranOut` follows if that is nothing.
    void spend(double seconds);
    /// Stops the warning if it has been started.
    void silence();

    /// Clock seconds to the real second.
    double timeSpeed = 1;
    /// A level that has been passed starts no warning.
    bool levelPassed = false;

    /// Each tick, before the time is counted down.
    platform::Signal<> ticked;
    platform::Signal<> ranOut;

private:
    void updateTimeDisplay();
    void updateWarning(double secondsLeft);

    platform::Timer timer{1000 / checkPerSecond};
    double warningSeconds;
    bool timed = true;
    bool awaitsStart = false;
    bool clockTicking = false;
};

/// Writes `timeLeft`, though never below 0, and its `timeDisplay`.
void setTimeLeft(double seconds);

/// Adds to `hintPower`, up to the full charge, and tells whether that has been reached.
bool chargeHintPower(double amount);

} // namespace games
