#include "Framing.h"

#include <algorithm>
#include <charconv>

namespace stubwright::lsp {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr std::string_view kLengthName = "Content-Length:";

struct Header {
    std::optional<std::size_t> contentLength;
    bool tooLong = false;  // a sound Content-Length past the limit
    std::string error;
    std::size_t resume = 1;  // after an error, where to look for the next Content-Length
};

Header ReadHeader(std::string_view header) {
    Header read;
    const std::string_view whole = header;
    while (!header.empty()) {
        const std::size_t lineStart = static_cast<std::size_t>(header.data() - whole.data());
        const std::size_t end = std::min(header.find(kLineEnd), header.size());
        const std::string_view line = header.substr(0, end);
        header.remove_prefix(std::min(end + kLineEnd.size(), header.size()));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            read.error = "a header line without a colon";
            return read;
        }
        const std::string_view name = Trimmed(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameWord(name, "Content-Length")) {
            std::size_t length = 0;
            const auto [at, fault] =
                std::from_chars(value.data(), value.data() + value.size(), length);
            if (fault != std::errc() || at != value.data() + value.size() || value.empty()) {
                read.error = "a Content-Length that is no number";
                read.resume = lineStart + 1;  // past this line's name, not to read it again
                return read;
            }
            read.contentLength = length;
        }
    }
    if (!read.contentLength) {
        read.error = "a header without Content-Length";
    } else if (*read.contentLength > kMaxContentBytes) {
        read.error = "a Content-Length past the limit";
        read.tooLong = true;
    }
    return read;
}

// Where a line of the header ends in LF alone, or npos.
std::size_t BareLineFeed(std::string_view header) {
    for (std::size_t at = header.find('\n'); at != std::string_view::npos;
         at = header.find('\n', at + 1)) {
        if (at == 0 || header[at - 1] != '\r') {
            return at;
        }
    }
    return std::string_view::npos;
}

std::size_t FindContentLength(std::string_view text, std::size_t from) {
    for (std::size_t at = from; at + kLengthName.size() <= text.size(); ++at) {
        if (SameWord(text.substr(at, kLengthName.size()), kLengthName)) {
            return at;
        }
    }
    return std::string_view::npos;
}

}  // namespace

void FrameReader::Feed(std::string_view bytes) {
    // What has been read is dropped once it makes up most of the buffer.
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(bytes);
}

bool FrameReader::Resynchronise() {
    const std::string_view unread = std::string_view(buffer_).substr(start_);
    const std::size_t found = FindContentLength(unread, *seek_);
    if (found != std::string_view::npos) {
        start_ += found;
        seek_.reset();
        return true;
    }
    // Only the tail that may begin the name cut off by the end of the piece is kept.
    const std::size_t keep = kLengthName.size() - 1;
    const std::size_t drop =
        std::min(unread.size(), std::max(*seek_, unread.size() > keep ? unread.size() - keep : 0));
    start_ += drop;
    seek_ = 0;
    return false;
}

std::optional<Frame> FrameReader::Next() {
    if (skip_ > 0) {
        const std::size_t skipped = std::min(skip_, buffer_.size() - start_);
        start_ += skipped;
        skip_ -= skipped;
        if (skip_ > 0) {
            return std::nullopt;
        }
    }
    if (seek_ && !Resynchronise()) {
        return std::nullopt;
    }
    const std::string_view unread = std::string_view(buffer_).substr(start_);
    const std::size_t headerEnd = unread.find(kHeaderEnd);
    // A header in LF line ends would never end for this reader, and take the next message's.
    if (BareLineFeed(unread.substr(0, std::min(headerEnd, kMaxHeaderBytes + 1))) !=
        std::string_view::npos) {
        seek_ = 1;
        return Frame{{}, "a line ended by LF alone"};
    }
    if (headerEnd == std::string_view::npos) {
        if (unread.size() > kMaxHeaderBytes) {
            seek_ = 1;
            return Frame{{}, "a header past the limit"};
        }
        return std::nullopt;
    }
    const Header header = ReadHeader(unread.substr(0, headerEnd));
    const std::size_t contentStart = headerEnd + kHeaderEnd.size();
    if (header.tooLong) {
        start_ += contentStart;
        skip_ = *header.contentLength;
        return Frame{{}, header.error};
    }
    if (!header.error.empty()) {
        seek_ = header.resume;
        return Frame{{}, header.error};
    }
    if (unread.size() - contentStart < *header.contentLength) {
        return std::nullopt;
    }
    Frame frame{std::string(unread.substr(contentStart, *header.contentLength)), {}};
    start_ += contentStart + *header.contentLength;
    return frame;
}

std::string Framed(std::string_view content) {
    std::string framed = "Content-Length: " + std::to_string(content.size());
    framed += kHeaderEnd;
    framed += content;
    return framed;
}

}  // namespace stubwright::lsp
