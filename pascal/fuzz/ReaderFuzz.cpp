// Feeds any bytes to the reader, as a unit to complete and as a declaration. It must never
// crash; a unit it completes must be its input with whole lines added, which a second run
// leaves alone, and which holds no second body of any method in any configuration; a
// declaration written back must read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Completion.h"
#include "DeclarationReader.h"
#include "ReadError.h"
#include "Skeleton.h"
#include "UnitReader.h"

namespace stubwright::pascal {
namespace {

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// An include file for any name that starts with "a", so that included text gets read too.
class SomeIncludes : public IncludeFinder {
public:
    std::optional<IncludedText> Find(const std::string& name, const std::string&) override {
        if (name.empty() || name[0] != 'a') {
            return std::nullopt;
        }
        return IncludedText{name, "procedure Included; {$IFDEF X} procedure Other; {$ENDIF}"};
    }
};

// The input's lines, each with its line end, are the output's lines with some taken out.
bool InputLinesKept(std::string_view input, std::string_view output) {
    size_t in = 0;
    size_t out = 0;
    // CR LF, LF and a lone CR each end a line.
    const auto nextLine = [](std::string_view text, size_t at) {
        const size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) {
            return text.size();
        }
        return text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    };
    while (in < input.size()) {
        const std::string_view line = input.substr(in, nextLine(input, in) - in);
        for (;;) {
            if (out >= output.size()) {
                return false;
            }
            const size_t end = nextLine(output, out);
            const bool same = output.substr(out, end - out) == line;
            out = end;
            if (same) {
                break;
            }
        }
        in += line.size();
    }
    return true;
}

// How many bodies each method has, as the compiler reads the unit with symbol defined (or none);
// empty when the unit cannot be read so.
std::optional<std::map<std::string, int>> BodiesByMethod(std::string_view text,
                                                         const char* symbol) {
    SomeIncludes includes;
    ReadConfiguration configuration;
    if (symbol != nullptr) {
        configuration.defines.emplace_back(symbol);
    }
    try {
        TokenStream tokens(text, "fuzz", &includes, configuration, BranchReading::Taken);
        UnitDeclarations unit;
        UnitReader(tokens, unit).ReadUnit();
        std::map<std::string, int> counts;
        for (const MethodBody& body : unit.bodies) {
            ++counts[body.key];
        }
        return counts;
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

// A method that had a body gets none more, and one without gets one, whichever symbols decide.
void CheckNoSecondBody(std::string_view input, std::string_view output) {
    for (const char* symbol : {static_cast<const char*>(nullptr), "X", "Y"}) {
        const auto before = BodiesByMethod(input, symbol);
        const auto after = BodiesByMethod(output, symbol);
        if (!before || !after) {
            continue;
        }
        for (const auto& [method, count] : *after) {
            const auto had = before->find(method);
            Check(count <= std::max(had == before->end() ? 0 : had->second, 1),
                  "no method gets a second body");
        }
    }
}

void CompleteOnce(std::string_view input) {
    SomeIncludes includes;
    Completion completion;
    try {
        completion = CompleteUnit(input, "fuzz", &includes);
    } catch (const ReadError&) {
        return;
    }
    size_t added = 0;
    for (const Insertion& insertion : completion.insertions) {
        Check(insertion.offset == 0 || input[insertion.offset - 1] == '\n' ||
                  input[insertion.offset - 1] == '\r',
              "bodies start a line");
        added += insertion.text.size();
    }
    Check(completion.text.size() == input.size() + added, "only the insertions are added");
    Check(InputLinesKept(input, completion.text), "every input line is kept, in order");
    Check(CompleteUnit(completion.text, "fuzz", &includes).text == completion.text,
          "a second run adds nothing");
    CheckNoSecondBody(input, completion.text);
}

void ReadDeclarationOnce(std::string_view input) {
    const DeclarationReading reading = ReadFirstDeclaration(input);
    if (!reading.method) {
        Check(!reading.error.empty(), "a refusal says why");
        return;
    }
    const std::string line = DeclarationLine(*reading.method);
    const DeclarationReading again = ReadFirstDeclaration(line);
    Check(again.method.has_value(), "a written declaration reads back");
    Check(DeclarationLine(*again.method) == line, "and writes back the same");
    SkeletonText(*reading.method, "TOwner", FreeLocalNames(*reading.method, {}), "\n");
}

}  // namespace
}  // namespace stubwright::pascal

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    stubwright::pascal::CompleteOnce(input);
    stubwright::pascal::ReadDeclarationOnce(input);
    return 0;
}
