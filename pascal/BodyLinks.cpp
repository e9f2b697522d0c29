#include "BodyLinks.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "Keys.h"

namespace stubwright::pascal {

namespace {

std::string_view NamedPart(std::string_view key) {
    return key.substr(0, key.find('('));
}

}  // namespace

BodyLinks LinkBodies(const UnitDeclarations& unit) {
    std::vector<std::string> keys;
    keys.reserve(unit.methods.size());
    for (const MethodDeclaration& method : unit.methods) {
        keys.push_back(MethodKey(method));
    }
    // Keyed by views of keys, which stay in place once all are made.
    std::unordered_map<std::string_view, std::vector<size_t>> byKey;
    std::unordered_map<std::string_view, std::vector<size_t>> byName;
    for (size_t method = 0; method < keys.size(); ++method) {
        byKey[keys[method]].push_back(method);
        byName[NamedPart(keys[method])].push_back(method);
    }

    BodyLinks links;
    links.ofBody.resize(unit.bodies.size());
    links.candidatesOfBody.resize(unit.bodies.size());
    links.ofMethod.resize(unit.methods.size());
    for (size_t body = 0; body < unit.bodies.size(); ++body) {
        const std::string& key = unit.bodies[body].key;
        BodyLink& link = links.ofBody[body];
        if (const auto exact = byKey.find(key); exact != byKey.end()) {
            link.declarations = exact->second;
        } else if (const auto named = byName.find(NamedPart(key)); named != byName.end()) {
            links.candidatesOfBody[body] = named->second;
            // One method declared several times, in branches of a condition, is still one.
            const std::string& first = keys[named->second.front()];
            bool oneMethod = true;
            for (const size_t method : named->second) {
                oneMethod = oneMethod && keys[method] == first;
            }
            if (oneMethod) {
                link.declarations = named->second;
                link.byNameOnly = true;
            } else {
                link.ambiguous = true;
            }
        }
        for (const size_t method : link.declarations) {
            links.ofMethod[method].push_back(body);
        }
    }
    return links;
}

}  // namespace stubwright::pascal
