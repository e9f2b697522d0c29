#include "ConditionExpression.h"

#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

#include "Token.h"

namespace stubwright::pascal {

namespace {

// Thrown inside the evaluator when the answer cannot be known, and caught at its entry.
struct CannotKnow {
    std::string reason;
};

// Delphi: a condition that names an identifier declared nowhere is false as a whole.
struct UndeclaredInDelphi {};

// Parentheses, signs and "not" nest the parser's calls; deeper ones are not followed.
constexpr int kMaxDepth = 200;

struct TypeSize {
    std::string_view name;
    int64_t size;
};

// sizeof in fpc 3.2.2 for x86_64-linux, after its system unit is loaded. Integer and Char,
// which depend on the mode, are answered apart.
constexpr TypeSize kFreePascalSizes[] = {
    {"Byte", 1},        {"ShortInt", 1},      {"SmallInt", 2},   {"Word", 2},
    {"LongInt", 4},     {"LongWord", 4},      {"Cardinal", 4},   {"DWord", 4},
    {"Int64", 8},       {"QWord", 8},         {"UInt64", 8},     {"NativeInt", 8},
    {"NativeUInt", 8},  {"PtrInt", 8},        {"PtrUInt", 8},    {"SizeInt", 8},
    {"SizeUInt", 8},    {"Pointer", 8},       {"Boolean", 1},    {"ByteBool", 1},
    {"WordBool", 2},    {"LongBool", 4},      {"QWordBool", 8},  {"Boolean16", 2},
    {"Boolean32", 4},   {"Boolean64", 8},     {"AnsiChar", 1},   {"WideChar", 2},
    {"UnicodeChar", 2}, {"Single", 4},        {"Double", 8},     {"Extended", 10},
    {"Real", 8},        {"Currency", 8},      {"Comp", 8},       {"ShortString", 256},
    {"AnsiString", 8},  {"UnicodeString", 8}, {"WideString", 8}, {"RawByteString", 8},
    {"UTF8String", 8},  {"PChar", 8},         {"PAnsiChar", 8},  {"PWideChar", 8},
    {"TObject", 8},     {"TClass", 8},        {"Variant", 24},   {"OleVariant", 24},
    {"IInterface", 8},  {"TGUID", 16},        {"Int8", 1},       {"UInt8", 1},
    {"Int16", 2},       {"UInt16", 2},        {"Int32", 4},      {"UInt32", 4},
    {"ValReal", 10},    {"CodePointer", 8},
};

// SizeOf in Delphi for 64-bit Windows, where Extended is a Double.
constexpr TypeSize kDelphiSizes[] = {
    {"Byte", 1},          {"ShortInt", 1},      {"SmallInt", 2},      {"Word", 2},
    {"LongInt", 4},       {"LongWord", 4},      {"Cardinal", 4},      {"Integer", 4},
    {"FixedInt", 4},      {"FixedUInt", 4},     {"Int64", 8},         {"UInt64", 8},
    {"NativeInt", 8},     {"NativeUInt", 8},    {"Pointer", 8},       {"Boolean", 1},
    {"ByteBool", 1},      {"WordBool", 2},      {"LongBool", 4},      {"Char", 2},
    {"AnsiChar", 1},      {"WideChar", 2},      {"Single", 4},        {"Double", 8},
    {"Extended", 8},      {"Real", 8},          {"Real48", 6},        {"Currency", 8},
    {"Comp", 8},          {"ShortString", 256}, {"String", 8},        {"AnsiString", 8},
    {"UnicodeString", 8}, {"WideString", 8},    {"RawByteString", 8}, {"UTF8String", 8},
    {"PChar", 8},         {"PAnsiChar", 8},     {"PWideChar", 8},     {"TObject", 8},
    {"TClass", 8},        {"Variant", 24},      {"OleVariant", 24},   {"IInterface", 8},
    {"TGUID", 16},        {"Int8", 1},          {"UInt8", 1},         {"Int16", 2},
    {"UInt16", 2},        {"Int32", 4},         {"UInt32", 4},
};

// Standard functions Delphi allows in a constant expression that are not evaluated here.
constexpr std::string_view kDelphiFunctions[] = {"Abs",  "Chr",  "Hi",   "High", "Length",
                                                 "Lo",   "Low",  "Odd",  "Pred", "Round",
                                                 "Succ", "Swap", "Trunc"};

std::optional<int64_t> SizeOfType(std::string_view name, const CompilerSymbols& symbols) {
    if (symbols.Target() == Compiler::Delphi) {
        for (const TypeSize& type : kDelphiSizes) {
            if (SameWord(type.name, name)) {
                return type.size;
            }
        }
        return std::nullopt;
    }
    const std::string& mode = symbols.Mode();
    if (SameWord(name, "Integer")) {
        return mode == "fpc" || mode == "tp" || mode == "macpas" ? 2 : 4;
    }
    if (SameWord(name, "Char")) {
        return mode == "delphiunicode" ? 2 : 1;
    }
    for (const TypeSize& type : kFreePascalSizes) {
        if (SameWord(type.name, name)) {
            return type.size;
        }
    }
    return std::nullopt;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameChar(char c) {
    return IsLetter(c) || IsDigit(c);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int DigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return 99;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = char(c - 'a' + 'A');
        }
    }
    return upper;
}

// Digits of one base from text[at], as the 64 bits they fill; empty when there are none or
// they need more than 64 bits.
std::optional<uint64_t> ReadDigits(std::string_view text, size_t& at, int base) {
    const size_t start = at;
    uint64_t value = 0;
    bool overflow = false;
    while (at < text.size() && DigitValue(text[at]) < base) {
        const auto digit = static_cast<uint64_t>(DigitValue(text[at]));
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / base) {
            overflow = true;
        }
        value = value * base + digit;
        ++at;
    }
    if (at == start || overflow) {
        return std::nullopt;
    }
    return value;
}

