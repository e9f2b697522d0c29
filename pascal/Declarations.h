// What the reader finds in a unit: method declarations, the types that own them, and the bodies
// already written.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ReadError.h"
#include "TokenStream.h"

namespace stubwright::pascal {

// Where something stands in the source: a file number (0 is the unit itself, as in Token) and
// byte offsets into that file's text.
struct SourceSpan {
    int file = 0;
    size_t begin = 0;
    size_t end = 0;
};

// From the start of first to the end of last, two tokens of the same file.
inline SourceSpan SpanOf(const Token& first, const Token& last) {
    return {first.file, first.offset, last.offset + last.text.size()};
}

enum class RoutineKind { Procedure, Function, Constructor, Destructor, Operator };

struct ParameterDeclaration {
    std::string modifier;  // const, var, out, constref in lower case, or empty
    std::string name;
    std::string type;  // empty for an untyped parameter
    std::string defaultValue;
};

// One procedure, function, constructor, destructor or operator heading, as written. Types and
// values are kept token by token, with one blank only between two words.
struct MethodDeclaration {
    RoutineKind kind = RoutineKind::Procedure;
    bool classMethod = false;
    bool generic = false;  // written with the generic keyword
    // The owner as the implementation's heading names it (TOuter.TInner; TBox<T> in delphi
    // mode), or empty.
    std::string owner;
    std::string name;                   // an operator's symbol or word for an operator
    std::string typeParameters;         // a generic method's <T,U>, names only
    std::string writtenTypeParameters;  // as written, constraints and all: <T: class; U>
    bool hasParameterList = false;
    std::vector<ParameterDeclaration> parameters;
    std::string resultName;  // an operator's named result
    std::string returnType;
    std::vector<std::string> directives;  // each as written, without its semicolon
    Mode mode = Mode::Unset;              // the mode the declaration was read in
    Conditions conditions;
    int ownerType = -1;      // index in UnitDeclarations::types, or -1
    SourceSpan nameSpan;     // the name after any owner, or the operator
    SourceSpan headingSpan;  // from its first word to the semicolon before its directives
};

enum class MemberKind { Constant, Field, Property, Method };

// A member of a type as an outline shows it.
struct MemberDeclaration {
    MemberKind kind = MemberKind::Field;
    SourceSpan name;
    SourceSpan heading;  // a method's, as MethodDeclaration::headingSpan
    int method = -1;     // in UnitDeclarations::methods, for a method that needs a body
};

// A class, object, record, or helper that can own methods.
struct TypeDeclaration {
    std::string heading;  // as a method's heading names it: TOuter.TInner, or TBox<T> in delphi
    std::string key;      // lower-case name path without type parameters: touter.tinner
    std::vector<std::string> ancestorNames;  // lower-case: the parent class, a helper's type
    std::vector<std::string> memberNames;    // lower case: fields, methods, properties, consts
    std::vector<MemberDeclaration> members;  // in the order written; nested types by outer
    int outer = -1;
    SourceSpan span;  // from its name to the end of its declaration
};

// A method or routine body written in the implementation section.
struct MethodBody {
    MethodDeclaration heading;  // as the body writes it, its spans in the body
    std::string key;            // owner.name(parameters), as MethodKey writes it
    std::string shapeKey;
    Conditions conditions;  // those its heading stands in
    bool inUnit = false;    // in the unit itself, not in an include file
    SourceSpan span;        // from its heading's first word to its final semicolon
    size_t endOffset = 0;   // just after the semicolon that ends it
};

struct UnitDeclarations {
    std::vector<TypeDeclaration> types;
    // Deques: thousands are read, and each stays in place while more come.
    std::deque<MethodDeclaration> methods;  // those that need a body written elsewhere
    std::deque<MethodBody> bodies;
    // Where bodies without a place of their own go: the start of the line of initialization,
    // finalization, the unit's begin, or its final end.
    Token closing;
};

}  // namespace stubwright::pascal
