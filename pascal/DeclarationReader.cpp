#include "DeclarationReader.h"

#include "HeadingReader.h"

namespace stubwright::pascal {

DeclarationReading ReadFirstDeclaration(std::string_view text) {
    DeclarationReading reading;
    try {
        // Every branch: a directive chosen by a condition keeps its condition.
        TokenStream tokens(text, "", nullptr, {}, BranchReading::All);
        TokenCursor cursor(tokens);
        reading.method = HeadingReader(cursor).ReadLone();
    } catch (const ReadError& error) {
        reading.error = std::to_string(error.Where().line) + ":" +
                        std::to_string(error.Where().column) + ": " + error.what();
    }
    return reading;
}

}  // namespace stubwright::pascal
