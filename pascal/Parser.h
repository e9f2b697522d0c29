// Reads the declarations of a unit from its tokens: the types that own methods, their methods,
// the headings in the interface, and the bodies in the implementation. Statements are passed
// over, only counted to find where a body ends.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "Declarations.h"
#include "TokenStream.h"

namespace stubwright::pascal {

class Parser {
public:
    Parser(TokenStream& tokens, UnitDeclarations& unit) : t_(tokens), unit_(unit) {}

    // From "unit" to the place of the final bodies. Throws ReadError.
    void ReadUnit();
    // One heading at the current token, after any visibility words, with its directives; the
    // final semicolon may be missing at the end of the text.
    MethodDeclaration ReadLoneHeading();

private:
    enum class Place { Member, Interface, Implementation };
    struct Heading {
        MethodDeclaration method;
        bool resolution = false;  // function IFoo.Bar = Baz;
    };

    bool AtHeading(size_t ahead = 0);

    // Tokens
    bool AtWord(std::string_view word, size_t ahead = 0) { return IsWord(t_.Peek(ahead), word); }
    bool AtSymbol(std::string_view symbol, size_t ahead = 0) {
        return IsSymbol(t_.Peek(ahead), symbol);
    }
    Token ExpectWord(std::string_view word);
    Token ExpectSymbol(std::string_view symbol);
    Token ExpectName(const char* what);
    std::string ReadTypeName(const char* what);
    [[noreturn]] void Unexpected(const Token& token, const std::string& expected);
    // Up to a stop symbol at depth 0, written as in the source with blanks collapsed to one.
    std::string ReadText(std::initializer_list<std::string_view> stops, const char* what);
    void SkipToSemicolon(bool endCloses = false);
    void SkipUsesClause();
    void SkipHints();
    void SkipTrailingDirectives(std::span<const std::string_view> words);
    bool AtDirectiveWord(std::span<const std::string_view> words, size_t ahead = 0);

    // Sections
    void ReadInterface();
    void ReadImplementation();
    bool ReadSharedSection(bool collect);
    void ReadTypeSection(int outer, bool collect);
    void SkipToUnitEnd();
    void ReadConstSection(int owner);
    void ReadVarSection(int owner, bool member);
    bool AtTypeDeclaration();
    void ReadTypeDeclaration(int outer, bool collect);
    void ReadStructure(const std::string& name, const std::string& typeParameters, bool generic,
                       int outer, bool collect, bool isRecord, bool isHelper);
    void ReadMembers(int type, bool isRecord, bool collect);
    void ReadVariantPart(int type);
    void SkipInterfaceType();

    // Routines
    Heading ReadHeading(Place place, bool lenient = false);
    std::string ReadTypeParameters();
    void ReadParameters(MethodDeclaration& method);
    void ReadDirectives(MethodDeclaration& method, Place place, bool lenient);
    void ReadRoutine(bool topLevel);
    void SkipCompound();
    void AddMember(int type, std::string_view name);

    class Nesting {
    public:
        explicit Nesting(Parser& parser);
        ~Nesting() { --parser_.nesting_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Parser& parser_;
    };

    TokenStream& t_;
    UnitDeclarations& unit_;
    int nesting_ = 0;
    Token lastSemicolon_;  // the last one expected and found
};

bool HasDirective(const MethodDeclaration& method, std::string_view word);

}  // namespace stubwright::pascal
