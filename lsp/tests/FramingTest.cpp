// Messages cut from a byte stream by their headers, fed whole or in pieces, and the headers
// that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framing.h"

namespace stubwright::lsp {
namespace {

// Every frame the stream gives, fed CHUNK bytes at a time; errors are shown as "!error".
std::vector<std::string> FramesOf(std::string_view stream, std::size_t chunk) {
    FrameReader reader;
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < stream.size(); at += chunk) {
        reader.Feed(stream.substr(at, chunk));
        while (const std::optional<Frame> frame = reader.Next()) {
            frames.push_back(frame->error.empty() ? frame->content : "!" + frame->error);
        }
    }
    return frames;
}

struct Stream {
    const char* label;
    std::string bytes;
    std::vector<std::string> frames;
};

void PrintTo(const Stream& s, std::ostream* out) {
    *out << s.label;
}

class Frames : public ::testing::TestWithParam<Stream> {};

TEST_P(Frames, AreTheSameInPiecesOfAnySize) {
    const Stream& s = GetParam();
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{2}, std::size_t{7}, s.bytes.size()}) {
        EXPECT_EQ(FramesOf(s.bytes, std::max<std::size_t>(chunk, 1)), s.frames)
            << "in pieces of " << chunk;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, Frames,
    ::testing::Values(
        Stream{"one", Framed("{\"id\":1}"), {"{\"id\":1}"}},
        Stream{"two at once", Framed("{}") + Framed("[1,2]"), {"{}", "[1,2]"}},
        Stream{"content type and any case",
               "content-length: 2\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8"
               "\r\n\r\n{}",
               {"{}"}},
        Stream{"multibyte content counted in bytes", Framed("\"Größe\""), {"\"Größe\""}},
        Stream{"empty content", Framed(""), {""}},
        // Past a header it cannot read, the reader takes up the next message, whatever bytes
        // stand between.
        Stream{"no length, then a sound message",
               "Content-Type: x\r\n\r\n{\"id\":1}" + Framed("{}"),
               {"!a header without Content-Length", "{}"}},
        Stream{"length no number",
               "Content-Length: 12a\r\n\r\n{\"id\":1}" + Framed("{}"),
               {"!a Content-Length that is no number", "{}"}},
        Stream{"length no number after another line",
               "Content-Type: x\r\nContent-Length: 1a\r\n\r\n{}" + Framed("{}"),
               {"!a Content-Length that is no number", "{}"}},
        Stream{"length negative",
               "Content-Length: -1\r\n\r\n" + Framed("{}"),
               {"!a Content-Length that is no number", "{}"}},
        Stream{"line without colon",
               "Content-Length 2\r\n\r\n{}" + Framed("{}"),
               {"!a header line without a colon", "{}"}},
        Stream{"lines ended by LF alone",
               "Content-Length: 7\n\n{\"id\":1}" + Framed("{}"),
               {"!a line ended by LF alone", "{}"}},
        Stream{"length too short",
               "Content-Length: 3\r\n\r\n{\"id\":1}" + Framed("{}"),
               {"{\"i", "!a header without Content-Length", "{}"}},
        Stream{"the name in any case",
               "Content-Type: x\r\n\r\n{}" + std::string("CONTENT-LENGTH: 2\r\n\r\n{}"),
               {"!a header without Content-Length", "{}"}},
        Stream{"a message not yet whole", "Content-Length: 10\r\n\r\n{}", {}}));

TEST(Frames, AHeaderThatNeverEndsIsRefusedOnceItPassesTheLimit) {
    FrameReader reader;
    reader.Feed(std::string(kMaxHeaderBytes + 1, 'x'));
    const std::optional<Frame> frame = reader.Next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->error, "a header past the limit");
    reader.Feed(Framed("{}"));
    EXPECT_EQ(reader.Next()->content, "{}");
}

// A sound length past the limit: refused once, and that many bytes passed over as they come,
// a header among them too.
TEST(Frames, AContentPastTheLimitIsPassedOver) {
    FrameReader reader;
    reader.Feed("Content-Length: " + std::to_string(kMaxContentBytes + 1) + "\r\n\r\n");
    std::optional<Frame> frame = reader.Next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->error, "a Content-Length past the limit");
    std::string content = Framed("{\"inside\":1}");
    content.resize(kMaxContentBytes + 1, ' ');
    for (std::size_t at = 0; at < content.size(); at += 64 * 1024) {
        reader.Feed(std::string_view(content).substr(at, 64 * 1024));
        EXPECT_FALSE(reader.Next());
    }
    reader.Feed(Framed("{}"));
    frame = reader.Next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->content, "{}");
}

}  // namespace
}  // namespace stubwright::lsp
