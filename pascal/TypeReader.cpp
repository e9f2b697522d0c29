/*
 * Walks declaration sections token by token and records the types that own methods, with their
 * members, in the unit's lists. A type gets its entry before its body is read, so nested types can
 * build on its heading and key, and methods can point back to it. Entries are reached by index
 * each time, because reading a body can add types and move the list's storage. An index of -1
 * means nothing is recorded, yet the same tokens are taken, so types inside a routine are passed
 * by the same code.
 */
#include "TypeReader.h"

#include "Keys.h"
#include "Words.h"

namespace stubwright::pascal {

// Adds to both lists, but names of nested types go into memberNames alone, so a position in one
// list is no position in the other.
void TypeReader::AddMember(int type, const Token& name, MemberKind kind) {
    if (type >= 0) {
        TypeDeclaration& declaration = unit_.types[static_cast<size_t>(type)];
        declaration.memberNames.push_back(TextKey(name.text));
        declaration.members.push_back({kind, SpanOf(name, name), {}, -1});
    }
}

// Goes on while a name is followed by = or :, as in A = 1; or B: Integer = 2;. Anything else is
// left untaken for the caller, which is how a section ends without an end mark.
void TypeReader::ReadConstSection(int owner) {
    for (;;) {
        c_.SkipAttributes();
        if (t_.Peek().kind != TokenKind::Word || !(c_.AtSymbol("=", 1) || c_.AtSymbol(":", 1))) {
            return;
        }
        AddMember(owner, t_.Next(), MemberKind::Constant);
        c_.SkipToSemicolon(owner >= 0);
        c_.SkipTrailingDirectives(kHints);
    }
}

// In A, B: Integer; each name becomes a field of its own before the shared type is skipped. A word
// followed by neither a colon nor a comma ends the section and stays untaken.
void TypeReader::ReadVarSection(int owner, bool member) {
    for (;;) {
        c_.SkipAttributes();
        if (t_.Peek().kind != TokenKind::Word || !(c_.AtSymbol(":", 1) || c_.AtSymbol(",", 1))) {
            return;
        }
        for (;;) {
            AddMember(owner, c_.ExpectName("a name"), MemberKind::Field);
            if (!c_.AtSymbol(",")) {
                break;
            }
            t_.Next();
        }
        c_.ExpectSymbol(":");
        c_.SkipToSemicolon(member);
        // In a class, "public" after a field starts a section.
        const WordSet& directives = member ? kProceduralTypeDirectives : kVarDirectives;
        // P: procedure; cdecl = nil; gives the variable its value after its convention.
        while (c_.AtDirectiveWord(directives) ||
               (!member && OneOf(t_.Peek(), directives) && c_.AtSymbol("=", 1))) {
            // In P: procedure; cdecl = nil; the skip above ends after procedure, and this one
            // takes the convention together with the value.
            c_.SkipToSemicolon();
        }
    }
}

// Only looks ahead and takes nothing. The word generic counts when a name and < follow, as in
// generic TList<T> = class; otherwise a name needs = or < right behind it.
bool TypeReader::AtTypeDeclaration() {
    const Token& token = t_.Peek();
    if (token.kind != TokenKind::Word) {
        return false;
    }
    if (IsWord(token, "generic")) {
        return t_.Peek(1).kind == TokenKind::Word && c_.AtSymbol("<", 2);
    }
    return c_.AtSymbol("=", 1) || c_.AtSymbol("<", 1);
}

void TypeReader::ReadTypeSection(int outer, bool collect) {
    for (;;) {
        c_.SkipAttributes();
        if (!AtTypeDeclaration()) {
            return;
        }
        ReadTypeDeclaration(outer, collect);
    }
}

void TypeReader::ReadTypeDeclaration(int outer, bool collect) {
    const bool generic = c_.AtWord("generic");
    if (generic) {
        t_.Next();
    }
    const Token name = c_.ExpectName("a type name");
    const std::string typeParameters =
        c_.AtSymbol("<") ? headings_.ReadTypeParameters() : std::string();
    c_.ExpectSymbol("=");
    // Any nested type, a plain alias too, leaves its name with the outer type, even when it gets
    // no entry of its own below. A forward class and its full declaration both add the name.
    if (outer >= 0) {
        unit_.types[static_cast<size_t>(outer)].memberNames.push_back(TextKey(name.text));
    }
    // The word type after = opens either a type helper or a distinct type such as TId = type
    // Integer; only the helper has members to read.
    if (c_.AtWord("type")) {
        t_.Next();
        if (c_.AtWord("helper")) {
            ReadStructure(name, typeParameters, generic, outer, collect, false, true);
        } else {
            c_.SkipToSemicolon();
            c_.SkipTrailingDirectives(kHints);
        }
        return;
    }
    while (c_.AtWord("packed") || c_.AtWord("bitpacked")) {
        t_.Next();
    }
    if (c_.AtWord("class")) {
        // TNode = class; only announces the class. It makes no entry, so the full declaration
        // later gives the only one.
        if (c_.AtSymbol(";", 1)) {
            t_.Next();
            t_.Next();
            return;
        }
        // class of TNode is a class reference type and has no body, so it must be told apart
        // before class is taken as the start of a structure.
        if (c_.AtWord("of", 1)) {
            c_.SkipToSemicolon();
            return;
        }
        t_.Next();
        // class is already taken, so the helper test looks at the word behind it.
        ReadStructure(name, typeParameters, generic, outer, collect, false, c_.AtWord("helper"));
    } else if (c_.AtWord("object")) {
        t_.Next();
        ReadStructure(name, typeParameters, generic, outer, collect, false, false);
    } else if (c_.AtWord("record")) {
        t_.Next();
        const bool helper = c_.AtWord("helper");
        // A record helper is passed on as a helper and not as a record, so it may have methods
        // without the advancedrecords switch and can't have a variant part.
        ReadStructure(name, typeParameters, generic, outer, collect, !helper, helper);
    } else if (OneOf(t_.Peek(), {"interface", "dispinterface", "objcclass", "objcprotocol",
                                 "objccategory", "cppclass", "javaclass", "javainterface"})) {
        t_.Next();
        SkipInterfaceType();
    } else {
        // Aliases, enumerations, sets and procedural types end here. A convention comes after the
        // first semicolon, as in TProc = procedure; stdcall; and would otherwise be read as the
        // next declaration.
        c_.SkipToSemicolon();
        c_.SkipTrailingDirectives(kProceduralTypeDirectives);
    }
}

// Starts behind the word that opens the structure and takes everything through the closing
// semicolon. With collect off, index stays -1, and nested types then get -1 as their outer type as
// well.
void TypeReader::ReadStructure(const Token& nameToken, const std::string& typeParameters,
                               bool generic, int outer, bool collect, bool isRecord,
                               bool isHelper) {
    const TokenCursor::Nesting nesting(c_);
    const std::string name(nameToken.text);
    int index = -1;
    if (collect) {
        TypeDeclaration type;
        // This pointer is good only until the push_back below, which may move the list; after that
        // only indexes are used.
        const TypeDeclaration* outerType =
            outer >= 0 ? &unit_.types[static_cast<size_t>(outer)] : nullptr;
        // The generic keyword marks objfpc's form, whose headings name the type bare.
        type.heading = (outerType ? outerType->heading + "." : std::string()) + name +
                       (generic ? std::string() : typeParameters);
        // The key leaves out type parameters, while the heading has them unless generic was
        // written. TInner<T> inside TOuter has a key made of the two names joined by a dot.
        type.key = (outerType ? outerType->key + "." : std::string()) + TextKey(name);
        type.outer = outer;
        // The size before the push is the new entry's index.
        index = static_cast<int>(unit_.types.size());
        unit_.types.push_back(std::move(type));
    }
    const auto addAncestor = [this, index](std::string_view ancestor) {
        if (index >= 0) {
            unit_.types[static_cast<size_t>(index)].ancestorNames.push_back(TextKey(ancestor));
        }
    };
    // For a helper the type it extends is stored as the ancestor; one named in parentheses is read
    // and dropped.
    if (isHelper) {
        t_.Next();
        if (c_.AtSymbol("(")) {
            t_.Next();
            c_.ReadText({")"}, "a helper's ancestor");
            t_.Next();
        }
        c_.ExpectWord("for");
        Token extended = c_.ExpectName("the type the helper is for");
        // Keeps the last part of a dotted name: for System.TObject the name recorded is TObject.
        while (c_.AtSymbol(".")) {
            t_.Next();
            extended = c_.ExpectName("a type name");
        }
        addAncestor(extended.text);
    } else {
        while (c_.AtWord("abstract") || c_.AtWord("sealed")) {
            t_.Next();
        }
        if (c_.AtSymbol("(")) {
            t_.Next();
            if (c_.AtWord("specialize")) {
                t_.Next();
            }
            Token ancestor = c_.ExpectName("an ancestor");
            while (c_.AtSymbol(".")) {
                t_.Next();
                ancestor = c_.ExpectName("an ancestor");
            }
            addAncestor(ancestor.text);
            // Type arguments and interfaces after the first name are passed over, so
            // class(TBase<Integer>, IFoo) records TBase alone.
            if (!c_.AtSymbol(")")) {
                c_.ReadText({")"}, "')'");
            }
            c_.ExpectSymbol(")");
        }
        // EMine = class(Exception); is a complete class without a body or an end. Its entry stays,
        // but no span is set.
        if (!isRecord && c_.AtSymbol(";")) {
            t_.Next();
            return;
        }
    }
    ReadMembers(index, isRecord, collect);
    if (c_.AtWord("align")) {
        // end align 16: a record's alignment, in later compilers
        t_.Next();
        t_.Next();
    }
    c_.SkipHints();
    const Token semicolon = c_.ExpectSymbol(";");
    // The name and the semicolon can come from different files when an include directive stands
    // between them; no single span covers both, so none is set.
    if (index >= 0 && semicolon.file == nameToken.file) {
        unit_.types[static_cast<size_t>(index)].span = SpanOf(nameToken, semicolon);
    }
}

// Passes over the whole type and records nothing. A semicolon right away means a forward
// declaration, which has no end to look for.
void TypeReader::SkipInterfaceType() {
    if (c_.AtSymbol(";")) {
        t_.Next();
        return;
    }
    int depth = 0;
    for (;;) {
        const Token token = t_.Next();
        // The loop leaves only at end, so a source that stops inside the type has to be refused
        // here.
        if (token.kind == TokenKind::End) {
            c_.Unexpected(token, "'end'");
        }
        if (IsSymbol(token, "(") || IsSymbol(token, "[")) {
            ++depth;
        } else if (IsSymbol(token, ")") || IsSymbol(token, "]")) {
            // Brackets are counted so that the word end inside a parameter list or an attribute
            // doesn't close the type.
            --depth;
        } else if (depth <= 0 && IsWord(token, "end")) {
            break;
        }
    }
    c_.SkipHints();
    c_.ExpectSymbol(";");
}

// Takes everything through the end of the structure. constants tells what a bare name starts:
// after const it is a constant, and a visibility word or var turns that off. Methods and
// properties leave it as it is, so a constant may follow them.
void TypeReader::ReadMembers(int type, bool isRecord, bool collect) {
    bool constants = false;
    for (;;) {
        c_.SkipAttributes();
        const Token token = t_.Peek();
        if (token.kind != TokenKind::Word) {
            c_.Unexpected(token, "a member or 'end'");
        }
        if (IsWord(token, "end")) {
            t_.Next();
            return;
        }
        if (OneOf(token, {"private", "protected", "public", "published", "automated"})) {
            t_.Next();
            constants = false;
        } else if (IsWord(token, "strict")) {
            t_.Next();
        } else if (IsWord(token, "class") &&
                   (c_.AtWord("var", 1) || c_.AtWord("threadvar", 1) || c_.AtWord("property", 1))) {
            // Only class is taken, and the next round handles var or property. Before a method it
            // is left in place, as it belongs to the heading.
            t_.Next();
        } else if (IsWord(token, "var") || IsWord(token, "threadvar")) {
            t_.Next();
            constants = false;
        } else if (IsWord(token, "const")) {
            t_.Next();
            constants = true;
        } else if (IsWord(token, "type")) {
            t_.Next();
            ReadTypeSection(type, collect);
        } else if (IsWord(token, "case") && isRecord) {
            ReadVariantPart(type);
        } else if (IsWord(token, "property")) {
            t_.Next();
            AddMember(type, c_.ExpectName("a property name"), MemberKind::Property);
            c_.SkipToSemicolon();
            c_.SkipTrailingDirectives(kPropertyDirectives);
        } else if (headings_.AtHeading()) {
            const Token start = token;
            Heading heading = headings_.Read(HeadingPlace::Member);
            // A method resolution maps an interface's method to another name and declares nothing
            // new, so it adds no member.
            if (heading.resolution) {
                continue;
            }
            if (isRecord && !t_.AdvancedRecords()) {
                t_.Fail(start, "methods in a record need {$modeswitch advancedrecords}");
            }
            if (type >= 0) {
                TypeDeclaration& declaration = unit_.types[static_cast<size_t>(type)];
                declaration.memberNames.push_back(TextKey(heading.method.name));
                declaration.members.push_back(
                    {MemberKind::Method, heading.method.nameSpan, heading.method.headingSpan, -1});
            }
            // An abstract or external method is a member like the others, but has no body in the
            // unit, so it isn't put in the list of methods.
            if (collect && !HasDirective(heading.method, "abstract") &&
                !HasDirective(heading.method, "external")) {
                // The member just added is the last one, and the size before the push below is the
                // method's index. collect being on means that type is a real index, since
                // ReadStructure made the entry.
                unit_.types[static_cast<size_t>(type)].members.back().method =
                    static_cast<int>(unit_.methods.size());
                heading.method.owner = unit_.types[static_cast<size_t>(type)].heading;
                heading.method.ownerType = type;
                unit_.methods.push_back(std::move(heading.method));
            }
        } else if (constants) {
            ReadConstSection(type);
            // The section returns without taking anything when the word starts no constant, and
            // this loop would then repeat forever. The file is compared too, as an included file
            // can have a token at the same offset.
            if (t_.Peek().offset == token.offset && t_.Peek().file == token.file) {
                c_.Unexpected(t_.Peek(), "a constant, a member or 'end'");
            }
        } else {
            const size_t before = token.offset;
            const int file = token.file;
            ReadVarSection(type, true);
            if (t_.Peek().offset == before && t_.Peek().file == file) {
                c_.Unexpected(t_.Peek(), "a member or 'end'");
            }
            c_.SkipTrailingDirectives(kFieldDirectives);
        }
    }
}

// A variant part has no end of its own: the record's end closes both, so it is only looked at here
// and left for ReadMembers to take.
void TypeReader::ReadVariantPart(int type) {
    t_.Next();
    int depth = 0;
    int records = 0;
    for (;;) {
        const Token& token = t_.Peek();
        if (token.kind == TokenKind::End) {
            c_.Unexpected(token, "'end'");
        }
        // An end within parentheses or within a nested record closes something inside the
        // variants, so both counts must be back at zero.
        if (depth == 0 && records == 0 && IsWord(token, "end")) {
            return;
        }
        const Token taken = t_.Next();
        if (IsSymbol(taken, "(")) {
            ++depth;
        } else if (IsSymbol(taken, ")")) {
            --depth;
        } else if (IsWord(taken, "record")) {
            ++records;
        } else if (IsWord(taken, "end")) {
            --records;
        } else if (depth > 0 && taken.kind == TokenKind::Word &&
                   (c_.AtSymbol(":") || c_.AtSymbol(","))) {
            // In 0: (A, B: Integer); A has a comma behind it and B a colon, so both are fields,
            // and Integer is not. A label such as Red: has a colon too, but stands outside the
            // parentheses.
            AddMember(type, taken, MemberKind::Field);
        }
    }
}

}  // namespace stubwright::pascal
