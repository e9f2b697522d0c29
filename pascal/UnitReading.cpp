#include "UnitReading.h"

#include <unordered_set>

#include "BodyMatching.h"
#include "UnitReader.h"

namespace stubwright::pascal {

namespace {

// Where a span stands, named by its file's path so that two readings that open different
// include files still agree.
std::string PlaceKey(const TokenStream& tokens, const SourceSpan& span) {
    return tokens.FileName(span.file) + '\n' + std::to_string(span.begin) + '\n' +
           std::to_string(span.end);
}

std::unordered_set<std::string> BodiedMethods(const UnitDeclarations& unit,
                                              const TokenStream& tokens) {
    std::unordered_set<const MethodDeclaration*> missing;
    for (const MissingBody& entry : MissingBodies(unit)) {
        missing.insert(entry.method);
    }
    std::unordered_set<std::string> bodied;
    for (const MethodDeclaration& method : unit.methods) {
        if (missing.count(&method) == 0) {
            bodied.insert(PlaceKey(tokens, method.nameSpan));
        }
    }
    return bodied;
}

// Why the reading of every branch cannot stand for the compiler's, or empty when it can: it
// must hold every body and declaration the compiler's holds, and give a body to every method
// that has one there.
std::string Disagreement(const UnitReading& taken, const UnitReading& all) {
    std::unordered_set<std::string> places;
    for (const MethodBody& body : all.unit.bodies) {
        places.insert(PlaceKey(*all.tokens, body.span));
    }
    for (const MethodBody& body : taken.unit.bodies) {
        if (places.count(PlaceKey(*taken.tokens, body.span)) == 0) {
            return "a body reads otherwise there";
        }
    }
    places.clear();
    for (const MethodDeclaration& method : all.unit.methods) {
        places.insert(PlaceKey(*all.tokens, method.nameSpan));
    }
    for (const MethodDeclaration& method : taken.unit.methods) {
        if (places.count(PlaceKey(*taken.tokens, method.nameSpan)) == 0) {
            return "a declaration reads otherwise there";
        }
    }
    const std::unordered_set<std::string> bodiedThere = BodiedMethods(all.unit, *all.tokens);
    for (const std::string& method : BodiedMethods(taken.unit, *taken.tokens)) {
        if (bodiedThere.count(method) == 0) {
            return "a body matches otherwise there";
        }
    }
    return {};
}

UnitReading Read(std::string_view text, const std::string& name, IncludeFinder* includes,
                 const ReadConfiguration& configuration, BranchReading branches) {
    UnitReading reading;
    reading.tokens = std::make_unique<TokenStream>(text, name, includes, configuration, branches);
    UnitReader(*reading.tokens, reading.unit).ReadUnit();
    return reading;
}

}  // namespace

UnitReading ReadUnitForCompletion(std::string_view text, const std::string& name,
                                  IncludeFinder* includes, const ReadConfiguration& configuration) {
    UnitReading taken = Read(text, name, includes, configuration, BranchReading::Taken);
    taken.notes = taken.tokens->Notes();
    if (!taken.tokens->PassedOverDeclarations()) {
        taken.everyBody = true;
        return taken;
    }
    std::string reason;
    try {
        UnitReading all = Read(text, name, includes, configuration, BranchReading::All);
        reason = Disagreement(taken, all);
        if (reason.empty()) {
            all.notes = std::move(taken.notes);
            all.everyBody = true;
            return all;
        }
    } catch (const ReadError& error) {
        reason = error.Message();
    } catch (const IncludeUnreadable& error) {
        reason = error.what();
    }
    taken.notes.push_back(name + ": methods declared in branches not taken are passed over, " +
                          "since every branch together cannot be read: " + reason);
    return taken;
}

}  // namespace stubwright::pascal
