/*
 * Bakes small scenes from sources written on the spot, and checks the refusals, the item lists for
 * each game and the pixels of the cut-out pictures. The path is the same throughout: generate
 * writes the scene and its level list, runs the bakery over them and returns the entries, which
 * valuesIn queries by XPath. For mistakes, refusalOf wraps that path and turns a source error into
 * its message. The twelve squares are in each scene, so a test adds only the lines it is about.
 */
#include "Workshop.h"

#include "bake/picture/Image.h"
#include "bake/scenes/Scenes.h"

#include <fmt/format.h>

namespace bake {
namespace {

/// One grey scene in which twelve white squares stand well apart, with room left below y 400. A black band
/// of foreground covers all below y 700.
class Scenes : public Workshop {
protected:
    static constexpr int squares = 12;

    Scenes() {
        writePicture("back", 600, 820, R"(<rect width="600" height="820" fill="#808080"/>)");
        writePicture("front", 600, 820, R"(<rect y="700" width="600" height="120"/>)");
        for (int square = 0; square < squares; ++square)
            writePicture(std::to_string(square), 40, 40, R"(<rect width="40" height="40" fill="#fff"/>)");
    }

    void writePicture(const std::string& name, int width, int height, const std::string& shapes) const {
        write("scenes/" + name + ".svg",
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width,
                          height, shapes));
    }

    /// `lines` start on the second line of the scene, and `objects` of them are objects.
    Entries generate(const std::string& lines, int objects, int spacing = 120) const {
        std::string scene = R"(<scene background="back.svg" foreground="front.svg" ambient="#808080">)";
        scene += "\n" + lines + "\n";
        // Four columns and three rows. At the usual spacing, square 5 is put at x 220, y 220, and
        // the lowest row at y 340.
        for (int square = 0; square < squares; ++square)
            scene +=
                fmt::format(R"(<object name="S{0}" drawing="{0}.svg" group="G" size="40" x="{1}" y="{2}"/>)",
                            square, 100 + square % 4 * spacing, 100 + square / 4 * spacing);
        write("scenes/room.xml", scene + "</scene>");
        // The count covers the squares too: with one added object it is 13.
        write("scenes/levels.xml", fmt::format(R"(<levels><scene file="room.xml" objects="{}"/>
            <level scene="room" features="S0" span="300" bonus="false"/></levels>)",
                                               squares + objects));
        Bakery bakery{SourceTree(folder), Oven(folder / "cache", "1")};
        generateScenes(bakery);
        return bakery.generated;
    }

