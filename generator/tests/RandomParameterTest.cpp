// Random parameters: well formed, uniform enough to reach every type, capital and length, and
// never a reserved word.
#include <gtest/gtest.h>

#include <regex>
#include <set>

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

// An engine that replays a fixed list of raw draws, to show the order and the redraws.
struct ScriptedEngine {
    using result_type = std::uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }
    std::vector<double> fractions;  // each draw as a fraction of the range
    size_t next = 0;
    result_type operator()() {
        return static_cast<result_type>(fractions.at(next++) * 4294967295.0);
    }
};

TEST(RandomParameter, DrawsPositionCapitalCountAndLettersInOrderRedrawingReservedOnes) {
    // Position 0 is redrawn; then 'D', one small letter, 'o' gives "Do", a reserved word, drawn
    // again as a whole: 'Q', one small letter, 'a'.
    const double pos0 = 0.0, pos17 = 17.5 / 59, capD = 3.5 / 26, capQ = 16.5 / 26;
    const double k0 = 0.1 / 5, o = 14.5 / 26, a = 0.5 / 26;
    ScriptedEngine engine{{pos0, pos17, capD, k0, o, capQ, k0, a}};
    const Parameter p = DrawParameter(engine);
    EXPECT_EQ(p.type, "Integer");
    EXPECT_EQ(p.name, "Qa");
    EXPECT_EQ(engine.next, engine.fractions.size());
}

}  // namespace
}  // namespace stubwright
