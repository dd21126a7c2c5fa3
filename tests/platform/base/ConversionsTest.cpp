/*
 * Pins down how text turns into numbers, JSON, XML, addresses and digests, and back again. Most
 * tests are tables of input and expected output, with the edge cases as rows of their own. Number
 * reading and writing follow the conventions of ECMAScript, which explains results that look odd
 * from C++. Malformed JSON comes back as an empty result, while malformed XML throws an error that
 * carries the document's name.
 */
#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Json.h"
#include "platform/base/Numbers.h"
#include "platform/base/XmlElement.h"
#include "platform/net/Url.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Numbers, TextsReadAsNumbers) {
    // The whole reading needs the entire text to be a number, apart from outer spaces, and takes
    // empty text as 0. The leading ones stop at the first character that doesn't fit: "0xF6610f"
    // is 0 as a leading number, which stops at the x, but hexadecimal as a leading integer. "-1e3"
    // is -1 as an integer, which knows no exponent.
    const struct {
        const char* text;
        double whole, leading, leadingInteger;
    } cases[] = {
        {" 12.5 ", 12.5, 12.5, 12},
        {"", 0, notANumber, notANumber},
        {".4", 0.4, 0.4, notANumber},
        {"-1e3", -1000, -1000, -1},
        {"0xF6610f", 0xF6610F, 0, 0xF6610F},
        {"7px", notANumber, 7, 7},
        {"1e999", infinity, infinity, 1},
        {"-Infinity", -infinity, -infinity, notANumber},
        {"nan", notANumber, notANumber, notANumber},
        {"--1", notANumber, notANumber, notANumber},
        {"0x", notANumber, 0, notANumber},
    };
    for (const auto& [text, whole, leading, leadingInteger] : cases) {
        // Wrapped in Value because a plain NaN is unequal to itself, and the rows that expect
        // notANumber could never pass.
        EXPECT_EQ(Value(parseNumber(text)), Value(whole)) << text;
        EXPECT_EQ(Value(parseLeadingNumber(text)), Value(leading)) << text;
        EXPECT_EQ(Value(parseLeadingInteger(text)), Value(leadingInteger)) << text;
    }
}

TEST(Numbers, AreWrittenInTheShortestFormThatReadsBack) {
    // Exponents begin at 1e21 and below 0.000001; in between the digits are written out. Negative
    // zero loses its sign.
    const std::pair<double, const char*> cases[] = {{3, "3"},
                                                    {-0.0, "0"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {-1234.5, "-1234.5"},
                                                    {1e20, "100000000000000000000"},
                                                    {1e21, "1e+21"},
                                                    {0.000001, "0.000001"},
                                                    {1.5e-7, "1.5e-7"},
                                                    {notANumber, "NaN"},
                                                    {-infinity, "-Infinity"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(formatNumber(number), text);
}

TEST(Numbers, WrapToThirtyTwoBits) {
    // The fraction is dropped first, then the rest is taken modulo 2^32 into the signed range:
    // 4294967301 is 2^32 + 5 and gives 5, while 2^31 wraps to INT_MIN. 1e300 is a multiple of
    // 2^32, hence 0.
    const std::pair<double, int> cases[] = {{-2.9, -2},      {4294967301.0, 5}, {2147483648.0, INT_MIN},
                                            {notANumber, 0}, {infinity, 0},     {1e300, 0}};
    for (const auto& [number, wrapped] : cases)
        EXPECT_EQ(toInt(number), wrapped) << number;
}

TEST(Json, KeepsOrderAndRefusesWhatIsNotJson) {
    const std::string text = R"({"z":[1,2.5,null,true],"a":{"quote\"":"é\n"}})";
    EXPECT_EQ(toJson(*parseJson(text)), text);
    // A repeated key takes the last value but keeps its first place.
    EXPECT_EQ(toJson(*parseJson(R"({"a":1,"b":2,"a":3})")), R"({"a":3,"b":2})");
    EXPECT_EQ(toJson(ValueList{notANumber, Value()}), "[null,null]");

    // Brackets nested this deep have to be refused by a depth limit; a parser that simply recursed
    // could exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The cut at 20 characters falls inside "true", and the added x tests that nothing may follow
    // the document.
    for (const std::string& bad : {std::string(), text.substr(0, 20), text + "x", deep})
        EXPECT_FALSE(parseJson(bad));
}

TEST(Xml, LookupsChainAndBadDocumentsAreNamed) {
    // The document starts with a UTF-8 byte order mark, which must not count as content. The root
    // is a temporary, so the child has to stay usable after it is gone.
    const XmlElement item =
        XmlElement::parse("\xEF\xBB\xBF<a><b n='' x='0x10'>1<c>2</c><![CDATA[<]]></b></a>", "a.xml")
            .child("b");
    // The text of nested elements and CDATA sections is joined in document order.
    EXPECT_EQ(item.text(), "12<");
    // An attribute that is present but empty wins over the fallback.
    EXPECT_EQ(item.attribute("n", "fallback"), "");
    EXPECT_EQ(item.number("x"), 16);
    // A missing child still answers lookups, so a chain needs no checks between its steps.
    EXPECT_EQ(item.child("none").child("deeper").attribute("n", "fallback"), "fallback");

    std::string deep;
    for (int level = 0; level < 5000; ++level)
        deep = "<a>" + deep + "</a>";
    for (const std::string& bad : {std::string(), std::string("<a><b></a>"), std::string("\x89PNG"), deep})
        EXPECT_THAT([&] { XmlElement::parse(bad, "levels.xml"); },
                    ThrowsMessage<FileError>(HasSubstr("levels.xml: ")));
}

TEST(Url, FieldsSurviveEncoding) {
    const Fields fields{{"a b", "1&2=3+4"}, {"é", ""}};
    // The address already has a query, so the fields join with & instead of a second question
    // mark. A space becomes %20, é its two UTF-8 bytes, and an empty value keeps its equals sign.
    EXPECT_EQ(withQuery("http://h/?x=1", fields), "http://h/?x=1&a%20b=1%262%3D3%2B4&%C3%A9=");
    EXPECT_EQ(decodeFields(encodeFields(fields)), fields);
}

TEST(Url, ReferencesResolve) {
    // A reference replaces what follows the last slash of the base path, query included: from
    // /a/b?q, "../c.png" climbs out of /a/ to /c.png. "//other/x" inherits just the scheme, one
    // with its own scheme stays as it is, and plain file paths resolve the same way.
    const std::array<const char*, 3> cases[] = {
        {"http://h/a/b?q", "../c.png", "http://h/c.png"},
        {"https://h/a/", "//other/x", "https://other/x"},
        {"http://h/a/", "/etc/passwd", "http://h/etc/passwd"},
        {"http://h/", "market://details?id=1", "market://details?id=1"},
        {"/app/game.qfm", "sceneData.xml", "/app/sceneData.xml"}};
    for (const auto& [base, reference, resolved] : cases)
        EXPECT_EQ(resolveAddress(base, reference), resolved);
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace platform