long double ReadReal(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    long double value = 0;
    stream >> value;
    return value;
}

enum class Kind { Boolean, Integer, Real, String, Set };

struct Range {
    int64_t low;
    int64_t high;
};

struct Value {
    Kind kind = Kind::Boolean;
    bool boolean = false;
    int64_t integer = 0;
    long double real = 0;
    std::string text;
    std::vector<Range> set;
};

Value Boolean(bool b) {
    Value value;
    value.boolean = b;
    return value;
}

Value Integer(int64_t i) {
    Value value;
    value.kind = Kind::Integer;
    value.integer = i;
    return value;
}

Value Real(long double r) {
    Value value;
    value.kind = Kind::Real;
    value.real = r;
    return value;
}

Value String(std::string text) {
    Value value;
    value.kind = Kind::String;
    value.text = std::move(text);
    return value;
}

std::string_view Describe(Kind kind) {
    switch (kind) {
        case Kind::Boolean:
            return "a boolean";
        case Kind::Integer:
            return "an integer";
        case Kind::Real:
            return "a real number";
        case Kind::String:
            return "a string";
        case Kind::Set:
            return "a set";
    }
    return "a value";
}

// A whole macro value or constant read as fpc's Val reads it: an integer (decimal, $hex, 0x
// hex, %binary or &octal, with a sign), else a real, else empty.
std::optional<Value> NumberIn(std::string_view text) {
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    const size_t numberStart = at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    int base = 10;
    if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    } else if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
        base = 16;
        at += 2;
    } else if (at < text.size() && text[at] == '%') {
        base = 2;
        ++at;
    } else if (at < text.size() && text[at] == '&') {
        base = 8;
        ++at;
    }
    size_t end = at;
    const std::optional<uint64_t> digits = ReadDigits(text, end, base);
    if (end == text.size() && digits) {
        const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
        if (base != 10 || *digits <= limit) {
            // Val takes hexadecimal, binary and octal up to 64 bits, wrapping into Int64.
            const uint64_t bits = negative ? uint64_t{0} - *digits : *digits;
            return Integer(static_cast<int64_t>(bits));
        }
    }
    if (base != 10) {
        return std::nullopt;
    }
    // [digits][.digits][e[sign]digits], with a digit somewhere before any exponent.
    size_t real = at;
    size_t mantissaDigits = 0;
    while (real < text.size() && IsDigit(text[real])) {
        ++real;
        ++mantissaDigits;
    }
    if (real < text.size() && text[real] == '.') {
        ++real;
        while (real < text.size() && IsDigit(text[real])) {
            ++real;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (real < text.size() && (text[real] == 'e' || text[real] == 'E')) {
        ++real;
        if (real < text.size() && (text[real] == '+' || text[real] == '-')) {
            ++real;
        }
        const size_t exponentStart = real;
        while (real < text.size() && IsDigit(text[real])) {
            ++real;
        }
        if (real == exponentStart) {
            return std::nullopt;
        }
    }
    if (real != text.size()) {
        return std::nullopt;
    }
    return Real(ReadReal(text.substr(numberStart)));
}

enum class Lexeme { End, Name, Integer, Real, String, Symbol, Other };

struct Piece {
    Lexeme lexeme = Lexeme::End;
    std::string_view text;
    int64_t integer = 0;
    long double real = 0;
    std::string value;  // a string literal's characters
};

// Reads the pieces of a condition one at a time, as the parser asks for them: fpc reads one
// piece beyond the end of the expression and stops there.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    Piece Next() {
        while (at_ < text_.size() && IsBlank(text_[at_])) {
            ++at_;
        }
        Piece piece;
        if (at_ == text_.size()) {
            return piece;
        }
        const size_t start = at_;
        const char c = text_[at_];
        if (IsLetter(c)) {
            while (at_ < text_.size() && IsNameChar(text_[at_])) {
                ++at_;
            }
            piece.lexeme = Lexeme::Name;
        } else if (IsDigit(c)) {
            ReadNumber(piece);
        } else if (c == '$' || c == '%') {
            ++at_;
            const std::optional<uint64_t> digits = ReadDigits(text_, at_, c == '$' ? 16 : 2);
            if (!digits) {
                throw CannotKnow{std::string("an invalid number after '") + c + "'"};
            }
            piece.lexeme = Lexeme::Integer;
            piece.integer = static_cast<int64_t>(*digits);
        } else if (c == '&') {
            ++at_;
            if (at_ < text_.size() && DigitValue(text_[at_]) < 8) {
                const std::optional<uint64_t> digits = ReadDigits(text_, at_, 8);
                if (!digits) {
                    throw CannotKnow{"an octal number beyond 64 bits"};
                }
                piece.lexeme = Lexeme::Integer;
                piece.integer = static_cast<int64_t>(*digits);
            } else if (at_ < text_.size() && IsLetter(text_[at_])) {
                const size_t nameStart = at_;
                while (at_ < text_.size() && IsNameChar(text_[at_])) {
                    ++at_;
                }
                piece.lexeme = Lexeme::Name;
                piece.text = text_.substr(nameStart, at_ - nameStart);
                return piece;
            } else {
                piece.lexeme = Lexeme::Other;
            }
        } else if (c == '\'') {
            ReadString(piece);
        } else if (c == '#') {
            throw CannotKnow{"a character code (#), which is not evaluated here"};
        } else if (c == '<' || c == '>') {
            ++at_;
            // fpc has no >< here: > ends the expression and < stands where an operand should.
            if (at_ < text_.size() && (text_[at_] == '=' || (c == '<' && text_[at_] == '>'))) {
                ++at_;
            }
            piece.lexeme = Lexeme::Symbol;
        } else if (std::string_view("()[],=+-*/").find(c) != std::string_view::npos) {
            ++at_;
            piece.lexeme = Lexeme::Symbol;
        } else if (std::string_view(".:;@^{}").find(c) != std::string_view::npos) {
            ++at_;
            if (c == '.' && at_ < text_.size() && text_[at_] == '.') {
                ++at_;
            }
            piece.lexeme = Lexeme::Other;
        } else {
            throw CannotKnow{"a character that is no part of Pascal"};
        }
        piece.text = text_.substr(start, at_ - start);
        return piece;
    }

