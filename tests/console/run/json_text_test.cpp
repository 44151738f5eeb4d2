// JSON text as the run hands out its data: every string escaped so that a strict JSON reader
// takes it back byte for byte, and the commas between members put where they belong.
#include "console/run/json_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/json_reader.h"

namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    const char* json;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

}  // namespace

TEST_P(Escaping, WritesTheStringSoThatItReadsBackTheSame) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(jsonString(c.text), c.json);
    EXPECT_EQ(JsonReader::parse(jsonString(c.text)).string, c.text);
}

INSTANTIATE_TEST_SUITE_P(Strings, Escaping,
                         ::testing::Values(EscapeCase{"Plain", "1823.86", "\"1823.86\""},
                                           EscapeCase{"Empty", "", "\"\""},
                                           EscapeCase{"QuoteAndBackslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                                           EscapeCase{"LineEndsAndTab", "a\r\n\tb", "\"a\\u000d\\u000a\\u0009b\""},
                                           EscapeCase{"NulAndDel", std::string("a\0b\x7f", 4), "\"a\\u0000b\\u007f\""},
                                           EscapeCase{"Utf8StaysAsItIs", "52\xc2\xb0", "\"52\xc2\xb0\""},
                                           EscapeCase{"ScriptEndIsOnlyText", "</script>", "\"</script>\""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonText, PutsCommasBetweenMembersAtEveryLevel) {
    JsonText json;
    json.beginObject().key("a").number(-3).key("b").beginArray();
    json.beginArray().endArray().beginObject().endObject().boolean(true).string("x");
    json.endArray().key("c").json("{\"d\":[1,2]}").key("e").boolean(false).endObject();
    EXPECT_EQ(json.text(), "{\"a\":-3,\"b\":[[],{},true,\"x\"],\"c\":{\"d\":[1,2]},\"e\":false}");
    const JsonValue v = JsonReader::parse(json.text());
    EXPECT_EQ(v["a"].number, -3);
    EXPECT_EQ(v["b"].array.size(), 4u);
    EXPECT_EQ(v["c"]["d"][1].number, 2);
}

// The reader the tests parse with is strict, or a well-formed check would say nothing.
TEST(JsonReaderOfTheTests, RefusesWhatJsonRefuses) {
    for (const char* bad : {"{\"a\":1,}", "[1 2]", "\"a\nb\"", "{a:1}", "[1]x", "01", "\"\\x\"", "{\"a\"}", ""})
        EXPECT_THROW(JsonReader::parse(bad), std::runtime_error) << bad;
}
