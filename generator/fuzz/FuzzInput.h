// Reads a fuzzer's bytes front to back as small numbers and texts; past the end it yields zeros.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace stubwright::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Exhausted() const { return position_ >= size_; }

    std::uint8_t Byte() { return Exhausted() ? 0 : data_[position_++]; }

    // lo to hi, both included; the range must span at most 256 values.
    int InRange(int lo, int hi) { return lo + Byte() % (hi - lo + 1); }

    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            word = word << 8 | Byte();
        }
        return word;
    }

    // A length byte, then that many bytes; kept short so that tables, not texts, grow.
    std::string Text() {
        std::string text;
        for (int length = Byte() % 16; length > 0 && !Exhausted(); --length) {
            text += static_cast<char>(Byte());
        }
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace stubwright::fuzz
