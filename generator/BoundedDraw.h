// Uniform draws below a bound from a 32-bit engine, the same with every standard library.
#pragma once

#include <cstdint>

namespace stubwright {

// Lemire's multiply-and-reject: std::uniform_int_distribution maps an engine's output differently
// in libstdc++, libc++ and MSVC's library, so one seed would give different parameters on each.
template <class Engine>
std::uint32_t DrawBelow(Engine& engine, std::uint32_t bound) {
    static_assert(Engine::min() == 0 && Engine::max() == 0xFFFFFFFFu,
                  "the draw needs an engine of exactly 32 bits");
    std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(engine())} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // 2^32 mod bound: the outputs that would make the low results more likely.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{static_cast<std::uint32_t>(engine())} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace stubwright
