/*
 * Builds a log field and a strip of command buttons, and shows both in a second window if one can
 * be opened. Log lines are kept in a list as well as in the field, so that the field can be
 * rebuilt from the newest ones when the list grows too long.
 */
#include "qfgamewrapper/ui/TestHarness.h"

#include "platform/Application.h"
#include "qfgamewrapper/ui/ButtonLayout.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr Size windowSize{600, 800};
// Its bottom is at 10 + 570 = 580, where the button strip starts. With a height of 120 the strip
// ends at 700, inside the window's 800.
constexpr Rect consoleArea{10, 10, 570, 570};
constexpr Size stripSize{1024, 120};
constexpr double buttonPadding = 4;
constexpr Rgb errorColor = 0xFF0000;
/// More than the console has room for. Each new line lays the whole text out again, so it must stay short.
constexpr std::size_t linesKept = 100;

TextFormat emphasised(Rgb color) {
    return {.size = 16, .color = color, .bold = true};
}

Ref<TextField> makeConsoleText() {
    auto console = make<TextField>("[Sandbox Start]", TextFormat{.size = 10});
    console->setFontSource(FontSource::Device);
    console->setMultiline(true);
    console->setWordWrap(true);
    console->setBorder(black);
    console->setPosition(consoleArea.origin());
    console->setSize(consoleArea.size());
    console->scrollToEnd();
    return console;
}

Ref<Container> makeButtonStrip(const std::vector<Command>& commands) {
    auto strip = make<Container>();
    const auto status = strip->add<TextField>("Ready", emphasised(black));
    status->setFontSource(FontSource::Device);
    // The gutter counts twice, above and below the text. The button row gets what is left of the
    // strip's height.
    const double statusHeight = status->textHeight() + 2 * TextField::gutter;
    status->setSize({stripSize.width, statusHeight});

    ButtonLayout row({0, statusHeight, stripSize.width, stripSize.height - statusHeight}, buttonPadding);
    for (const Command& command : commands)
        row.addButton(make<SimpleButton>(command));
    row.attach(*strip);
    row.layout();
    return strip;
}

} // namespace

void TestHarness::createConsole(const std::vector<Command>& commands) {
    // Made before the window is asked for, so that log() has a field to write to even if none
    // opens.
    console = makeConsoleText();
    const auto window = Application::current().openUtilityWindow(
        {.title = "Testing Console", .size = windowSize, .resizable = false});
    if (!window)
        return;
    window->setScaleMode(ScaleMode::NoScale);
    window->setAlign(StageAlign::TopLeft);
    window->setBackgroundColor(white);
    window->addChild(console);
    window->addChild(makeButtonStrip(commands))->setY(consoleArea.bottom());
    window->raise();
}

void TestHarness::log(const std::string& msg, int level) {
    // Lines logged before createConsole() are dropped, not stored.
    if (!console)
        return;
    lines.push_back({msg, level != 0});
    // Below 200 lines a new one is just appended. The 200th cuts the list to the newest 100 and
    // rebuilds the text, so a rebuild comes only once in 100 lines from then on.
    if (lines.size() < 2 * linesKept)
        return append(lines.back());
    lines.erase(lines.begin(), lines.end() - linesKept);
    // Clearing also drops the opening "[Sandbox Start]"; append() gives the kept error lines their
    // format again.
    console->setText({});
    for (const Line& line : lines)
        append(line);
}

void TestHarness::append(const Line& line) {
    // Taken before the text grows, so that the error format starts at the new line and leaves
    // earlier ones alone.
    const std::size_t lineStart = console->text().size();
    console->appendText('\n' + line.text);
    if (line.isError)
        console->setTextFormat(emphasised(errorColor), lineStart);
}

} // namespace qfgamewrapper
