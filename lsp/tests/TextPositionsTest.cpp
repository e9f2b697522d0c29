// Positions counted as the protocol counts them, and changes made at them.
#include <gtest/gtest.h>

#include "TextPositions.h"
#include "Uri.h"

namespace stubwright::lsp {
namespace {

// Utf16 counts a character in UTF-16 code units, the protocol's default; Utf8 counts bytes.
// Offsets into the text are bytes under both.
constexpr auto kUtf16 = PositionEncoding::Utf16;
constexpr auto kUtf8 = PositionEncoding::Utf8;

TEST(LineIndex, CountsUtf16UnitsOrBytesOnEveryKindOfLine) {
    // "ö" is two bytes and one unit, "😀" four bytes and two units.
    const std::string text = "a\r\nxö😀y\rz\n";
    const LineIndex lines(text);
    // One byte offset and the position it has in each encoding; both directions are checked from
    // the same row.
    struct Case {
        std::size_t offset;
        Position utf16;
        Position utf8;
    };
    // The offsets all start a character, a line or a line end, so each one survives the round
    // trip. Offset 2, between CR and LF, is left out: columns stop before the CR, so no position
    // leads back to it. Offset 10 is the y: x, ö and 😀 before it make 1+1+2 = 4 units but 1+2+4 =
    // 7 bytes. Offset 14 is the text's size, the empty line after the last LF.
    for (const Case& c :
         {Case{0, {0, 0}, {0, 0}}, Case{1, {0, 1}, {0, 1}}, Case{3, {1, 0}, {1, 0}},
          Case{4, {1, 1}, {1, 1}}, Case{6, {1, 2}, {1, 3}}, Case{10, {1, 4}, {1, 7}},
          Case{11, {1, 5}, {1, 8}}, Case{12, {2, 0}, {2, 0}}, Case{14, {3, 0}, {3, 0}}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(lines.PositionOf(c.offset, kUtf16).line, c.utf16.line);
        EXPECT_EQ(lines.PositionOf(c.offset, kUtf16).character, c.utf16.character);
        EXPECT_EQ(lines.PositionOf(c.offset, kUtf8).character, c.utf8.character);
        EXPECT_EQ(lines.OffsetOf(c.utf16, kUtf16), c.offset);
        EXPECT_EQ(lines.OffsetOf(c.utf8, kUtf8), c.offset);
    }
}

TEST(LineIndex, TakesPositionsOutsideTheTextToItsNearestPlace) {
    const std::string text = "ab\r\n😀\n";
    const LineIndex lines(text);
    EXPECT_EQ(lines.OffsetOf({0, 99}, kUtf16), 2u);  // the line's end, before CR LF
    EXPECT_EQ(lines.OffsetOf({1, 1}, kUtf16), 4u);   // inside 😀: its start
    // Two bytes into the four of 😀, so this too falls back to its start.
    EXPECT_EQ(lines.OffsetOf({1, 2}, kUtf8), 4u);
    EXPECT_EQ(lines.OffsetOf({9, 0}, kUtf16), text.size());
    EXPECT_EQ(lines.OffsetOf({-1, -1}, kUtf16), 0u);
}

TEST(ApplyChange, ReplacesARangeOrTheWhole) {
    // Each change works on the text the one before it left, so the order of the steps matters.
    std::string text = "unit ö;\nend.\n";
    ApplyChange(text, Range{{0, 5}, {0, 6}}, "Größe", kUtf16);
    EXPECT_EQ(text, "unit Größe;\nend.\n");
    ApplyChange(text, Range{{1, 0}, {1, 0}}, "x\n", kUtf8);
    EXPECT_EQ(text, "unit Größe;\nx\nend.\n");
    // The end counts as the start, so nothing is removed and "!" goes in at unit 10, just before
    // the semicolon.
    ApplyChange(text, Range{{0, 10}, {0, 2}}, "!", kUtf16);  // an end before its start
    EXPECT_EQ(text, "unit Größe!;\nx\nend.\n");
    ApplyChange(text, std::nullopt, "new", kUtf16);
    EXPECT_EQ(text, "new");
}

// ApplyChange counts lines only as far as its range; it must find the places LineIndex finds,
// on every kind of line end, inside characters and past the ends of lines and text.
TEST(ApplyChange, CutsWhereTheLineIndexPlacesTheRange) {
    for (const std::string original : {"a\r\nxö😀y\rz\n\n", "ab\r\r\n\r", "😀"}) {
        const LineIndex lines(original);
        std::vector<Position> positions;
        for (int line = 0; line < 6; ++line) {
            for (int character = 0; character < 7; ++character) {
                positions.push_back({line, character});
            }
        }
        for (const PositionEncoding encoding : {kUtf16, kUtf8}) {
            for (const Position start : positions) {
                // The ends give an empty range, the rest of the line, fixed places that may lie
                // before the start, and the end of the text.
                for (const Position end : {start, Position{start.line, 99}, Position{3, 1},
                                           Position{0, 1}, Position{9, 0}}) {
                    std::string text = original;
                    const Replaced replaced = ApplyChange(text, Range{start, end}, "#", encoding);
                    const std::size_t from = lines.OffsetOf(start, encoding);
                    // An end before the start is raised to it, leaving an empty range. Both
                    // offsets refer to the text before the change.
                    const std::size_t to = std::max(from, lines.OffsetOf(end, encoding));
                    ASSERT_EQ(replaced.begin, from) << original << start.line << start.character;
                    ASSERT_EQ(replaced.end, to) << original << end.line << end.character;
                    ASSERT_EQ(text, original.substr(0, from) + "#" + original.substr(to));
                }
            }
        }
    }
}

TEST(PathOfUri, ReadsFileUrisOnly) {
    struct Case {
        const char* uri;
        std::optional<std::string> path;
    };
    for (const Case& c : {
             // Escapes are decoded, the scheme matches in either case, and query and fragment are
             // dropped. Another scheme, a host other than localhost, a cut-off escape or an
             // encoded NUL gives no path.
             Case{"file:///home/a/unit.pas", "/home/a/unit.pas"},
             Case{"file://localhost/home/a%20b/Gr%C3%B6%C3%9Fe.pas", "/home/a b/Größe.pas"},
             Case{"FILE:///x.pas?query#part", "/x.pas"},
             Case{"untitled:Untitled-1", std::nullopt},
             Case{"file://server/share/x.pas", std::nullopt},
             Case{"file:///bad%2", std::nullopt},
             Case{"file:///nul%00.pas", std::nullopt},
#ifdef _WIN32
             Case{"file:///c%3A/Units/x.pas", "c:/Units/x.pas"},
#endif
         }) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(PathOfUri(c.uri), c.path);
    }
}

}  // namespace
}  // namespace stubwright::lsp