private:
    void ReadNumber(Piece& piece) {
        const size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            ++at_;
        }
        bool real = false;
        if (at_ < text_.size() && text_[at_] == '.' &&
            !(at_ + 1 < text_.size() && text_[at_ + 1] == '.')) {
            ++at_;
            if (at_ == text_.size() || !IsDigit(text_[at_])) {
                throw CannotKnow{"a number that ends in '.'"};
            }
            while (at_ < text_.size() && IsDigit(text_[at_])) {
                ++at_;
            }
            real = true;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
                ++at_;
            }
            if (at_ == text_.size() || !IsDigit(text_[at_])) {
                throw CannotKnow{"a number whose exponent has no digits"};
            }
            while (at_ < text_.size() && IsDigit(text_[at_])) {
                ++at_;
            }
            real = true;
        }
        const std::string_view number = text_.substr(start, at_ - start);
        if (real) {
            piece.lexeme = Lexeme::Real;
            piece.real = ReadReal(number);
            return;
        }
        size_t end = 0;
        const std::optional<uint64_t> digits = ReadDigits(number, end, 10);
        if (!digits || *digits > uint64_t(std::numeric_limits<int64_t>::max())) {
            throw CannotKnow{"an integer beyond 64 bits"};
        }
        piece.lexeme = Lexeme::Integer;
        piece.integer = static_cast<int64_t>(*digits);
    }

    void ReadString(Piece& piece) {
        ++at_;
        while (true) {
            if (at_ == text_.size() || text_[at_] == '\r' || text_[at_] == '\n') {
                throw CannotKnow{"a string without its closing quote"};
            }
            if (text_[at_] == '\'') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '\'') {
                    piece.value += '\'';
                    at_ += 2;
                    continue;
                }
                ++at_;
                break;
            }
            piece.value += text_[at_++];
        }
        piece.lexeme = Lexeme::String;
    }

    std::string_view text_;
    size_t at_ = 0;
};

