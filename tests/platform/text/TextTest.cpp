/*
 * Measures and edits text fields on a simulated stage, comparing widths, heights and pixels with
 * each other so that few absolute font sizes are needed. Most checks build a field, change its
 * format, size or text, and then read back its layout. The editing test drives taps, drags and
 * keys through the harness and gathers the signals into one string, so their order is checked
 * along with their number.
 */
#include "platform/base/Error.h"
#include "platform/display/Snapshot.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Text : testing::Test {
    support::Harness harness;

    static double widthIn(const std::string& font, const std::string& text = "Illicit Wyrm") {
        return make<TextField>(text, TextFormat{font, 20})->textWidth();
    }
};

TEST_F(Text, FamiliesResolveToThePackagedFonts) {
    std::set<double> widths;
    for (const char* family :
         {"Arial", "Cooper Black", "Trajan Pro", "Maiandra GD", "Bitstream Vera Sans Mono"})
        widths.insert(widthIn(family));
    // A set drops equal widths, so five entries mean that no two families fell back on the same
    // font.
    EXPECT_EQ(widths.size(), 5u);
    EXPECT_EQ(widthIn("No Such Font"), widthIn("Arial"));
    // Equal widths for the thinnest and the widest letters show that the font is monospaced.
    EXPECT_EQ(widthIn("Bitstream Vera Sans Mono", "iiii"), widthIn("Bitstream Vera Sans Mono", "WWWW"));

    const Bytes font = readFile(support::builtPath("fonts/AveriaSansGWF-Regular.ttf"));
    const std::string family = registerFont(font, "a.ttf");
    EXPECT_EQ(widthIn(family), widthIn("Maiandra GD"));
    // The second case keeps a real font's beginning but loses its tables' end, so a check of the
    // first bytes alone would let it pass.
    for (const Bytes& damaged : {Bytes("not a font"), font.substr(0, font.size() / 2)})
        EXPECT_THAT([&] { registerFont(damaged, "b.ttf"); },
                    testing::ThrowsMessage<FileError>(testing::HasSubstr("b.ttf: not a font")));
}

TEST_F(Text, WrapsAlignsAndSizesItself) {
    const auto field = make<TextField>("one two three", TextFormat{.size = 20, .align = TextAlign::Right});
    const double lineHeight = field->textHeight();
    field->setSize({200, 100});
    // The field is 200 wide and keeps 2 pixels free at each side, so right-aligned text ends near
    // 198.
    EXPECT_NEAR(snapshot(*field, {300, 100})->visibleBounds().right(), 198, 2);

    // Centred sizing shrinks the box around its middle: it spanned 0 to 200, so the centre stays
    // at 100.
    field->setAutoSize(AutoSize::Center);
    EXPECT_DOUBLE_EQ(field->localBounds().center().x, 100);
    EXPECT_DOUBLE_EQ(field->width(), field->textWidth() + 4);

    field->setSize({60, 10});
    field->setWordWrap(true);
    field->setTextFormat({.size = 20, .leading = 5});
    EXPECT_EQ(field->lineCount(), 3);
    // Three lines have two gaps of leading 5 between them, plus 2 pixels above and below. The
    // height of 10 set earlier gives way to the automatic size.
    EXPECT_NEAR(field->height(), 3 * lineHeight + 2 * 5 + 4, 0.1);
}

TEST_F(Text, RangesKeepTheirFormats) {
    const auto field = make<TextField>("abcdef");
    field->setTextFormat({.color = 1}, 1, 5);
    field->setTextFormat({.color = 2}, 2, 3);
    field->appendText("g");
    std::string colors;
    for (std::size_t index = 0; index < field->text().size(); ++index)
        colors += std::to_string(field->formatAt(index).color);
    // The end of a range is exclusive: 1 to 5 colours "bcde", then 2 to 3 recolours "c" alone. The
    // appended "g" comes out as 0, like the "f" before it.
    EXPECT_EQ(colors, "0121100");
}

TEST_F(Text, IsLaidOutOnlyWhenItChanges) {
    const auto field = harness.stage().add<TextField>("score \xFF");
    harness.screenshot();
    const std::size_t before = textLayoutCount();
    // Equal text, a move and a window resize must not cause a new layout. The stray byte is not
    // valid UTF-8, so the text must also count as equal when it needs repair.
    field->setText("score \xFF");
    field->setX(20);
    harness.resizeWindow({300, 512});
    harness.screenshot();
    EXPECT_EQ(textLayoutCount(), before);
}

TEST_F(Text, ThePlayerEditsWithCaretAndSelection) {
    const auto field = harness.stage().add<TextField>("Zoë", TextFormat{.size = 20});
    field->setEditable(true);
    field->setMaxChars(6);
    std::string log;
    field->focusIn.connect(harness.owner(), [&] { log += '['; });
    field->focusOut.connect(harness.owner(), [&] { log += ']'; });
    field->textChanged.connect(harness.owner(), [&] { log += '.'; });
    harness.stage().keyDown.connect(harness.owner(), [&] { log += 'k'; });

    // The tap lands behind the text and puts the caret at its end. Backspace takes the whole
    // two-byte "ë", and left moves the caret between "Z" and "o". Four letters then fit before the
    // limit of 6 characters, counted as characters and not bytes, so "r" and "s" are refused.
    harness.tap({90, 12});
    harness.key(keys::backspace);
    harness.key(keys::left);
    harness.type("éphyrs");
    EXPECT_EQ(field->text(), "Zéphyo");
    harness.drag({1, 12}, {26, 12});
    EXPECT_EQ(field->selectedText(), "Zé");
    harness.type("S");
    harness.key(keys::enter);
    harness.type("x");
    EXPECT_EQ(field->text(), "Sphyo");
    // The six changes are the backspace, four accepted letters and the "S" that replaces the
    // selection. Refused letters signal nothing, enter ends the focus so that "x" goes nowhere,
    // and no key reaches the stage's own listener.
    EXPECT_EQ(log, "[......]");

    harness.tap({10, 10});
    field->removeFromParent();
    EXPECT_EQ(harness.stage().focus(), nullptr);
    EXPECT_EQ(harness.taskCount(), 0u);
}

} // namespace
} // namespace platform
