#include "DeclarationReader.h"

#include "Parser.h"

namespace stubwright::pascal {

DeclarationReading ReadFirstDeclaration(std::string_view text) {
    DeclarationReading reading;
    try {
        TokenStream tokens(text, "", nullptr);
        UnitDeclarations unit;
        reading.method = Parser(tokens, unit).ReadLoneHeading();
    } catch (const ReadError& error) {
        reading.error = std::to_string(error.Where().line) + ":" +
                        std::to_string(error.Where().column) + ": " + error.what();
    }
    return reading;
}

}  // namespace stubwright::pascal