class Evaluator {
public:
    Evaluator(std::string_view text, const CompilerSymbols& symbols, const DeclaredLookup& declared)
        : lexer_(text),
          symbols_(symbols),
          declared_(declared),
          fpc_(symbols.Target() == Compiler::FreePascal),
          macPas_(fpc_ && symbols.Mode() == "macpas") {}

    bool Evaluate() {
        Advance();
        const Value value = Expression(true);
        // fpc ignores what follows a whole expression; Delphi does not.
        if (!fpc_ && piece_.lexeme != Lexeme::End) {
            throw CannotKnow{Refuses() + "text after the expression"};
        }
        if (value.kind == Kind::Boolean) {
            return value.boolean;
        }
        if (fpc_ && value.kind == Kind::Integer && (value.integer == 0 || value.integer == 1)) {
            return value.integer == 1;
        }
        throw CannotKnow{Refuses() + "the condition is " + std::string(Describe(value.kind)) +
                         ", not a boolean"};
    }

private:
    class Nesting {
    public:
        explicit Nesting(int& depth) : depth_(depth) {
            if (++depth_ > kMaxDepth) {
                throw CannotKnow{"a condition nested too deeply"};
            }
        }
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    std::string Refuses() const { return fpc_ ? "fpc refuses it: " : "Delphi refuses it: "; }

    void Advance() { piece_ = lexer_.Next(); }

    bool IsSymbol(std::string_view symbol) const {
        return piece_.lexeme == Lexeme::Symbol && piece_.text == symbol;
    }

    bool IsWord(std::string_view word) const {
        return piece_.lexeme == Lexeme::Name && SameWord(piece_.text, word);
    }

    void Expect(std::string_view symbol) {
        if (!IsSymbol(symbol)) {
            throw CannotKnow{Refuses() + Quoted(symbol) + " is missing"};
        }
        Advance();
    }

    std::string ExpectName(std::string_view function) {
        if (piece_.lexeme != Lexeme::Name) {
            throw CannotKnow{Refuses() + std::string(function) + " needs a name"};
        }
        std::string name(piece_.text);
        Advance();
        return name;
    }

    Value Expression(bool live) {
        Value left = Simple(live);
        while (IsSymbol("=") || IsSymbol("<>") || IsSymbol("<") || IsSymbol(">") ||
               IsSymbol("<=") || IsSymbol(">=") || IsWord("in")) {
            const std::string op = Upper(piece_.text);
            Advance();
            Value right = Simple(live);
            if (live) {
                left = op == "IN" ? In(left, right) : Compare(op, left, right);
            }
        }
        return left;
    }

    Value Simple(bool live) {
        Value left = Term(live);
        while (IsSymbol("+") || IsSymbol("-") || IsWord("or") || IsWord("xor")) {
            const std::string op = Upper(piece_.text);
            Advance();
            if (op == "OR" || op == "XOR") {
                left = Logical(op, left, live, &Evaluator::Term);
            } else {
                Value right = Term(live);
                if (live && op == "+" && left.kind == Kind::String && right.kind == Kind::String) {
                    // In place, so that a long chain of strings takes linear time.
                    left.text += right.text;
                } else if (live) {
                    left = Arithmetic(op, left, right);
                }
            }
        }
        return left;
    }

    Value Term(bool live) {
        Value left = Factor(live);
        while (IsSymbol("*") || IsSymbol("/") || IsWord("div") || IsWord("mod") || IsWord("and") ||
               IsWord("shl") || IsWord("shr")) {
            const std::string op = Upper(piece_.text);
            Advance();
            if (op == "AND") {
                left = Logical(op, left, live, &Evaluator::Factor);
            } else {
                Value right = Factor(live);
                if (live) {
                    left = Arithmetic(op, left, right);
                }
            }
        }
        return left;
    }

