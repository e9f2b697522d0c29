/*
 * Turns the rules for tables, random parameters and generated texts into checks that end the
 * process when broken. Each check passes its conditions to Require one by one, and the order
 * matters where a later condition or expression relies on an earlier one having held. The line
 * break helpers serve CheckGenerated, which can count lines only when no input brought in breaks
 * of its own.
 */
#include "Invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "RandomParameter.h"
#include "TypeCatalogue.h"

namespace stubwright::fuzz {

namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != text.npos;
}

bool AnyInputHasLineBreak(const MethodDescription& method) {
    const auto& entries = method.parameters.Entries();
    return HasLineBreak(method.kind) || HasLineBreak(method.name) ||
           HasLineBreak(method.ownerClass) || HasLineBreak(method.returnType) ||
           std::any_of(entries.begin(), entries.end(), [](const Parameter& entry) {
               return HasLineBreak(entry.name) || HasLineBreak(entry.type);
           });
}

// Every CR is followed by LF and every LF preceded by CR; the text ends in CR LF.
int CountCrLfLines(const std::string& text) {
    int lines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // Each half of a pair checks for the other, and only the LF counts, so "a\r\nb\r\n"
            // gives 2.
            Require(i + 1 < text.size() && text[i + 1] == '\n', "skeleton holds a lone CR");
        } else if (text[i] == '\n') {
            Require(i > 0 && text[i - 1] == '\r', "skeleton holds a lone LF");
            ++lines;
        }
    }
    Require(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0,
            "skeleton does not end in CR LF");
    return lines;
}

}  // namespace

void Require(bool holds, const char* what) {
    if (!holds) {
        // The message goes out before the abort, as nothing after it runs. Callers may therefore
        // treat the condition as true once Require returns.
        std::fprintf(stderr, "Invariant broken: %s\n", what);
        std::abort();
    }
}

void CheckTable(const ParameterTable& table, int rowsSeen) {
    const int rows = table.RowCount();
    Require(rows >= 2, "RowCount below 2");
    // No entries still show one blank data row: 0 or 1 entries give 2 rows, 2 entries give 3.
    Require(rows == std::max<int>(2, static_cast<int>(table.Entries().size()) + 1),
            "RowCount does not match the entries");
    Require(table.CurrentRow() >= 1 && table.CurrentRow() <= rows - 1,
            "current row is not a data row");
    Require(table.CurrentColumn() == ParameterTable::NameColumn ||
                table.CurrentColumn() == ParameterTable::TypeColumn,
            "current column is neither name nor type");
    Require(rowsSeen == rows, "a view's row count, kept from the notifications, differs");
}

void CheckRandomParameter(const std::string& name, const std::string& type) {
    // Must come first: the checks below read name[0] and start at name.begin() + 1.
    Require(name.size() >= 2 && name.size() <= 6, "random name is not 2 to 6 letters long");
    Require(name[0] >= 'A' && name[0] <= 'Z', "random name does not start with a capital");
    Require(std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
            "random name holds more than small letters after its capital");
    Require(!IsReservedName(name), "random name is a reserved word");
    // Starting at kFirstTypeName leaves out the reserved positions, so "Nothing" or "Void" as a
    // type fails here.
    Require(std::find(kTypeCatalogue.begin() + kFirstTypeName, kTypeCatalogue.end(), type) !=
                kTypeCatalogue.end(),
            "random type is not one of the catalogue's type names");
}

void CheckGenerated(const MethodDescription& method, const std::string& declaration,
                    const std::string& skeleton) {
    const std::string head = method.kind + " ";
    // compare copes with a declaration shorter than head and reports a difference, so the substr
    // below cannot start past the end.
    Require(declaration.compare(0, head.size(), head) == 0,
            "declaration does not start with the kind and a blank");
    // For kind "function" and owner "TForm1", a declaration starting "function Sum" must give a
    // skeleton starting "function TForm1.Sum".
    const std::string firstLine =
        head + method.ownerClass + "." + declaration.substr(head.size()) + "\r\n";
    Require(skeleton.compare(0, firstLine.size(), firstLine) == 0,
            "skeleton's first line is not the declaration with the owner class");
    if (!AnyInputHasLineBreak(method)) {
        Require(!HasLineBreak(declaration), "declaration holds a line break");
        Require(CountCrLfLines(skeleton) == 7, "skeleton is not seven lines");
    }
}

}  // namespace stubwright::fuzz
