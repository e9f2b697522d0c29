#include "BodyMatching.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Keys.h"

namespace stubwright::pascal {

namespace {

// Maps looked up by a part of a key, without building a string for it.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
template <typename Value>
using KeyMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

Conditions CommonConditions(const Conditions& a, const Conditions& b) {
    Conditions common;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        common.push_back(a[i]);
    }
    return common;
}

// owner.name, the key without its parameters.
std::string_view NamedPart(std::string_view key) {
    return key.substr(0, key.find('('));
}

struct Declared {
    MissingBody missing;
    std::string key;
    bool bodied = false;
};

struct SameName {
    size_t first = 0;  // the first declared method of this owner and name
    int count = 0;     // how many are declared, overloads each once
};

}  // namespace

std::vector<MissingBody> MissingBodies(const UnitDeclarations& unit) {
    // One entry per method, whatever conditions it is declared under.
    std::vector<Declared> declared;
    declared.reserve(unit.methods.size());
    KeyMap<size_t> declaredByKey;
    declaredByKey.reserve(unit.methods.size());
    KeyMap<SameName> byName;
    for (const MethodDeclaration& method : unit.methods) {
        std::string key = MethodKey(method);
        const auto [found, added] = declaredByKey.try_emplace(key, declared.size());
        if (added) {
            const auto [named, first] =
                byName.try_emplace(std::string(NamedPart(key)), SameName{declared.size(), 0});
            ++named->second.count;
            declared.push_back({{&method, method.conditions}, std::move(key)});
        } else {
            Conditions& conditions = declared[found->second].missing.conditions;
            conditions = CommonConditions(conditions, method.conditions);
        }
    }

    // A method that is not overloaded has one body, whatever its heading says: delphi mode lets
    // it leave out the parameters, and a type may go by another alias.
    KeyMap<int> strayShapes;  // bodies of no declared key
    for (const MethodBody& body : unit.bodies) {
        if (const auto found = declaredByKey.find(body.key); found != declaredByKey.end()) {
            declared[found->second].bodied = true;
        } else {
            ++strayShapes[std::string(NamedPart(body.key)) + '(' + body.shapeKey + ')'];
        }
        if (const auto named = byName.find(NamedPart(body.key));
            named != byName.end() && named->second.count == 1) {
            declared[named->second.first].bodied = true;
        }
    }

    std::vector<const Declared*> unmatched;
    KeyMap<int> unmatchedShapes;
    const auto shapeOf = [](const Declared& entry) {
        return std::string(NamedPart(entry.key)) + '(' +
               ShapeKey(entry.missing.method->parameters) + ')';
    };
    for (const Declared& entry : declared) {
        if (!entry.bodied) {
            unmatched.push_back(&entry);
            ++unmatchedShapes[shapeOf(entry)];
        }
    }
    std::vector<MissingBody> missing;
    for (const Declared* entry : unmatched) {
        const std::string shape = shapeOf(*entry);
        const auto stray = strayShapes.find(shape);
        if (unmatchedShapes[shape] == 1 && stray != strayShapes.end() && stray->second == 1) {
            continue;
        }
        missing.push_back(entry->missing);
    }
    return missing;
}

}  // namespace stubwright::pascal