    Value Factor(bool live) {
        Nesting nesting(depth_);
        switch (piece_.lexeme) {
            case Lexeme::Integer: {
                const Value value = Integer(piece_.integer);
                Advance();
                return value;
            }
            case Lexeme::Real: {
                const Value value = Real(piece_.real);
                Advance();
                return value;
            }
            case Lexeme::String: {
                // fpc 3.2.2 reads every quoted string in a condition as the empty string.
                Value value = String(fpc_ ? std::string() : std::move(piece_.value));
                Advance();
                return value;
            }
            case Lexeme::Name:
                return NamedFactor(live);
            case Lexeme::Symbol:
                if (IsSymbol("(")) {
                    Advance();
                    Value value = Expression(live);
                    Expect(")");
                    return value;
                }
                if (IsSymbol("[")) {
                    return SetFactor(live);
                }
                if (IsSymbol("-") || IsSymbol("+")) {
                    if (fpc_) {
                        throw CannotKnow{Refuses() + "a sign before an operand"};
                    }
                    const bool minus = IsSymbol("-");
                    Advance();
                    Value value = Factor(live);
                    return live && minus ? Negated(value) : value;
                }
                break;
            case Lexeme::End:
            case Lexeme::Other:
                break;
        }
        throw CannotKnow{Refuses() + "an operand is missing"};
    }

    Value NamedFactor(bool live) {
        if (IsWord("not")) {
            Advance();
            Value value = Factor(live);
            return live ? Not(value) : value;
        }
        if (IsWord("defined")) {
            Advance();
            std::string name;
            if (macPas_ && piece_.lexeme == Lexeme::Name) {
                name = ExpectName("defined");
            } else {
                Expect("(");
                name = ExpectName("defined");
                Expect(")");
            }
            return Boolean(symbols_.IsDefined(name));
        }
        if (macPas_ && IsWord("undefined")) {
            Advance();
            return Boolean(!symbols_.IsDefined(ExpectName("undefined")));
        }
        if (IsWord("declared")) {
            Advance();
            Expect("(");
            const std::string name = ExpectName("declared");
            Expect(")");
            return live ? Declared(name) : Value();
        }
        if (IsWord("sizeof")) {
            Advance();
            Expect("(");
            const std::string name = ExpectName("sizeof");
            Expect(")");
            return live ? SizeOf(name) : Value();
        }
        if (IsWord("ord")) {
            Advance();
            Expect("(");
            Value value = fpc_ ? Factor(live) : Expression(live);
            Expect(")");
            if (!live) {
                return value;
            }
            return Integer(ToOrdinal(value, "ord"));
        }
        for (std::string_view word : {"and", "or", "xor", "div", "mod", "shl", "shr", "in"}) {
            if (IsWord(word)) {
                throw CannotKnow{Refuses() + "an operand is missing before '" + std::string(word) +
                                 "'"};
            }
        }
        if (fpc_ && IsWord("high")) {
            throw CannotKnow{"high() is not evaluated here"};
        }
        const std::string name(piece_.text);
        Advance();
        if (!fpc_ && IsSymbol("(")) {
            for (std::string_view function : kDelphiFunctions) {
                if (SameWord(function, name)) {
                    throw CannotKnow{name + "() is not evaluated here"};
                }
            }
        }
        return live ? Identifier(name) : Value();
    }

    Value SetFactor(bool live) {
        Advance();
        Value set;
        set.kind = Kind::Set;
        if (IsSymbol("]")) {
            Advance();
            return set;
        }
        while (true) {
            if (fpc_ && piece_.lexeme != Lexeme::Integer && piece_.lexeme != Lexeme::Name) {
                throw CannotKnow{Refuses() + "a set holds numbers and names only"};
            }
            const Value low = fpc_ ? Factor(live) : Simple(live);
            Value high = low;
            if (piece_.lexeme == Lexeme::Other && piece_.text == "..") {
                if (fpc_) {
                    throw CannotKnow{Refuses() + "a range in a set"};
                }
                Advance();
                high = Simple(live);
            }
            // fpc leaves out the names in a set that stand for their own text.
            if (live && !(fpc_ && low.kind == Kind::String)) {
                const int64_t from = ToOrdinal(low, "a set");
                const int64_t to = ToOrdinal(high, "a set");
                if (from <= to) {
                    set.set.push_back({from, to});
                }
            }
            if (IsSymbol("]")) {
                Advance();
                return set;
            }
            Expect(",");
        }
    }