    // Only a source error becomes text; any other exception passes through and fails the test.
    std::string refusalOf(const std::string& lines, int objects, int spacing = 120) const {
        try {
            generate(lines, objects, spacing);
        } catch (const SourceError& error) {
            return error.what();
        }
        return "no failure";
    }
};

std::string object(const std::string& name, const std::string& glyph, int x, int y,
                   const std::string& more = "", const std::string& children = "") {
    return fmt::format(R"(<object name="{}" glyph="{}" group="G" size="50" x="{}" y="{}" {}>{}</object>)",
                       name, glyph, x, y, more, children) +
           "\n";
}

// The query has to select attributes, as only their values are read.
std::vector<std::string> valuesIn(const Baked& document, const char* query) {
    pugi::xml_document xml;
    xml.load_string(document.get().c_str());
    std::vector<std::string> values;
    for (const pugi::xpath_node& match : xml.select_nodes(query))
        values.emplace_back(match.attribute().value());
    return values;
}

TEST_F(Scenes, AMistakeIsRefusedWithItsLine) {
    const std::string apple = object("Apple", "🍎", 100, 500);
    const std::string feature = R"(type="feature")";
    const std::tuple<std::string, int, std::string> cases[] = {
        {object("Apple", "A", 100, 500), 1, ":2: error: unknown glyph"},
        {apple, 2, ":1: error: the scene has 13 objects in place of 14"},
        {apple + object("Apple", "🍐", 300, 500), 2, ":3: error: the name Apple is taken"},
        {apple + object("Fruit", "🍎", 300, 500), 2, ":3: error: Fruit has the same picture"},
        {object("Red apple", "🍎", 100, 500) + object("Apple", "🍏", 300, 500), 2,
         ":2: error: Red apple could be taken for Apple"},
        {object("Apple", "🍎", 100, 500, R"(type="nromal")"), 1, ":2: error: unknown type"},
        {object("Apple", "🍎", 100, 500, R"(clue="S1")"), 1, ":2: error: no display object is called S1"},
        {object("Apple", "🍎", 590, 500), 1, ":2: error: Apple is off the picture"},
        {object("Apple", "🍎", 100, 730), 1, ":2: error: Apple is too far behind the foreground"},
        {object("Apple", "🍎", 100, 500, "", "\n<or x='300' y='600'/>") +
             object("Pear", "🍐", 500, 500, "", "<or x='320' y='600'/>"),
         2, ":3: error: Apple overlaps Pear"},
        {object("A", "🍎", 100, 500, feature) + object("B", "🍐", 200, 500, feature) +
             object("C", "🍌", 300, 500, feature) + object("D", "🍋", 400, 500, feature),
         4, ":5: error: a scene holds at most 3 features"},
    };
    for (const auto& [lines, objects, message] : cases)
        EXPECT_THAT(refusalOf(lines, objects), testing::HasSubstr("room.xml" + message));
    // A spacing of 79 leaves gaps of 39 between the squares and is refused; 80 leaves 40 and
    // passes. The apple at y 710 reaches 10 below the foreground's edge, against 30 in the refused
    // case above.
    EXPECT_THAT(refusalOf("", 0, 79), testing::HasSubstr("room.xml:1: error: there is room for only"));
    EXPECT_EQ(refusalOf(object("Apple", "🍎", 100, 710), 1, 80), "no failure");
}

TEST_F(Scenes, EachGameGetsTheItemsThatItUnderstands) {
    using testing::ElementsAre;
    // Two objects are announced: the second place of Mouse does not count as one, but its clue
    // Cheese does.
    const Entries files =
        generate(object("Mouse", "🐁", 100, 500, R"(type="feature" clue="Cheese")", "<or x='300' y='600'/>") +
                     object("Cheese", "🧀", 0, 0, R"(type="display")"),
                 2);
    const char* types = "//item[@name='Mouse' or @name='Cheese']/@type";
    for (const char* name : {"hiddenObject/levels.xml", "hiddenDetective/levels.xml"}) {
        const Baked& document = files.at(name);
        // Mouse is listed once for each of its two places, then Cheese, which is there as the
        // clue.
        EXPECT_THAT(valuesIn(document, types), ElementsAre("feature", "feature", "display"));
        EXPECT_THAT(valuesIn(document, "//item[@multiLocation='true']/@original"),
                    ElementsAre("images/scenes/0/Mouse.png", "images/scenes/0/Mouse.png"));
        EXPECT_THAT(valuesIn(document, "//item[2][@customDisplay='true']/@displayBitmap"),
                    ElementsAre("images/scenes/0/Cheese.png"));
        EXPECT_THAT(valuesIn(document, "//level/@*"), ElementsAre("0", "0", "false"));
    }
    // Memory and mahjong list Mouse at one place and leave the clue out; for mahjong it becomes a
    // normal item.
    EXPECT_THAT(valuesIn(files.at("memory/levels.xml"), types), ElementsAre("feature"));
    EXPECT_THAT(valuesIn(files.at("mahjong/scenes.xml"), types), ElementsAre("normal"));
    EXPECT_THAT(valuesIn(files.at("mahjong/scenes.xml"), "//item[position()=1 or position()=last()]/@name"),
                ElementsAre("Background_back", "Foreground_back"));
}

TEST_F(Scenes, AnObjectStandsWhereItIsPutAndTakesTheLightThere) {
    // The light ends at x 190 and S1 begins at x 200, so S1 stays unlit.
    const Entries files = generate(R"(<light x="100" y="80" radius="90" color="#7f0000"/>)", 0);
    // Turns a point of the scene into one of the cropped picture. With a corner at 78, 58 and a
    // width of 45, the point 100, 80 has the index 22 * 45 + 22 = 1012. The item must name x
    // before y.
    const auto pixelAt = [&](const std::string& name, int x, int y) {
        const auto corner =
            valuesIn(files.at("memory/levels.xml"),
                     fmt::format("//item[@name='{}']/@*[name()='x' or name()='y']", name).c_str());
        const Image picture = Image::fromPng(entryOf(files.at("scenes/0.qfm").get(), name + ".png"));
        EXPECT_LT(picture.height(), 50);
        return picture
            .pixels()[(y - std::stoi(corner.at(1))) * picture.width() + x - std::stoi(corner.at(0))];
    };
    // The y of an object is its foot: S0 at y 100 is solid just above that and mostly clear just
    // below.
    EXPECT_EQ(pixelAt("S0", 100, 98) >> 24, 255U);
    EXPECT_LT(pixelAt("S0", 100, 102) >> 24, 128U);

    const std::uint32_t lit = pixelAt("S0", 100, 80);
    const std::uint32_t unlit = pixelAt("S1", 220, 80);
    EXPECT_GT(lit >> 16 & 0xff, (unlit >> 16 & 0xff) + 60);
    // The light is pure red, so green and blue must not change.
    EXPECT_EQ(lit & 0xffff, unlit & 0xffff);
}

} // namespace
} // namespace bake
