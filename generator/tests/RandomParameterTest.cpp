// Random parameters: well formed, uniform enough to reach every type, capital and length, and
// never a reserved word.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "RandomParameter.h"
#include "TypeCatalogue.h"

namespace stubwright {
namespace {

TEST(RandomParameter, ReachesEveryTypeCapitalAndLengthAndNeverAReservedPosition) {
    std::mt19937 engine(12345);
    const std::regex shape("[A-Z][a-z]{1,5}");
    std::set<std::string> types;
    std::set<char> capitals;
    std::set<size_t> lengths;
    for (int i = 0; i < 20000; ++i) {
        const Parameter p = DrawParameter(engine);
        ASSERT_TRUE(std::regex_match(p.name, shape)) << p.name;
        ASSERT_FALSE(IsReservedName(p.name)) << p.name;
        types.insert(p.type);
        capitals.insert(p.name[0]);
        lengths.insert(p.name.size());
    }
    EXPECT_EQ(types.size(), 56u);
    for (int reserved = 0; reserved < kFirstTypeName; ++reserved) {
        EXPECT_EQ(types.count(std::string(kTypeCatalogue[static_cast<size_t>(reserved)])), 0u);
    }
    EXPECT_EQ(capitals.size(), 26u);
    EXPECT_EQ(lengths, (std::set<size_t>{2, 3, 4, 5, 6}));
}

TEST(RandomParameter, ReservedWordsAndResultAreKnownWithoutCase) {
    for (const char* word : {"Do", "IF", "of", "Begin", "Result", "RESULT", "Xor", "Downto"}) {
        EXPECT_TRUE(IsReservedName(word)) << word;
    }
    for (const char* word : {"Qa", "Hbtr", "Results", "Ends", "Integer", ""}) {
        EXPECT_FALSE(IsReservedName(word)) << word;
    }
}

// An engine that replays a fixed list of raw outputs, to show the order and the redraws.
struct ScriptedEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }
    std::vector<result_type> outputs;
    size_t next = 0;
    result_type operator()() { return outputs.at(next++); }
};

// The raw output that lands at this fraction of the range.
std::uint32_t At(double fraction) {
    return static_cast<std::uint32_t>(fraction * 4294967295.0);
}

TEST(RandomParameter, DrawsPositionCapitalCountAndLettersInOrderRedrawingReservedOnes) {
    // Position 0 is redrawn; then 'D', one small letter, 'o' gives "Do", a reserved word, drawn
    // again as a whole: 'Q', one small letter, 'a'.
    const std::uint32_t pos0 = At(0.5 / 59), pos17 = At(17.5 / 59), capD = At(3.5 / 26),
                        capQ = At(16.5 / 26), k0 = At(0.1 / 5), o = At(14.5 / 26), a = At(0.5 / 26);
    ScriptedEngine engine{{pos0, pos17, capD, k0, o, capQ, k0, a}};
    const Parameter p = DrawParameter(engine);
    EXPECT_EQ(p.type, "Integer");
    EXPECT_EQ(p.name, "Qa");
    EXPECT_EQ(engine.next, engine.outputs.size());
}

struct BoundedCase {
    const char* label;
    std::uint32_t bound;
    std::vector<std::uint32_t> outputs;
    std::uint32_t expected;
};

void PrintTo(const BoundedCase& c, std::ostream* out) {
    *out << c.label;
}

class DrawBelowTest : public ::testing::TestWithParam<BoundedCase> {};

// 2^32 mod 59 is 51: an output whose product with 59 leaves a low word below 51 is drawn again.
TEST_P(DrawBelowTest, ScalesTheOutputAndRedrawsOnlyTheBiasedOnes) {
    ScriptedEngine engine{GetParam().outputs};
    EXPECT_EQ(DrawBelow(engine, GetParam().bound), GetParam().expected);
    EXPECT_EQ(engine.next, engine.outputs.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawBelowTest,
    ::testing::Values(BoundedCase{"Top", 59, {0xFFFFFFFFu}, 58},
                      BoundedCase{"Middle", 26, {0x80000001u}, 13},
                      BoundedCase{"LowWordEqualToTheBound", 59, {1}, 0},
                      BoundedCase{"ZeroIsRedrawn", 59, {0, 0xFFFFFFFFu}, 58},
                      BoundedCase{"LowWordJustBelowTheThreshold", 59, {0x5B1E5F76u, 1}, 0},
                      BoundedCase{"LowWordAtTheThreshold", 59, {0xFBA93869u}, 58},
                      BoundedCase{"FiveRedrawsZero", 5, {0, 0x80000000u}, 2},
                      BoundedCase{"OneNeverRedraws", 1, {0}, 0}),
    [](const auto& row) { return std::string(row.param.label); });

// std::mt19937's output is fixed by the C++ standard and the draw is our own, so a seed gives
// the same parameters with libstdc++, libc++ and MSVC's library; every build runs this.
TEST(RandomParameter, OneSeedGivesTheSameParametersWithEveryStandardLibrary) {
    std::mt19937 engine(2011);
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) {
        const Parameter p = DrawParameter(engine);
        drawn.push_back(p.name + ":" + p.type);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Cvjn:TThreadFunc", "Nvtro:TObject",
                                               "Jimhgy:Integer", "Ze:TFormatSettings"}));
}

}  // namespace
}  // namespace stubwright
