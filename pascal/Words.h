// The words the reader looks for: keywords and directives, compared without regard to case.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "Token.h"

namespace stubwright::pascal {

// Words looked up many times: most words that are not among them differ in length and first
// letter from every one, and are told so without a comparison.
class WordSet {
public:
    explicit constexpr WordSet(std::span<const std::string_view> words) : words_(words) {
        for (const std::string_view word : words) {
            if (word.size() < kLengths) {
                firstLetters_[word.size()] |= LetterBit(word.front());
            }
        }
    }
    bool Contains(std::string_view word) const {
        if (word.size() < kLengths &&
            (word.empty() || (firstLetters_[word.size()] & LetterBit(word.front())) == 0)) {
            return false;
        }
        return std::any_of(words_.begin(), words_.end(),
                           [word](std::string_view listed) { return SameWord(word, listed); });
    }
    std::span<const std::string_view> Words() const { return words_; }

private:
    static constexpr size_t kLengths = 24;
    static constexpr uint32_t LetterBit(char c) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return lower >= 'a' && lower <= 'z' ? 1U << (lower - 'a') : 1U << 26;
    }
    std::span<const std::string_view> words_;
    std::array<uint32_t, kLengths> firstLetters_{};
};

inline bool OneOf(const Token& token, const WordSet& words) {
    return token.kind == TokenKind::Word && words.Contains(token.text);
}

inline bool OneOf(const Token& token, std::span<const std::string_view> words) {
    return token.kind == TokenKind::Word &&
           std::any_of(words.begin(), words.end(),
                       [&token](std::string_view word) { return SameWord(token.text, word); });
}

inline bool OneOf(const Token& token, std::initializer_list<std::string_view> words) {
    return OneOf(token, std::span<const std::string_view>(words.begin(), words.size()));
}

inline constexpr std::string_view kRoutineWordsList[] = {"procedure", "function", "constructor",
                                                         "destructor", "operator"};
inline constexpr WordSet kRoutineWords{kRoutineWordsList};

inline constexpr std::string_view kHintsList[] = {"deprecated", "experimental", "platform",
                                                  "library", "unimplemented"};
inline constexpr WordSet kHints{kHintsList};

// Directives a heading may carry. "public" and "export" only outside classes, where "public"
// starts a visibility section instead.
inline constexpr std::string_view kRoutineDirectivesList[] = {
    "abstract",     "alias",          "assembler",        "cdecl",
    "cppdecl",      "deprecated",     "dispid",           "dynamic",
    "enumerator",   "experimental",   "external",         "far",
    "far16",        "final",          "forward",          "hardfloat",
    "inline",       "interrupt",      "iocheck",          "library",
    "local",        "message",        "ms_abi_cdecl",     "ms_abi_default",
    "mwpascal",     "near",           "noinline",         "nostackframe",
    "noreturn",     "oldfpccall",     "overload",         "override",
    "pascal",       "platform",       "register",         "reintroduce",
    "safecall",     "saveregisters",  "softfloat",        "static",
    "stdcall",      "sysv_abi_cdecl", "sysv_abi_default", "unimplemented",
    "varargs",      "vectorcall",     "weakexternal",     "winapi",
    "compilerproc", "internproc",     "rtlproc",          "syscall",
    "optional",     "required",       "cblock",           "section",
    "virtual"};
inline constexpr WordSet kRoutineDirectives{kRoutineDirectivesList};

// Words that are never a name (string and file are, as types).
inline constexpr std::string_view kReserved[] = {"and",
                                                 "array",
                                                 "as",
                                                 "asm",
                                                 "begin",
                                                 "case",
                                                 "class",
                                                 "const",
                                                 "constructor",
                                                 "destructor",
                                                 "div",
                                                 "do",
                                                 "downto",
                                                 "else",
                                                 "end",
                                                 "except",
                                                 "exports",
                                                 "finalization",
                                                 "finally",
                                                 "for",
                                                 "function",
                                                 "goto",
                                                 "if",
                                                 "implementation",
                                                 "in",
                                                 "inherited",
                                                 "initialization",
                                                 "interface",
                                                 "is",
                                                 "label",
                                                 "mod",
                                                 "nil",
                                                 "not",
                                                 "object",
                                                 "of",
                                                 "or",
                                                 "packed",
                                                 "procedure",
                                                 "program",
                                                 "property",
                                                 "raise",
                                                 "record",
                                                 "repeat",
                                                 "resourcestring",
                                                 "set",
                                                 "shl",
                                                 "shr",
                                                 "then",
                                                 "threadvar",
                                                 "to",
                                                 "try",
                                                 "type",
                                                 "unit",
                                                 "until",
                                                 "uses",
                                                 "var",
                                                 "while",
                                                 "with",
                                                 "xor"};

