// Reads the heading of a procedure, function, constructor, destructor or operator: kind words,
// owner and name with their type parameters, parameters, result and directives.
#pragma once

#include <string>
#include <string_view>

#include "Declarations.h"
#include "TokenCursor.h"

namespace stubwright::pascal {

// In a class "public" starts a section; outside it is a directive.
enum class HeadingPlace { Member, Interface, Implementation };

struct Heading {
    MethodDeclaration method;
    bool resolution = false;  // function IFoo.Bar = Baz;
};

class HeadingReader {
public:
    explicit HeadingReader(TokenCursor& cursor) : c_(cursor), t_(cursor.Tokens()) {}

    bool AtHeading(size_t ahead = 0);
    // The heading of a method's body, Owner.Name or Owner<T>.Name: never a nested routine.
    bool AtMethodHeading();
    Heading Read(HeadingPlace place, bool lenient = false);
    // One heading after any visibility words; the final semicolon may be missing at the end of
    // the text.
    MethodDeclaration ReadLone();
    // <T, U: class> of a type or method, as <T,U>: names only; written takes it as written.
    std::string ReadTypeParameters(std::string* written = nullptr);

private:
    void ReadParameters(MethodDeclaration& method);
    bool AtDirective(HeadingPlace place);
    // afterSemicolon: the heading ended in its semicolon, not straight in a directive.
    void ReadDirectives(MethodDeclaration& method, HeadingPlace place, bool lenient,
                        bool afterSemicolon);

    TokenCursor& c_;
    TokenStream& t_;
};

bool HasDirective(const MethodDeclaration& method, std::string_view word);
// A directive as a heading writes it: with its semicolon, inside its conditions when it has them.
std::string DirectiveWithSemicolon(const std::string& directive);

}  // namespace stubwright::pascal
