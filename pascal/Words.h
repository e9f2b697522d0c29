// The words the reader looks for: keywords and directives, compared without regard to case.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string_view>

#include "Token.h"

namespace stubwright::pascal {

inline bool OneOf(const Token& token, std::span<const std::string_view> words) {
    return token.kind == TokenKind::Word &&
           std::any_of(words.begin(), words.end(),
                       [&token](std::string_view word) { return SameWord(token.text, word); });
}

inline bool OneOf(const Token& token, std::initializer_list<std::string_view> words) {
    return OneOf(token, std::span<const std::string_view>(words.begin(), words.size()));
}

inline constexpr std::string_view kRoutineWords[] = {"procedure", "function", "constructor",
                                                     "destructor", "operator"};

inline constexpr std::string_view kHints[] = {"deprecated", "experimental", "platform", "library",
                                              "unimplemented"};

// Directives a heading may carry. "public" and "export" only outside classes, where "public"
// starts a visibility section instead.
inline constexpr std::string_view kRoutineDirectives[] = {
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

// One of kReserved, found by its length first.
bool IsReserved(const Token& token);

inline constexpr std::string_view kOutsideClassDirectives[] = {"public", "export"};

inline constexpr std::string_view kPropertyDirectives[] = {
    "default", "nodefault", "deprecated", "experimental", "platform", "library", "unimplemented"};

inline constexpr std::string_view kFieldDirectives[] = {"static"};

// Variables of a procedural type take its calling convention after their semicolon.
inline constexpr std::string_view kVarDirectives[] = {"cvar",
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

inline constexpr std::string_view kProceduralTypeDirectives[] = {
    "cdecl",         "cppdecl",        "stdcall",        "pascal",
    "register",      "safecall",       "mwpascal",       "oldfpccall",
    "ms_abi_cdecl",  "ms_abi_default", "sysv_abi_cdecl", "sysv_abi_default",
    "vectorcall",    "winapi",         "softfloat",      "hardfloat",
    "far",           "near",           "far16",          "is_nested",
    "deprecated",    "experimental",   "platform",       "library",
    "unimplemented", "varargs"};

}  // namespace stubwright::pascal