    Value Identifier(const std::string& name) {
        if (fpc_ && symbols_.IsDefined(name)) {
            const std::optional<std::string> value = symbols_.ValueOf(name);
            if (!value) {
                throw CannotKnow{Refuses() + name + " is a symbol without a value"};
            }
            if (std::optional<Value> number = NumberIn(*value)) {
                return *number;
            }
            return String(Upper(*value));
        }
        if (const std::optional<std::string> constant = symbols_.ConstantOf(name)) {
            if (std::optional<Value> number = NumberIn(*constant)) {
                return *number;
            }
            return String(*constant);
        }
        if (SameWord(name, "true") || SameWord(name, "false")) {
            return Boolean(SameWord(name, "true"));
        }
        const std::optional<bool> declared = declared_ ? declared_(name) : std::nullopt;
        if (!declared) {
            throw CannotKnow{"whether " + name + " is a declared constant is not known"};
        }
        if (*declared) {
            throw CannotKnow{name + " is declared, with a value not known here"};
        }
        if (!fpc_) {
            throw UndeclaredInDelphi{};
        }
        // fpc reads a name that is neither a macro nor a constant as its own text in capitals.
        return String(Upper(name));
    }

    Value Declared(const std::string& name) {
        if (SizeOfType(name, symbols_)) {
            return Boolean(true);
        }
        const std::optional<bool> declared = declared_ ? declared_(name) : std::nullopt;
        if (!declared) {
            throw CannotKnow{"whether " + name + " is declared is not known"};
        }
        return Boolean(*declared);
    }

    Value SizeOf(const std::string& name) {
        const std::optional<int64_t> size = SizeOfType(name, symbols_);
        if (!size || (declared_ && declared_(name) == true)) {
            throw CannotKnow{"the size of " + name + " is not known here"};
        }
        return Integer(*size);
    }

    // An integer for arithmetic: fpc takes a boolean as 0 or 1, Delphi does not.
    int64_t ToInteger(const Value& value, std::string_view where) const {
        if (value.kind == Kind::Boolean && !fpc_) {
            throw CannotKnow{Refuses() + "a boolean in " + std::string(where)};
        }
        return ToOrdinal(value, where);
    }

    // An ordinal value, for ord, in and the elements of a set: booleans count as 0 and 1.
    int64_t ToOrdinal(const Value& value, std::string_view where) const {
        if (value.kind == Kind::Integer) {
            return value.integer;
        }
        if (value.kind == Kind::Boolean) {
            return value.boolean ? 1 : 0;
        }
        throw CannotKnow{Refuses() + std::string(Describe(value.kind)) + " in " +
                         std::string(where)};
    }

    bool IsNumber(const Value& value) const {
        return value.kind == Kind::Integer || value.kind == Kind::Real ||
               (fpc_ && value.kind == Kind::Boolean);
    }

    long double ToReal(const Value& value) const {
        if (value.kind == Kind::Real) {
            return value.real;
        }
        return static_cast<long double>(ToInteger(value, "arithmetic"));
    }

    // fpc takes a boolean, 0 or 1 where the operators and, or, xor and not want a boolean.
    bool IsTruthValue(const Value& value) const {
        return value.kind == Kind::Boolean ||
               (fpc_ && value.kind == Kind::Integer && (value.integer == 0 || value.integer == 1));
    }

    bool Truth(const Value& value) const {
        return value.kind == Kind::Boolean ? value.boolean : value.integer == 1;
    }

    Value Not(const Value& value) const {
        if (IsTruthValue(value)) {
            return Boolean(!Truth(value));
        }
        if (value.kind == Kind::Integer) {
            if (fpc_) {
                throw CannotKnow{"fpc 3.2.2 fails on not with an integer other than 0 and 1"};
            }
            return Integer(~value.integer);
        }
        throw CannotKnow{Refuses() + "not with " + std::string(Describe(value.kind))};
    }

    // and, or, xor: between truth values they are logical, and and, or leave out their right
    // operand once the left decides (fpc does not even look at its type); between integers
    // they work on the bits.
    Value Logical(const std::string& op, const Value& left, bool live,
                  Value (Evaluator::*operand)(bool)) {
        if (!live) {
            return (this->*operand)(false);
        }
        if (IsTruthValue(left)) {
            const bool truth = Truth(left);
            if ((op == "AND" && !truth) || (op == "OR" && truth)) {
                (this->*operand)(false);
                return Boolean(truth);
            }
            const Value right = (this->*operand)(true);
            if (!IsTruthValue(right)) {
                throw CannotKnow{Refuses() + std::string(Describe(right.kind)) + " after " +
                                 Lower(op)};
            }
            return Boolean(op == "XOR" ? truth != Truth(right) : Truth(right));
        }
        if (left.kind != Kind::Integer) {
            throw CannotKnow{Refuses() + std::string(Describe(left.kind)) + " before " + Lower(op)};
        }
        const int64_t right = ToInteger((this->*operand)(true), Lower(op));
        if (op == "AND") {
            return Integer(left.integer & right);
        }
        return Integer(op == "OR" ? left.integer | right : left.integer ^ right);
    }

