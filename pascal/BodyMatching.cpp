#include "BodyMatching.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Keys.h"

namespace stubwright::pascal {

namespace {

Conditions CommonConditions(const Conditions& a, const Conditions& b) {
    Conditions common;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        common.push_back(a[i]);
    }
    return common;
}

std::string NamedKey(const MethodDeclaration& method) {
    return OwnerKey(method.owner) + '.' + TextKey(method.name);
}

struct Declared {
    MissingBody missing;
    std::string key;
    std::string named;
};

}  // namespace

std::vector<MissingBody> MissingBodies(const UnitDeclarations& unit) {
    // One entry per method, whatever conditions it is declared under.
    std::vector<Declared> declared;
    std::unordered_map<std::string, size_t> declaredByKey;
    std::unordered_map<std::string, int> overloads;
    for (const MethodDeclaration& method : unit.methods) {
        const std::string key = MethodKey(method);
        const auto [found, added] = declaredByKey.try_emplace(key, declared.size());
        if (added) {
            declared.push_back({{&method, method.conditions}, key, NamedKey(method)});
            ++overloads[declared.back().named];
        } else {
            Conditions& conditions = declared[found->second].missing.conditions;
            conditions = CommonConditions(conditions, method.conditions);
        }
    }

    std::unordered_set<std::string> written;
    std::unordered_set<std::string> writtenNames;
    std::unordered_map<std::string, int> strayShapes;  // bodies of no declared key
    for (const MethodBody& body : unit.bodies) {
        const std::string named = body.ownerKey + '.' + body.nameKey;
        const std::string key = named + '(' + body.parametersKey + ')';
        written.insert(key);
        writtenNames.insert(named);
        if (declaredByKey.count(key) == 0) {
            ++strayShapes[named + '(' + body.shapeKey + ')'];
        }
    }

    // A method that is not overloaded has one body, whatever its heading says: delphi mode lets
    // it leave out the parameters, and a type may go by another alias.
    std::vector<const Declared*> unmatched;
    std::unordered_map<std::string, int> unmatchedShapes;
    for (const Declared& entry : declared) {
        if (written.count(entry.key) != 0 ||
            (overloads[entry.named] == 1 && writtenNames.count(entry.named) != 0)) {
            continue;
        }
        unmatched.push_back(&entry);
        ++unmatchedShapes[entry.named + '(' + ShapeKey(entry.missing.method->parameters) + ')'];
    }
    std::vector<MissingBody> missing;
    for (const Declared* entry : unmatched) {
        const std::string shape =
            entry->named + '(' + ShapeKey(entry->missing.method->parameters) + ')';
        const auto stray = strayShapes.find(shape);
        if (unmatchedShapes[shape] == 1 && stray != strayShapes.end() && stray->second == 1) {
            continue;
        }
        missing.push_back(entry->missing);
    }
    return missing;
}

}  // namespace stubwright::pascal
