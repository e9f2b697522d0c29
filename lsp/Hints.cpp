#include "Hints.h"

#include <algorithm>

namespace stubwright::lsp {

void MoveHints(std::vector<Hint>& hints, const Replaced& replaced) {
    std::erase_if(hints, [&](const Hint& hint) {
        return replaced.begin < hint.end && replaced.end > hint.begin;
    });
    for (Hint& hint : hints) {
        if (hint.begin >= replaced.end) {
            hint.begin = hint.begin - replaced.end + replaced.begin + replaced.length;
            hint.end = hint.end - replaced.end + replaced.begin + replaced.length;
        }
    }
}

}  // namespace stubwright::lsp
