// Random sample parameters for the "+" button: a short capitalised name and a catalogue type.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "ParameterTable.h"
#include "TypeCatalogue.h"

namespace stubwright {

// A reserved word of Object Pascal, or Result, compared without case: such a name would not compile.
bool IsReservedName(const std::string& name);

// Low 32 bits of the high-resolution clock, read afresh on every call.
inline std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Draws, in this order: the type position (again while reserved), the capital letter, the count
// of small letters less one, the small letters. A reserved name is drawn again as a whole.
template <class Engine>
Parameter DrawParameter(Engine& engine) {
    std::uniform_int_distribution<int> position(0, static_cast<int>(kTypeCatalogue.size()) - 1);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> extra(0, 4);

    int type;
    do {
        type = position(engine);
    } while (type < kFirstTypeName);

    std::string name;
    do {
        name.assign(1, static_cast<char>('A' + letter(engine)));
        const int smallLetters = extra(engine) + 1;
        for (int i = 0; i < smallLetters; ++i) {
            name += static_cast<char>('a' + letter(engine));
        }
    } while (IsReservedName(name));
    return {name, std::string(kTypeCatalogue[static_cast<size_t>(type)])};
}

}  // namespace stubwright
