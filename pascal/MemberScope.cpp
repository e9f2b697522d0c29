#include "MemberScope.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace stubwright::pascal {

namespace {

// i, variable, or either followed by digits: the names FreeLocalNames may choose.
bool CouldBeLocal(std::string_view key) {
    for (const std::string_view base : {std::string_view("i"), std::string_view("variable")}) {
        if (key.substr(0, base.size()) == base &&
            std::all_of(key.begin() + static_cast<std::ptrdiff_t>(base.size()), key.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            return true;
        }
    }
    return false;
}

}  // namespace

MemberScope::MemberScope(const std::vector<TypeDeclaration>& types) : types_(types) {
    ownClashing_.resize(types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string& key = types[i].key;
        const size_t dot = key.rfind('.');
        byName_[dot == std::string::npos ? key : key.substr(dot + 1)].push_back(i);
        for (const std::string& name : types[i].memberNames) {
            if (CouldBeLocal(name)) {
                ownClashing_[i].push_back(name);
            }
        }
    }
}

const std::vector<std::string>& MemberScope::ClashingNamesOf(int type) const {
    const auto [cached, added] = inScope_.try_emplace(type);
    if (!added) {
        return cached->second;
    }
    std::vector<std::string>& names = cached->second;
    std::vector<size_t> pending;
    std::unordered_set<size_t> seen;
    if (type >= 0) {
        pending.push_back(static_cast<size_t>(type));
    }
    while (!pending.empty()) {
        const size_t index = pending.back();
        pending.pop_back();
        if (!seen.insert(index).second) {
            continue;
        }
        names.insert(names.end(), ownClashing_[index].begin(), ownClashing_[index].end());
        const TypeDeclaration& declaration = types_[index];
        if (declaration.outer >= 0) {
            pending.push_back(static_cast<size_t>(declaration.outer));
        }
        for (const std::string& ancestor : declaration.ancestorNames) {
            const auto found = byName_.find(ancestor);
            if (found != byName_.end()) {
                pending.insert(pending.end(), found->second.begin(), found->second.end());
            }
        }
    }
    return names;
}

}  // namespace stubwright::pascal
