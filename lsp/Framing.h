// The framing of the Language Server Protocol's base protocol: a header of "Name: value" lines,
// each ending in CR LF, then an empty line, then Content-Length bytes of content.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stubwright::lsp {

// Header and content sizes past which a message is refused rather than buffered.
inline constexpr std::size_t kMaxHeaderBytes = 8 * 1024;
inline constexpr std::size_t kMaxContentBytes = 64 * 1024 * 1024;

struct Frame {
    std::string content;  // the message, when its header was sound
    std::string error;    // what was wrong with the header, when it was not
};

// Cuts a byte stream, fed in pieces of any size, into messages.
class FrameReader {
public:
    void Feed(std::string_view bytes);
    // The next whole message, or the error of a header that cannot be read; nothing until all
    // of it has been fed. After an error the reader finds its feet again: past a content too
    // long to take, it passes over that many bytes; past any other faulty header, it goes on at
    // the next "Content-Length:".
    std::optional<Frame> Next();

private:
    // Drops the unread bytes up to the next "Content-Length:" at or past seek_; false while none
    // has come yet.
    bool Resynchronise();

    std::string buffer_;
    std::size_t start_ = 0;  // where the unread bytes begin
    std::size_t skip_ = 0;   // bytes still to pass over, unbuffered
    // Where in the unread bytes to look for the next "Content-Length:", after a faulty header.
    std::optional<std::size_t> seek_;
};

// CONTENT with its header, ready to write.
std::string Framed(std::string_view content);

}  // namespace stubwright::lsp
