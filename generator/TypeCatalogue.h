// The fixed list of type names offered by the return box and drawn from for random parameters.
#pragma once

#include <array>
#include <string_view>

namespace stubwright {

// Positions 0 to 2 ("Nothing", "Void", the empty text) are reserved and never a parameter type.
inline constexpr int kFirstTypeName = 3;

// Six to a row, by hand: row r holds positions 6r to 6r + 5.
// clang-format off
inline constexpr std::array<std::string_view, 59> kTypeCatalogue = {
    "Nothing",     "Void",         "",           "AnsiChar",      "AnsiString",      "Array",
    "Boolean",     "Byte",         "Cardinal",   "Char",          "Class",           "Comp",
    "Currency",    "Double",       "Extended",   "File",          "Int64",           "Integer",
    "LongInt",     "LongWord",     "PAnsiChar",  "PAnsiString",   "PChar",           "PCurrency",
    "PDateTime",   "PExtended",    "PInt64",     "Pointer",       "PShortString",    "PString",
    "PVariant",    "PWideChar",    "PWideString", "Real",         "Real48",          "Record",
    "ShortInt",    "ShortString",  "Single",     "SmallInt",      "String",          "TConvFamily",
    "TConvType",   "TDateTime",    "Text",       "TextFile",      "TFloatFormat",    "TFormatSettings",
    "TObject",     "TPoint",       "TRect",      "TReplaceFlags", "TSearchRec",      "TSysCharSet",
    "TThreadFunc", "Variant",      "WideChar",   "WideString",    "Word",
};
// clang-format on

}  // namespace stubwright
