// Reads type, constant and variable sections: the classes, objects, records and helpers that own
// methods, with their members; every other type is passed over.
#pragma once

#include <string>
#include <string_view>

#include "Declarations.h"
#include "HeadingReader.h"
#include "TokenCursor.h"

namespace stubwright::pascal {

class TypeReader {
public:
    TypeReader(TokenCursor& cursor, HeadingReader& headings, UnitDeclarations& unit)
        : c_(cursor), t_(cursor.Tokens()), headings_(headings), unit_(unit) {}

    // Types nested in outer (-1 for none); with collect off (types inside a routine) nothing is
    // recorded.
    void ReadTypeSection(int outer, bool collect);
    // Member names go to owner, when it is a type.
    void ReadConstSection(int owner);
    void ReadVarSection(int owner, bool member);

private:
    bool AtTypeDeclaration();
    void ReadTypeDeclaration(int outer, bool collect);
    void ReadStructure(const Token& name, const std::string& typeParameters, bool generic,
                       int outer, bool collect, bool isRecord, bool isHelper);
    void ReadMembers(int type, bool isRecord, bool collect);
    void ReadVariantPart(int type);
    void SkipInterfaceType();
    void AddMember(int type, const Token& name, MemberKind kind);

    TokenCursor& c_;
    TokenStream& t_;
    HeadingReader& headings_;
    UnitDeclarations& unit_;
};

}  // namespace stubwright::pascal