    static std::string Lower(std::string_view text) {
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = char(c - 'A' + 'a');
            }
        }
        return lower;
    }

    Value Negated(const Value& value) const {
        if (value.kind == Kind::Real) {
            return Real(-value.real);
        }
        if (value.kind != Kind::Integer) {
            throw CannotKnow{Refuses() + "a sign before " + std::string(Describe(value.kind))};
        }
        if (value.integer == std::numeric_limits<int64_t>::min()) {
            throw CannotKnow{"an integer beyond 64 bits"};
        }
        return Integer(-value.integer);
    }

    Value Arithmetic(const std::string& op, const Value& left, const Value& right) const {
        if (!IsNumber(left) || !IsNumber(right)) {
            throw CannotKnow{Refuses() + std::string(Describe(left.kind)) + " " + Lower(op) + " " +
                             std::string(Describe(right.kind))};
        }
        const bool real = left.kind == Kind::Real || right.kind == Kind::Real;
        if (op == "/") {
            if (ToReal(right) == 0) {
                throw CannotKnow{"a division by zero"};
            }
            return Real(ToReal(left) / ToReal(right));
        }
        if (real) {
            if (op == "+") {
                return Real(ToReal(left) + ToReal(right));
            }
            if (op == "-") {
                return Real(ToReal(left) - ToReal(right));
            }
            if (op == "*") {
                return Real(ToReal(left) * ToReal(right));
            }
            throw CannotKnow{Refuses() + Lower(op) + " with a real number"};
        }
        const int64_t a = ToInteger(left, "arithmetic");
        const int64_t b = ToInteger(right, "arithmetic");
        constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        const auto overflow = [] { return CannotKnow{"an integer beyond 64 bits"}; };
        if (op == "+") {
            if ((b > 0 && a > kMax - b) || (b < 0 && a < kMin - b)) {
                throw overflow();
            }
            return Integer(a + b);
        }
        if (op == "-") {
            if ((b < 0 && a > kMax + b) || (b > 0 && a < kMin + b)) {
                throw overflow();
            }
            return Integer(a - b);
        }
        if (op == "*") {
            if (ProductOverflows(a, b)) {
                throw overflow();
            }
            return Integer(a * b);
        }
        if (op == "DIV" || op == "MOD") {
            if (b == 0) {
                throw CannotKnow{"a division by zero"};
            }
            if (b == -1) {
                if (op == "MOD") {
                    return Integer(0);
                }
                if (a == kMin) {
                    throw overflow();
                }
                return Integer(-a);
            }
            return Integer(op == "DIV" ? a / b : a % b);
        }
        // shl and shr shift by the count's low six bits, as x86-64 does; shr brings in zeros.
        const auto count = static_cast<unsigned>(b & 63);
        const auto bits = static_cast<uint64_t>(a);
        return Integer(static_cast<int64_t>(op == "SHL" ? bits << count : bits >> count));
    }

    static bool ProductOverflows(int64_t a, int64_t b) {
        constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
        constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
        if (a > 0) {
            return b > 0 ? a > kMax / b : b < kMin / a;
        }
        return b > 0 ? a < kMin / b : a != 0 && b < kMax / a;
    }

    Value Compare(const std::string& op, const Value& left, const Value& right) const {
        int order = 0;
        if (left.kind == Kind::String && right.kind == Kind::String) {
            const int c = left.text.compare(right.text);
            order = c < 0 ? -1 : c > 0 ? 1 : 0;
        } else if (IsNumber(left) && IsNumber(right)) {
            if (left.kind == Kind::Real || right.kind == Kind::Real) {
                const long double a = ToReal(left);
                const long double b = ToReal(right);
                order = a < b ? -1 : a > b ? 1 : 0;
            } else {
                const int64_t a = ToInteger(left, "a comparison");
                const int64_t b = ToInteger(right, "a comparison");
                order = a < b ? -1 : a > b ? 1 : 0;
            }
        } else if (left.kind == Kind::Boolean && right.kind == Kind::Boolean) {
            order = int(left.boolean) - int(right.boolean);
        } else {
            throw CannotKnow{Refuses() + std::string(Describe(left.kind)) + " compared with " +
                             std::string(Describe(right.kind))};
        }
        if (op == "=") {
            return Boolean(order == 0);
        }
        if (op == "<>") {
            return Boolean(order != 0);
        }
        if (op == "<") {
            return Boolean(order < 0);
        }
        if (op == ">") {
            return Boolean(order > 0);
        }
        if (op == "<=") {
            return Boolean(order <= 0);
        }
        return Boolean(order >= 0);
    }

    Value In(const Value& left, const Value& right) const {
        if (right.kind != Kind::Set) {
            throw CannotKnow{Refuses() + "in with " + std::string(Describe(right.kind))};
        }
        if (left.kind != Kind::Integer && left.kind != Kind::Boolean) {
            throw CannotKnow{Refuses() + std::string(Describe(left.kind)) + " before in"};
        }
        const int64_t element = ToOrdinal(left, "a set");
        for (const Range& range : right.set) {
            if (element >= range.low && element <= range.high) {
                return Boolean(true);
            }
        }
        return Boolean(false);
    }

    Lexer lexer_;
    const CompilerSymbols& symbols_;
    const DeclaredLookup& declared_;
    bool fpc_;
    bool macPas_;
    Piece piece_;
    int depth_ = 0;
};

