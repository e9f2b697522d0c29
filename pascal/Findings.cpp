#include "Findings.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "Keys.h"

namespace stubwright::pascal {

namespace {

std::string ParameterText(const ParameterDeclaration& parameter) {
    std::string text = parameter.modifier.empty() ? "" : parameter.modifier + " ";
    text += parameter.name;
    if (!parameter.type.empty()) {
        text += ": " + parameter.type;
    }
    return text;
}

bool SameParameter(const ParameterDeclaration& a, const ParameterDeclaration& b) {
    return a.modifier == b.modifier && TextKey(a.name) == TextKey(b.name) &&
           TextKey(a.type) == TextKey(b.type);
}

// How many parameters agree from the first on, the result last: the nearest declaration agrees
// the longest.
size_t Agreement(const MethodDeclaration& body, const MethodDeclaration& declaration) {
    size_t agreed = 0;
    while (agreed < body.parameters.size() && agreed < declaration.parameters.size() &&
           SameParameter(body.parameters[agreed], declaration.parameters[agreed])) {
        ++agreed;
    }
    return agreed;
}

bool InDelphiShortForm(const MethodDeclaration& body) {
    // Delphi's mode lets a body leave out its parameters and result.
    return body.mode == Mode::Delphi && !body.hasParameterList && body.returnType.empty();
}

std::string KindText(const MethodDeclaration& method) {
    static constexpr const char* kKinds[] = {"procedure", "function", "constructor", "destructor",
                                             "operator"};
    return (method.classMethod ? "class " : "") +
           std::string(kKinds[static_cast<size_t>(method.kind)]);
}

std::string ResultText(const MethodDeclaration& method) {
    return method.returnType.empty() ? "no result" : "result " + method.returnType;
}

}  // namespace

std::string QualifiedName(const MethodDeclaration& method) {
    return method.owner.empty() ? method.name : method.owner + "." + method.name;
}

std::string HeadingDifference(const MethodDeclaration& body, const MethodDeclaration& declaration) {
    if (InDelphiShortForm(body)) {
        return {};
    }
    const size_t agreed = Agreement(body, declaration);
    if (agreed < body.parameters.size() || agreed < declaration.parameters.size()) {
        const std::string here = agreed < body.parameters.size()
                                     ? ParameterText(body.parameters[agreed])
                                     : "no parameter " + std::to_string(agreed + 1);
        const std::string there = agreed < declaration.parameters.size()
                                      ? ParameterText(declaration.parameters[agreed])
                                      : "no parameter " + std::to_string(agreed + 1);
        return here + " here, " + there + " there";
    }
    if (TextKey(body.returnType) != TextKey(declaration.returnType) &&
        declaration.kind != RoutineKind::Operator) {
        return ResultText(body) + " here, " + ResultText(declaration) + " there";
    }
    if (body.classMethod != declaration.classMethod) {
        return KindText(body) + " here, " + KindText(declaration) + " there";
    }
    return {};
}

std::vector<Finding> FindingsOf(const CompletionPlan& plan, const BodyLinks& links) {
    const UnitDeclarations& unit = plan.Unit();
    std::vector<Finding> findings;
    for (const PlannedBody& missing : plan.Bodies()) {
        findings.push_back({FindingKind::NoBody, missing.method->nameSpan,
                            "No body for " + QualifiedName(*missing.method)});
    }
    std::vector<std::string> typeKeys;
    for (const TypeDeclaration& type : unit.types) {
        typeKeys.push_back(type.key);
    }
    for (size_t index = 0; index < unit.bodies.size(); ++index) {
        const MethodDeclaration& body = unit.bodies[index].heading;
        const BodyLink& link = links.ofBody[index];
        const std::vector<size_t>& candidates =
            link.declarations.empty() ? links.candidatesOfBody[index] : link.declarations;
        if (candidates.empty()) {
            const std::string owner = OwnerKey(body.owner);
            if (!owner.empty() &&
                std::find(typeKeys.begin(), typeKeys.end(), owner) != typeKeys.end()) {
                findings.push_back({FindingKind::NoDeclaration, body.nameSpan,
                                    QualifiedName(body) + " is not declared in " + body.owner});
            }
            continue;
        }
        // Of the overloads, one still without a body of its own, and that agrees the longest.
        const MethodDeclaration* nearest = nullptr;
        std::pair<bool, size_t> nearestScore;
        for (const size_t method : candidates) {
            const std::pair<bool, size_t> score{links.ofMethod[method].empty(),
                                                Agreement(body, unit.methods[method])};
            if (nearest == nullptr || score > nearestScore) {
                nearest = &unit.methods[method];
                nearestScore = score;
            }
        }
        const std::string difference = HeadingDifference(body, *nearest);
        if (difference.empty()) {
            continue;
        }
        findings.push_back(
            {FindingKind::HeadingDiffers, body.nameSpan,
             "Heading of " + QualifiedName(body) + " differs from " +
                 (link.ambiguous ? "its nearest declaration, of " +
                                       std::to_string(candidates.size()) + " overloads"
                                 : std::string("its declaration")) +
                 ": " + difference,
             &body, nearest});
    }
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.name.file, a.name.begin) < std::tie(b.name.file, b.name.begin);
    });
    return findings;
}

}  // namespace stubwright::pascal
