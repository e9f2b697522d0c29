// Where a unit's declarations and bodies are not in step: a method without a body, a body whose
// heading differs from its declaration, and a body whose type declares no such method.
#pragma once

#include <string>
#include <vector>

#include "BodyLinks.h"
#include "Completion.h"

namespace stubwright::pascal {

enum class FindingKind { NoBody, HeadingDiffers, NoDeclaration };

struct Finding {
    FindingKind kind;
    SourceSpan name;  // the declaration's name for a missing body, else the body's name
    std::string message;
    // For a heading that differs: the body, and the declaration it is compared with.
    const MethodDeclaration* body = nullptr;
    const MethodDeclaration* declaration = nullptr;
};

// By file, then by place in it.
std::vector<Finding> FindingsOf(const CompletionPlan& plan, const BodyLinks& links);

// How body's heading differs from declaration's, as "B: Integer here, B: Int64 there", or empty
// where they agree. Default values and directives belong to the declaration alone and do not
// count; names and types compare without regard to case and blanks.
std::string HeadingDifference(const MethodDeclaration& body, const MethodDeclaration& declaration);

// TMain.Sum, or Sum for a plain routine.
std::string QualifiedName(const MethodDeclaration& method);

}  // namespace stubwright::pascal
