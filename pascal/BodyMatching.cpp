#include "BodyMatching.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Directive.h"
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
// Keyed by views of keys kept elsewhere, which outlive the map.
template <typename Value>
using KeyViewMap = std::unordered_map<std::string_view, Value>;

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
    bool declaredOnce = true;  // or always under the same conditions
    std::vector<const MethodBody*> bodies;
};

// A body inside one more condition than its declaration, directly in one of its branches:
// that frame, else empty.
const ConditionFrame* BranchFrame(const Conditions& declaration, const MethodBody& body) {
    if (body.conditions.size() != declaration.size() + 1 ||
        !std::equal(declaration.begin(), declaration.end(), body.conditions.begin())) {
        return nullptr;
    }
    return &body.conditions.back();
}

// Where a method has bodies only in some branches of a condition, and none for the others, the
// conditions under which it lacks one: the same opening, the branches seen, and {$ELSE}. Empty
// where its bodies cover it, or where they stand in a way this does not follow.
std::optional<Conditions> Uncovered(const Declared& entry) {
    const Conditions& declaration = entry.missing.conditions;
    const ConditionFrame* widest = nullptr;
    std::vector<bool> branches;
    for (const MethodBody* body : entry.bodies) {
        if (body->conditions == declaration) {
            return std::nullopt;
        }
        const ConditionFrame* frame = BranchFrame(declaration, *body);
        if (frame == nullptr || (widest != nullptr && frame->opening != widest->opening)) {
            return std::nullopt;
        }
        const size_t branch = frame->branches.size();
        if (!frame->branches.empty() &&
            ClassifyDirective(frame->branches.back()).kind == DirectiveKind::Else) {
            return std::nullopt;  // bodies up to an {$ELSE} are not followed here
        }
        branches.resize(std::max(branches.size(), branch + 1));
        branches[branch] = true;
        if (widest == nullptr || branch >= widest->branches.size()) {
            widest = frame;
        }
    }
    if (widest == nullptr || std::find(branches.begin(), branches.end(), false) != branches.end()) {
        return std::nullopt;
    }
    Conditions lacking = declaration;
    lacking.push_back(*widest);
    lacking.back().branches.emplace_back("{$ELSE}");
    return lacking;
}

struct SameName {
    size_t first = 0;  // the first declared method of this owner and name
    int count = 0;     // how many are declared, overloads each once
};

}  // namespace

std::vector<MissingBody> MissingBodies(const UnitDeclarations& unit, bool seesEveryBody) {
    // One entry per method, whatever conditions it is declared under. Reserved, so that the
    // maps' views of the entries' keys stay good.
    std::vector<Declared> declared;
    declared.reserve(unit.methods.size());
    KeyViewMap<size_t> declaredByKey;
    declaredByKey.reserve(unit.methods.size());
    KeyViewMap<SameName> byName;
    byName.reserve(unit.methods.size());
    for (const MethodDeclaration& method : unit.methods) {
        std::string key = MethodKey(method);
        if (const auto found = declaredByKey.find(key); found != declaredByKey.end()) {
            Declared& entry = declared[found->second];
            entry.declaredOnce =
                entry.declaredOnce && entry.missing.conditions == method.conditions;
            entry.missing.conditions =
                CommonConditions(entry.missing.conditions, method.conditions);
            continue;
        }
        declared.push_back({{&method, method.conditions}, std::move(key), false, true, {}});
        const std::string_view added = declared.back().key;
        declaredByKey.emplace(added, declared.size() - 1);
        const auto [named, first] =
            byName.try_emplace(NamedPart(added), SameName{declared.size() - 1, 0});
        ++named->second.count;
    }

    // A method that is not overloaded has one body, whatever its heading says: delphi mode lets
    // it leave out the parameters, and a type may go by another alias.
    KeyMap<int> strayShapes;  // bodies of no declared key
    for (const MethodBody& body : unit.bodies) {
        if (const auto found = declaredByKey.find(body.key); found != declaredByKey.end()) {
            declared[found->second].bodied = true;
            declared[found->second].bodies.push_back(&body);
        } else {
            ++strayShapes[std::string(NamedPart(body.key)) + '(' + body.shapeKey + ')'];
        }
        if (const auto named = byName.find(NamedPart(body.key));
            named != byName.end() && named->second.count == 1) {
            Declared& entry = declared[named->second.first];
            entry.bodied = true;
            if (std::find(entry.bodies.begin(), entry.bodies.end(), &body) == entry.bodies.end()) {
                entry.bodies.push_back(&body);
            }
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
            ++unmatchedShapes[shapeOf(entry)];
        }
    }
    std::vector<MissingBody> missing;
    for (const Declared& entry : declared) {
        if (entry.bodied) {
            if (seesEveryBody && entry.declaredOnce) {
                if (std::optional<Conditions> lacking = Uncovered(entry)) {
                    missing.push_back({entry.missing.method, std::move(*lacking)});
                }
            }
            continue;
        }
        const std::string shape = shapeOf(entry);
        const auto stray = strayShapes.find(shape);
        if (unmatchedShapes[shape] == 1 && stray != strayShapes.end() && stray->second == 1) {
            continue;
        }
        missing.push_back(entry.missing);
    }
    return missing;
}

}  // namespace stubwright::pascal
