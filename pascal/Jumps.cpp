#include "Jumps.h"

namespace stubwright::pascal {

namespace {

bool Holds(const SourceSpan& span, int file, size_t offset) {
    return span.file == file && span.begin <= offset && offset <= span.end;
}

}  // namespace

SourceSpan HeadingSpanOf(const MethodDeclaration& heading) {
    const SourceSpan& span = heading.headingSpan;
    return span.end != 0 && span.file == heading.nameSpan.file ? span : heading.nameSpan;
}

std::vector<SourceSpan> JumpFrom(const UnitDeclarations& unit, const BodyLinks& links, int file,
                                 size_t offset, JumpTo to) {
    std::vector<SourceSpan> targets;
    if (to != JumpTo::Declaration) {
        for (size_t method = 0; method < unit.methods.size(); ++method) {
            if (Holds(HeadingSpanOf(unit.methods[method]), file, offset)) {
                for (const size_t body : links.ofMethod[method]) {
                    targets.push_back(unit.bodies[body].heading.nameSpan);
                }
                return targets;
            }
        }
    }
    if (to != JumpTo::Body) {
        for (size_t body = 0; body < unit.bodies.size(); ++body) {
            if (Holds(HeadingSpanOf(unit.bodies[body].heading), file, offset)) {
                for (const size_t method : links.ofBody[body].declarations) {
                    targets.push_back(unit.methods[method].nameSpan);
                }
                return targets;
            }
        }
    }
    return targets;
}

}  // namespace stubwright::pascal