std::string_view DirectiveBody(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 2) == "{$" && text.back() == '}') {
        return text.substr(2, text.size() - 3);
    }
    if (text.size() >= 5 && text.substr(0, 3) == "(*$" && text.substr(text.size() - 2) == "*)") {
        return text.substr(3, text.size() - 5);
    }
    return {};
}

// {$IFDEF NAME}: fpc reads letters, digits and _ and passes over whatever follows.
ConditionResult SymbolTest(std::string_view argument, const CompilerSymbols& symbols,
                           bool defined) {
    size_t end = 0;
    while (end < argument.size() && IsNameChar(argument[end])) {
        ++end;
    }
    if (end == 0) {
        return {std::nullopt, "the directive names no symbol"};
    }
    return {symbols.IsDefined(argument.substr(0, end)) == defined, {}};
}

ConditionResult SwitchTest(std::string_view argument, const CompilerSymbols& symbols) {
    if (symbols.Target() == Compiler::FreePascal && symbols.Mode() == "macpas") {
        return {std::nullopt, "fpc ignores {$IFOPT} in macpas mode"};
    }
    size_t end = 0;
    while (end < argument.size() && IsNameChar(argument[end])) {
        ++end;
    }
    if (end == argument.size() || (argument[end] != '+' && argument[end] != '-')) {
        return {std::nullopt, "the switch has no + or - right after it"};
    }
    if (end != 1 || !IsLetter(argument[0]) || argument[0] == '_') {
        // fpc warns of an illegal switch and takes the test as false.
        return {false, {}};
    }
    const std::optional<bool> state = symbols.Switch(argument[0]);
    if (!state) {
        return {std::nullopt, std::string("the state of switch ") + argument[0] + " is not known"};
    }
    return {*state == (argument[end] == '+'), {}};
}

}  // namespace

ConditionResult EvaluateCondition(std::string_view expression, const CompilerSymbols& symbols,
                                  const DeclaredLookup& declared) {
    try {
        return {Evaluator(expression, symbols, declared).Evaluate(), {}};
    } catch (const CannotKnow& cannot) {
        return {std::nullopt, cannot.reason};
    } catch (const UndeclaredInDelphi&) {
        return {false, {}};
    }
}

ConditionResult EvaluateConditionalDirective(std::string_view text, const CompilerSymbols& symbols,
                                             const DeclaredLookup& declared) {
    const std::string_view body = DirectiveBody(text);
    size_t nameEnd = 0;
    while (nameEnd < body.size() && IsLetter(body[nameEnd])) {
        ++nameEnd;
    }
    const std::string_view name = body.substr(0, nameEnd);
    std::string_view argument = body.substr(nameEnd);
    while (!argument.empty() && IsBlank(argument.front())) {
        argument.remove_prefix(1);
    }
    if (SameWord(name, "ifdef") || SameWord(name, "ifndef")) {
        return SymbolTest(argument, symbols, SameWord(name, "ifdef"));
    }
    if (SameWord(name, "ifopt")) {
        return SwitchTest(argument, symbols);
    }
    if (SameWord(name, "if") || SameWord(name, "elseif")) {
        return EvaluateCondition(argument, symbols, declared);
    }
    return {std::nullopt, "not a conditional directive with a condition"};
}

}  // namespace stubwright::pascal
