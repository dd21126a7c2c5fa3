/*
 * Writes small recipe sources into the test's own folder, then expands them with SourceTree or
 * bakes them through Workshop, and checks the document, the pixels, the bytes or the failure
 * message. The failure tests rely on failureOf(), which cuts the folder from the message so that
 * it begins with the name of the faulty file, and which answers "no failure" when baking succeeds.
 */
#include "Workshop.h"

#include "bake/picture/Image.h"

namespace bake {
namespace {

using Sources = Workshop;
using testing::HasSubstr;

// The loop visits 1, 3 and 5 and leaves out 3. For 1 and 5 the sums are -6 % 4 and -18 % 4, both
// -2 because the remainder keeps its sign, and y is 1 + 10. The label stays "outer": the first
// default holds, and the one set inside the template does not reach the caller's children. Single
// braces pass through untouched, while `last`, set inside a t:if, is still known after it.
TEST_F(Sources, TemplatesExpandIntoAPlainDocument) {
    write("parts/row.xml", R"(<shared>
        <t:set gap="10"/>
        <t:define name="row" y="1" x="0">
          <row x="${x}" y="${y + gap}"><t:set label="inner"/><t:children/></row>
        </t:define></shared>)");
    write("menu.xml", R"(<doc>
        <t:include file="parts/row.xml"/>
        <t:default label="outer"/><t:default label="ignored"/>
        <t:for from="1" to="5" step="2">
          <t:if value="${i}" not="3"><t:row x="${-(i + 1) * 3 % 4}">${label} {score}</t:row></t:if>
        </t:for>
        <t:if value="b" is="a b"><t:set last="${max(1, floor(7 / 2))}"/></t:if>
        <end at="${last}"/></doc>)");

    EXPECT_EQ(
        SourceTree(folder).load(folder / "menu.xml").toXml(pugi::format_raw | pugi::format_no_declaration),
        R"(<doc><row x="-2" y="11">outer {score}</row><row x="-2" y="11">outer {score}</row>)"
        R"(<end at="3"/></doc>)");
}

TEST_F(Sources, AMistakeNamesTheFileAndLineThatItWasWrittenOn) {
    struct Case {
        std::string root;
        std::string mistake;
        std::string reason;
    };
    // The root element decides which rules the mistake meets. With beats="4", for instance, C4:4
    // fills the score and leaves no room for D4. The file that includes itself is part.xml, the
    // one that each mistake is written to.
    const std::vector<Case> cases{
        {"doc", "<a></b>", "mismatch"},
        {"doc", R"(<a x="${nobody}"/>)", "unknown parameter 'nobody'"},
        {"doc", R"(<a x="${1 / 0}"/>)", "cannot work out a number"},
        {"doc", "<t:ghost/>", "no template <t:ghost>"},
        {"doc", R"(<t:include file="part.xml"/>)", "includes itself"},
        {"svg", R"(<emoji char="x" size="9"/>)", "unknown glyph"},
        {"svg", R"(<emoji char="🐉🐉" size="9"/>)", "unknown glyph"},
        {"svg", R"x(<rect fill="url(#tin)"/>)x", "nothing has the id \"tin\""},
        {"score", "<voice><notes>C4 H4</notes></voice>", "\"H4\" is not a note"},
        {"score", "<voice><notes>C4:4 D4</notes></voice>", "outside the score"},
        {"module", R"(<asset name="a.png" source="gone.svg"/>)", "no file \"gone.svg\""},
        {"module", R"(<asset name="a.png" generated="gone"/>)", "nothing generates"},
        {"module", R"(<asset name="a.png" file="b.png"/>)", "holds no \"b.png\""},
        {"module", R"(<movie><container><picture file="b.png"/></container></movie>)", "holds no \"b.png\""},
    };
    for (const auto& [root, mistake, reason] : cases) {
        write("part.xml", "<shared>\n\n" + mistake + "\n</shared>");
        write("main.xml",
              "<" + root + R"( width="9" height="9" beats="4"><t:include file="part.xml"/></)" + root + ">");
        EXPECT_THAT(failureOf("main.xml", "out.png"),
                    AllOf(testing::StartsWith("part.xml:3: "), HasSubstr(reason)));
    }
}

TEST_F(Sources, MenusMayNameOnlyWhatExists) {
    write("text.txt", "any");
    write("package.xml", R"(<module><asset name="shared.png" source="text.txt"/></module>)");
    write("game.xml", R"(<module><asset name="own.png" source="text.txt"/>
        <menus source="config.xml"><package source="package.xml"/></menus></module>)");
    // An empty second value means that the menu is accepted. Both own.png, from the module, and
    // shared.png, from its package, count as existing. Names with a part in braces pass although
    // no such asset is declared. In a list such as "newGame;showMenu,gone" the later actions are
    // checked too.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<item medium="bitmap" id="own.png" overSource="shared.png" action="showMenu,root"/>)", ""},
        {R"(<item medium="bitmap" id="thumb{level}" action="showMenu,{currentMode}"/>)", ""},
        {R"(<item medium="bitmap" source="gone.png"/>)", "asset \"gone.png\""},
        {R"(<item medium="bitmap" id="own.png" overSource="gone.png"/>)", "asset \"gone.png\""},
        {R"(<item><state action="newGame;showMenu,gone"/></item>)", "menu \"gone\""},
        {R"(<timer action2="setVar,currentMode,gone"/>)", "menu \"gone\""},
        {R"(<enterAction action="showSceneNum,0,gone"/>)", "menu \"gone\""},
        {R"(<exitAction action="playSound,gone.mp3"/>)", "asset \"gone.mp3\""},
    };
    for (const auto& [item, missing] : cases) {
        write("config.xml", "<qfGame><menu id='preloader'/><menu id='root'>\n" + item + "</menu></qfGame>");
        EXPECT_EQ(failureOf("game.xml", "game.qfm"),
                  missing.empty() ? "no failure" : "config.xml:2: error: there is no " + missing);
    }
}

TEST_F(Sources, AFilteredEmojiIsDrawnWhereItIsPut) {
    write("a.svg", R"x(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="20">
        <filter id="same"><feOffset/></filter><emoji char="🍎" x="190" y="10" size="20" filter="url(#same)"/></svg>)x");
    const Image image = Image::fromPng(bake("a.svg", "a.png"));
    // Pixels are stored row by row, so these are (10, 10) and (190, 10) in a picture 200 wide. An
    // feOffset without attributes moves nothing: the emoji must cover its own place, and no stray
    // copy may show near the left edge.
    EXPECT_EQ(image.pixels()[10 * 200 + 10], 0U);
    EXPECT_EQ(image.pixels()[10 * 200 + 190] >> 24, 0xffU);
}

TEST_F(Sources, AModuleKeepsItsBytesUntilSomethingItIncludesChanges) {
    write("dot.xml", R"(<shared><circle cx="${rand(0, 9)}" r="5"/></shared>)");
    write(
        "a.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><t:include file="dot.xml"/></svg>)");
    write("ping.xml", R"(<score beats=".3"><voice instrument="12"><notes>C5</notes></voice></score>)");
    write("m.xml",
          R"(<module><asset name="a.png" source="a.svg"/><asset name="b.mp3" source="ping.xml"/></module>)");
    const Bytes first = bake("m.xml", "m.qfm");
    // Without its cache the module has to be baked afresh, so equal bytes show that even rand()
    // repeats its choice.
    remove_all(folder / "cache");
    EXPECT_TRUE(bake("m.xml", "m.qfm") == first);

    // Neither m.xml nor a.svg changes here, only a file that a.svg includes. The cache has been
    // filled again by the second bake, so a stale picture from it would show up as an equal entry.
    write("dot.xml", "<shared/>");
    EXPECT_FALSE(entryOf(bake("m.xml", "m.qfm"), "a.png") == entryOf(first, "a.png"));
}

} // namespace
} // namespace bake
