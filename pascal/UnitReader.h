// Reads a unit from "unit" to its final "end.": the declarations of both sections and the bodies
// of the implementation. Statements are passed over, only counted to find where a body ends.
#pragma once

#include "Declarations.h"
#include "HeadingReader.h"
#include "TokenCursor.h"
#include "TypeReader.h"

namespace stubwright::pascal {

class UnitReader {
public:
    UnitReader(TokenStream& tokens, UnitDeclarations& unit)
        : c_(tokens), t_(tokens), headings_(c_), types_(c_, headings_, unit), unit_(unit) {}

    // Throws ReadError.
    void ReadUnit();

private:
    void ReadInterface();
    void ReadImplementation();
    bool ReadSharedSection(bool collect);
    void SkipUsesClause();
    void SkipToUnitEnd();
    void ReadRoutine(bool topLevel);
    void SkipCompound();
    void SkipAssembler(const Token& start);
    bool BreaksStatements(const Token& token);

    TokenCursor c_;
    TokenStream& t_;
    HeadingReader headings_;
    TypeReader types_;
    UnitDeclarations& unit_;
};

}  // namespace stubwright::pascal
