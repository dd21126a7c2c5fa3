/*
 * Counts a level's time down in GameState, keeps the displayed text in step with it, and loops a
 * warning sound when little is left. Each timer tick goes to updateTimeDisplay(), which checks the
 * warning and then spends the tick's share of time. reset() comes before startLevel(), as it reads
 * whether the level is timed and whether it waits.
 */
#include "games/common/LevelClock.h"

#include "framework/GameState.h"
#include "framework/SoundManager.h"
#include "games/common/Sounds.h"

#include <fmt/core.h>

#include <cmath>

namespace games {

using namespace framework;
using namespace platform;

namespace {

constexpr int secondsPerMinute = 60;
/// Tenths do not add up exactly; rounding to millionths keeps the seconds turning on time.
constexpr double stepsPerSecond = 1e6;

} // namespace

std::string clockText(double seconds) {
    // Rounds up, so that 0:00 appears when nothing is left and not before: 59.2 seconds read as
    // 1:00.
    const int whole = toInt(std::ceil(seconds));
    return fmt::format("{}:{:02}", whole / secondsPerMinute, whole % secondsPerMinute);
}

void setTimeLeft(double seconds) {
    // Stops at exactly 0, which spend() relies on when it compares with 0.
    const double left = std::max(0.0, std::round(seconds * stepsPerSecond) / stepsPerSecond);
    GameState::vars().timeLeft = left;
    GameState::set("timeDisplay", clockText(left));
}

bool chargeHintPower(double amount) {
    double& power = GameState::vars().hintPower;
    power = std::min(Variables::fullHintPower, power + amount);
    // The exact comparison holds because min() gives back the full value itself once that is
    // reached.
    return power == Variables::fullHintPower;
}

LevelClock::LevelClock(double warningSeconds) : warningSeconds(warningSeconds) {
    timer.ticked.connect(*this, [this] { updateTimeDisplay(); });
}

void LevelClock::reset(const XmlElement& itemXml) {
    timer.reset();
    silence();
    // A missing attribute leaves the level timed and, on the next line, not waiting.
    timed = itemXml.attribute("useTimer") != "false";
    awaitsStart = itemXml.attribute("startTime") == "false";
    timeSpeed = 1;
    levelPassed = false;
    setTimeLeft(levelSeconds);
}

void LevelClock::startLevel() {
    // Such a level begins with start(), which clears the flag so that resume() works from then on.
    if (awaitsStart)
        return;
    timer.reset();
    timer.start();
}

void LevelClock::start() {
    awaitsStart = false;
    timer.start();
}

void LevelClock::resume() {
    if (!awaitsStart)
        timer.start();
}

bool LevelClock::countsDown() const {
    return timed && !GameState::vars().casualMode.isTrue();
}

void LevelClock::spend(double seconds) {
    setTimeLeft(GameState::vars().timeLeft - seconds);
    if (GameState::vars().timeLeft == 0)
        ranOut.emit();
}

void LevelClock::silence() {
    // Clears the flag in the same step, so a second call does not stop a loop that something else
    // has begun since.
    if (std::exchange(clockTicking, false))
        stopLoopingSound();
}

void LevelClock::updateTimeDisplay() {
    // Goes out in untimed and casual levels too, since the timer runs there as well.
    ticked.emit();
    if (!countsDown())
        return;
    const double step = timeSpeed / checkPerSecond;
    // Gets the time that spend() is about to leave, so the warning and the display agree.
    updateWarning(GameState::vars().timeLeft - step);
    spend(step);
}

void LevelClock::updateWarning(double secondsLeft) {
    if (secondsLeft >= warningSeconds) {
        clockTicking = false;
    } else if (!clockTicking && !levelPassed) {
        clockTicking = true;
        if (SoundManager* sounds = SoundManager::REFERENCE())
            sounds->playLoop("sounds/timeRunningOut.mp3");
    }
}

} // namespace games
