#include "Words.h"

namespace stubwright::pascal {

bool IsReserved(const Token& token) {
    static constexpr WordSet kReservedWords{kReserved};
    return token.kind == TokenKind::Word && kReservedWords.Contains(token.text);
}

}  // namespace stubwright::pascal
