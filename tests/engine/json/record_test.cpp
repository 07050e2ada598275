/*
 * Checks how structs become JSON and come back. ORB_FIELDS names the members that writeRecord and
 * readRecord handle, and the three structs here cover plain, optional, nested and empty records.
 * Reading is lenient about absent, null and unknown keys but strict about types and ranges, and it
 * reports the path to the value it refused.
 */
#include "engine/json/record.hpp"

#include <gtest/gtest.h>

namespace orb {
namespace {

// The default is 1 rather than 0, so a kept default can be told from a zeroed member.
struct Inner {
    int weight = 1;
    ORB_FIELDS(weight)
};

struct Outer {
    std::int64_t time = 0;
    bool flag = false;
    std::optional<std::string> note;
    std::optional<Inner> inner;
    std::vector<std::vector<Inner>> rows;
    std::map<int, std::string> names;
    ORB_FIELDS(time, flag, note, inner, rows, names)
};

struct Nothing {
    ORB_FIELDS()
};

TEST(Record, IsWrittenWithEveryFieldInOrder) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through floating point
    // would change the last digit.
    const Outer record{.time = 9007199254740993, .rows = {{{2}}}, .names = {{101, "星"}}};
    EXPECT_EQ(writeRecord(record), R"({"time":9007199254740993,"flag":false,"note":null,"inner":null,)"
                                   R"("rows":[[{"weight":2}]],"names":{"101":"星"}})");
    // Only the absent text turns into an empty string; the absent record stays null.
    EXPECT_EQ(writeRecord(Outer{}, AbsentText::Empty),
              R"({"time":0,"flag":false,"note":"","inner":null,"rows":[],"names":{}})");
    EXPECT_EQ(writeRecord(Nothing{}), "{}");
}

TEST(Record, KeepsDefaultsForWhatIsMissingOrNull) {
    // An empty object still creates the inner record, filled with its defaults, while a null list
    // and an unknown key change nothing.
    const auto record =
        readRecord<Outer>(R"({"time":9007199254740993,"inner":{},"rows":null,"names":{"-7":"a"},"extra":[1]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->time, 9007199254740993);
    EXPECT_FALSE(record->note);
    EXPECT_EQ(record->inner->weight, 1);
    EXPECT_EQ(record->names.at(-7), "a");
}

TEST(Record, MatchesKeysExactlyOrBlindToCase) {
    EXPECT_EQ(readRecord<Inner>(R"({"WEIGHT":5})", KeyMatch::IgnoreCase)->weight, 5);
    // Under exact matching WEIGHT is just an unknown key, so the default stays.
    EXPECT_EQ(readRecord<Inner>(R"({"WEIGHT":5})", KeyMatch::Exact)->weight, 1);
}

TEST(Record, ReportsWhatCannotBeRead) {
    // Problems in nested records carry the outer name first, as in "inner: weight:". The two long
    // integers are one above the largest 32-bit and 64-bit values. Whole messages are compared, so
    // a refused value such as "secret" must not appear in them.
    const struct {
        std::string json, problem;
    } cases[] = {
        {"", "not valid JSON"},
        {"null", "the whole text is null"},
        {"[]", "expected an object"},
        {"{\"note\":\"\xff\"}", "not valid JSON"},
        {std::string(100000, '['), "nested too deep"},
        {R"({"flag":1})", "flag: expected true or false"},
        {R"({"inner":{"weight":"secret"}})", "inner: weight: expected an integer"},
        {R"({"inner":{"weight":1.5}})", "inner: weight: expected an integer"},
        {R"({"inner":{"weight":2147483648}})", "inner: weight: number out of range"},
        {R"({"time":9223372036854775808})", "time: number out of range"},
        {R"({"time":1e300})", "time: number out of range"},
        {R"({"names":{"1x":""}})", "names: expected an integer key"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(readRecord<Outer>(c.json, KeyMatch::Exact, &problem)) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

// Reading refuses such a byte, but writing replaces it so that the output stays valid.
TEST(Record, WritesBrokenUtf8AsReplacementCharacters) {
    EXPECT_EQ(writeRecord(std::vector<std::string>{"a\xff"}), "[\"a\uFFFD\"]");
}

}  // namespace
}  // namespace orb
