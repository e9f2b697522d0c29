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

struct Header {
    std::optional<std::size_t> contentLength;
    std::string error;
};

Header ReadHeader(std::string_view header) {
    Header read;
    while (!header.empty()) {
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
                return read;
            }
            if (length > kMaxContentBytes) {
                read.error = "a Content-Length past the limit";
                return read;
            }
            read.contentLength = length;
        }
    }
    if (!read.contentLength) {
        read.error = "a header without Content-Length";
    }
    return read;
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

std::optional<Frame> FrameReader::Next() {
    const std::string_view unread = std::string_view(buffer_).substr(start_);
    const std::size_t headerEnd = unread.find(kHeaderEnd);
    if (headerEnd == std::string_view::npos) {
        if (unread.size() > kMaxHeaderBytes) {
            start_ = buffer_.size();
            return Frame{{}, "a header past the limit"};
        }
        return std::nullopt;
    }
    const Header header = ReadHeader(unread.substr(0, headerEnd));
    const std::size_t contentStart = headerEnd + kHeaderEnd.size();
    if (!header.error.empty()) {
        start_ += contentStart;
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
