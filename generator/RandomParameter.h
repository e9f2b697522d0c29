// Random sample parameters for the "+" button: a short capitalised name and a catalogue type.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "BoundedDraw.h"
#include "ParameterTable.h"
#include "TypeCatalogue.h"

namespace stubwright {

// A reserved word of Object Pascal, or Result, compared without case: such a name would not
// compile.
bool IsReservedName(const std::string& name);

// Low 32 bits of the steady clock, read afresh on every call: on Windows it is the performance
// counter, where the high-resolution clock of MinGW is the system time in 15.6 ms steps.
inline std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Draws, in this order: the type position (again while reserved), the capital letter, the count
// of small letters less one, the small letters. A reserved name is drawn again as a whole.
// The engine is a 32-bit one such as std::mt19937, whose output the C++ standard fixes.
template <class Engine>
Parameter DrawParameter(Engine& engine) {
    const auto positions = static_cast<std::uint32_t>(kTypeCatalogue.size());
    const auto letter = [&engine] { return static_cast<char>(DrawBelow(engine, 26)); };

    std::uint32_t type;
    do {
        type = DrawBelow(engine, positions);
    } while (type < static_cast<std::uint32_t>(kFirstTypeName));

    std::string name;
    do {
        name.assign(1, static_cast<char>('A' + letter()));
        const std::uint32_t smallLetters = DrawBelow(engine, 5) + 1;
        for (std::uint32_t i = 0; i < smallLetters; ++i) {
            name += static_cast<char>('a' + letter());
        }
    } while (IsReservedName(name));
    return {name, std::string(kTypeCatalogue[type])};
}

}  // namespace stubwright