// FPC in objfpc mode refuses an implementation whose calling convention differs from its
// declaration's; the other directives belong to the declaration alone.
inline constexpr std::string_view kCallingConventions[] = {
    "cdecl",          "cppdecl",          "hardfloat",  "interrupt", "ms_abi_cdecl",
    "ms_abi_default", "mwpascal",         "oldfpccall", "pascal",    "register",
    "safecall",       "saveregisters",    "softfloat",  "stdcall",   "syscall",
    "sysv_abi_cdecl", "sysv_abi_default", "vectorcall", "winapi"};

// What makes a branch not taken worth reading with the others: it declares a routine or gives
// one its calling convention.
inline constexpr std::string_view kBranchWords[] = {
    "procedure",  "function",  "constructor",    "destructor",       "operator",       "cdecl",
    "cppdecl",    "hardfloat", "interrupt",      "ms_abi_cdecl",     "ms_abi_default", "mwpascal",
    "oldfpccall", "pascal",    "register",       "safecall",         "saveregisters",  "softfloat",
    "stdcall",    "syscall",   "sysv_abi_cdecl", "sysv_abi_default", "vectorcall",     "winapi"};

// One of kReserved.
bool IsReserved(const Token& token);

inline constexpr std::string_view kOutsideClassDirectivesList[] = {"public", "export"};
inline constexpr WordSet kOutsideClassDirectives{kOutsideClassDirectivesList};

inline constexpr std::string_view kPropertyDirectivesList[] = {
    "default", "nodefault", "deprecated", "experimental", "platform", "library", "unimplemented"};
inline constexpr WordSet kPropertyDirectives{kPropertyDirectivesList};

inline constexpr std::string_view kFieldDirectivesList[] = {"static"};
inline constexpr WordSet kFieldDirectives{kFieldDirectivesList};

// Variables of a procedural type take its calling convention after their semicolon.
inline constexpr std::string_view kVarDirectivesList[] = {"cvar",
                                                          "external",
                                                          "public",
                                                          "export",
                                                          "deprecated",
                                                          "experimental",
                                                          "platform",
                                                          "library",
                                                          "unimplemented",
                                                          "cdecl",
                                                          "cppdecl",
                                                          "stdcall",
                                                          "pascal",
                                                          "register",
                                                          "safecall",
                                                          "mwpascal",
                                                          "oldfpccall",
                                                          "ms_abi_cdecl",
                                                          "ms_abi_default",
                                                          "sysv_abi_cdecl",
                                                          "sysv_abi_default",
                                                          "vectorcall",
                                                          "winapi",
                                                          "softfloat",
                                                          "hardfloat",
                                                          "far",
                                                          "near",
                                                          "far16",
                                                          "is_nested",
                                                          "varargs"};
inline constexpr WordSet kVarDirectives{kVarDirectivesList};

inline constexpr std::string_view kProceduralTypeDirectivesList[] = {
    "cdecl",         "cppdecl",        "stdcall",        "pascal",
    "register",      "safecall",       "mwpascal",       "oldfpccall",
    "ms_abi_cdecl",  "ms_abi_default", "sysv_abi_cdecl", "sysv_abi_default",
    "vectorcall",    "winapi",         "softfloat",      "hardfloat",
    "far",           "near",           "far16",          "is_nested",
    "deprecated",    "experimental",   "platform",       "library",
    "unimplemented", "varargs"};
inline constexpr WordSet kProceduralTypeDirectives{kProceduralTypeDirectivesList};

}  // namespace stubwright::pascal
