#include "platform/modules/Movie.h"

#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/events/Schedule.h"
#include "platform/modules/Module.h"
#include "platform/modules/MovieTrack.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

const ColorTransform hoveredLook{{1.12, 1.1, 1.05}, {14, 10, 4}};
const ColorTransform pressedLook{{0.82, 0.82, 0.82}, {0, 0, 0}};

Size sizeOf(const XmlElement& element) {
    return {element.number("width"), element.number("height")};
}

Ref<Node> buildPicture(const Module& module, const XmlElement& element) {
    auto bitmap = make<Bitmap>(module.picture(element.attribute("file")));
    bitmap->scaleToWidth(element.number("width", notANumber));
    bitmap->scaleToHeight(element.number("height", notANumber));
    return bitmap;
}

Ref<Node> buildShape(const Module&, const XmlElement& element) {
    const Path outline = Path().addRoundRect(Rect::of(sizeOf(element)), element.number("radius"));
    auto shape = make<Shape>();
    shape->fill(outline, SolidPaint{parseColor(element.attribute("color")), element.number("fillAlpha", 1)});
    if (element.has("lineColor"))
        shape->stroke(outline, SolidPaint{parseColor(element.attribute("lineColor"))},
                      element.number("lineWidth", 1));
    return shape;
}

Ref<Node> buildText(const Module&, const XmlElement& element) {
    const TextFormat format{element.attribute("font", "Arial"),         element.number("size", 12),
                            parseColor(element.attribute("color")),     element.flag("bold"),
                            parseTextAlign(element.attribute("align")), element.number("leading")};
    auto field = make<TextField>(std::string(trim(element.text())), format);
    field->setSize(sizeOf(element));
    field->setWordWrap(!element.flag("input"));
    field->setEditable(element.flag("input"));
    field->setMaxChars(toUnsigned(element.number("maxChars")));
    if (element.attribute("valign") == "middle")
        field->setVerticalAlign(VerticalAlign::Middle);
    return field;
}

Ref<Node> buildContainer(const Module& module, const XmlElement& element) {
    return make<Movie>(module, element);
}

/// Null for an element that describes no node.
Ref<Node> build(const Module& module, const XmlElement& element) {
    static constexpr std::pair<std::string_view, Ref<Node> (*)(const Module&, const XmlElement&)> builders[] =
        {
            {"picture", buildPicture},     {"shape", buildShape},     {"text", buildText},
            {"container", buildContainer}, {"movie", buildContainer},
        };
    const auto builder =
        std::ranges::find_if(builders, [&](const auto& each) { return each.first == element.name(); });
    if (builder == std::end(builders))
        return nullptr;

    Ref<Node> node = builder->second(module, element);
    node->setName(element.attribute("name"));
    node->setVisible(element.attribute("visible") != "false");
    MovieTrack::place(*node, element);
    if (element.has("shadow"))
        node->setFilters({DropShadowFilter{.color = parseColor(element.attribute("shadow")),
                                           .strength = 1.5,
                                           .quality = 2,
                                           .distance = 2,
                                           .angle = 90}});
    return node;
}

} // namespace

Movie::Movie(const Module& module) : Movie(module, module.manifest().child("movie")) {}

Movie::Movie(const Module& module, const XmlElement& description)
    : frames(std::max(1, toInt(description.number("frameCount")))),
      loops(description.attribute("play") != "once") {
    for (const XmlElement& element : description.children()) {
        if (const Ref<Node> node = build(module, element))
            tracks.emplace_back(*addChild(node), element);
    }
    show(1);
    if (description.flag("button"))
        behaveAsButton(*this);

    // A movie waits for its audience, and costs nothing while it has none.
    if (description.has("play")) {
        addedToStage.connect(*this, [this] { play(); });
        removedFromStage.connect(*this, [this] { stop(); });
    }
}

Movie::~Movie() = default;

void Movie::gotoAndStop(int target) {
    stop();
    show(target);
}

void Movie::play() {
    if (!playing.active())
        playing = everyFrame(*this, [this] { advance(); });
}

void Movie::stop() {
    playing.cancel();
}

void Movie::show(int target) {
    frame = std::clamp(target, 1, frames);
    for (const MovieTrack& track : tracks)
        track.show(frame);
}

void Movie::advance() {
    if (frame < frames || loops)
        show(frame % frames + 1);
    else
        stop();
}

void behaveAsButton(Container& button) {
    button.setPointerChildren(false);
    button.setHandCursor(true);
    button.pointerOver.connect(button, [&button] { button.setColorTransform(hoveredLook); });
    button.pointerDown.connect(button, [&button] { button.setColorTransform(pressedLook); });
    button.pointerUp.connect(button, [&button] { button.setColorTransform(hoveredLook); });
    button.pointerOut.connect(button, [&button] { button.setColorTransform({}); });
}

} // namespace platform
