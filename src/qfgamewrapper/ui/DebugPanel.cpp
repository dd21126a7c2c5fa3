/*
 * A text field in red on white that grows by a line at a time and is cut from the front by taps.
 */
#include "qfgamewrapper/ui/DebugPanel.h"

#include "platform/base/Strings.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr Size panelSize{600, 600};
constexpr Rgb red = 0xFF0000;
constexpr std::size_t charactersPerTap = 500;

} // namespace

DebugPanel::DebugPanel() : TextField({}, {.color = red}) {
    setFontSource(FontSource::Device);
    setBackground(white);
    setMultiline(true);
    setWordWrap(true);
    setSize(panelSize);
    click.connect(*this, [this] { trim(); });
}

void DebugPanel::addLine(const std::string& message) {
    appendText(message + '\n');
    setVisible(true);
}

void DebugPanel::trim() {
    // Split into whole characters, so that the cut cannot fall inside one of several bytes.
    std::vector<std::string> kept = characters(text());
    // The minimum guards a short rest: 1200 characters become 700, then 200, then none.
    kept.erase(kept.begin(), kept.begin() + std::min(charactersPerTap, kept.size()));
    setText(join(kept, ""));
    setVisible(!kept.empty());
}

} // namespace qfgamewrapper
