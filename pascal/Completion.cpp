#include "Completion.h"

#include <map>
#include <optional>
#include <unordered_map>

#include "BodyMatching.h"
#include "Keys.h"
#include "Skeleton.h"
#include "UnitReading.h"

namespace stubwright::pascal {

namespace {

bool IsLineBreak(char c) {
    return c == '\n' || c == '\r';
}

size_t PastLineBreak(std::string_view text, size_t at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
        return at + 2;
    }
    return at + 1;
}

// The start of the line after the one that holds offset, when all that follows offset on its
// line is blanks and comments that close there.
std::optional<size_t> NextLineAfter(std::string_view text, size_t at) {
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ' || c == '\t') {
            ++at;
        } else if (IsLineBreak(c)) {
            return PastLineBreak(text, at);
        } else if (text.substr(at, 2) == "//") {
            while (at < text.size() && !IsLineBreak(text[at])) {
                ++at;
            }
        } else if (c == '{' || text.substr(at, 2) == "(*") {
            const std::string_view closing = c == '{' ? "}" : "*)";
            const size_t end = text.find(closing, at + (c == '{' ? 1 : 2));
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            const std::string_view comment = text.substr(at, end - at);
            if (comment.find_first_of("\r\n") != std::string_view::npos) {
                return std::nullopt;
            }
            at = end + closing.size();
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Past the blanks of the line that starts at lineStart, when it holds nothing else.
std::optional<size_t> PastBlankLine(std::string_view text, size_t lineStart) {
    size_t at = lineStart;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    if (at < text.size() && IsLineBreak(text[at])) {
        return PastLineBreak(text, at);
    }
    return std::nullopt;
}

bool LineBeforeIsBlank(std::string_view text, size_t lineStart) {
    if (lineStart == 0) {
        return true;
    }
    size_t at = lineStart - 1;
    if (text[at] == '\n' && at > 0 && text[at - 1] == '\r') {
        --at;
    }
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) {
        --at;
    }
    return at == 0 || IsLineBreak(text[at - 1]);
}

std::string WithConditions(const std::string& skeleton, const Conditions& conditions,
                           std::string_view lineBreak) {
    std::string text;
    for (const ConditionFrame& frame : conditions) {
        text += frame.opening;
        text += lineBreak;
        for (const std::string& branch : frame.branches) {
            text += branch;
            text += lineBreak;
        }
    }
    text += skeleton;
    for (size_t i = 0; i < conditions.size(); ++i) {
        text += "{$ENDIF}";
        text += lineBreak;
    }
    return text;
}

std::string SkeletonWith(const PlannedBody& body, const MemberScope& scope,
                         std::string_view lineBreak) {
    const MethodDeclaration& method = *body.method;
    const LocalNames locals = FreeLocalNames(method, scope.ClashingNamesOf(method.ownerType));
    return WithConditions(SkeletonText(method, method.owner, locals, lineBreak), body.conditions,
                          lineBreak);
}

}  // namespace

std::string_view LineBreakOf(std::string_view text) {
    const size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos) {
        return "\n";
    }
    if (text[at] == '\n') {
        return "\n";
    }
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

CompletionPlan::CompletionPlan(std::string_view text, const std::string& name,
                               IncludeFinder* includes, const ReadConfiguration& configuration)
    : text_(text), lineBreak_(LineBreakOf(text)) {
    UnitReading reading = ReadUnitForCompletion(text, name, includes, configuration);
    tokens_ = std::move(reading.tokens);
    const bool everyBody = reading.everyBody;
    unit_ = std::move(reading.unit);
    notes_ = std::move(reading.notes);
    const TokenStream& tokens = *tokens_;
    scope_.emplace(unit_.types);
    const std::vector<MissingBody> missing = MissingBodies(unit_, everyBody);
    if (missing.empty()) {
        return;
    }

    // After the last body of the same type that ends its line outside any condition, past one
    // blank line; otherwise before the unit's closing word.
    std::unordered_map<std::string_view, size_t> afterLastBody;
    for (const MethodBody& body : unit_.bodies) {
        const std::string_view ownerKey = OwnerPartOfKey(body.key);
        if (!body.inUnit || ownerKey.empty()) {
            continue;
        }
        std::optional<size_t> place = NextLineAfter(text, body.endOffset);
        if (!place || tokens.ConditionDepthAt(*place) != 0) {
            continue;
        }
        if (const std::optional<size_t> pastBlank = PastBlankLine(text, *place)) {
            place = pastBlank;
        }
        afterLastBody[ownerKey] = *place;
    }
    std::optional<size_t> closingPlace;
    const auto closing = [&]() -> size_t {
        if (closingPlace) {
            return *closingPlace;
        }
        const Token& word = unit_.closing;
        const std::string what = std::string(word.text) + (IsWord(word, "end") ? "." : "");
        if (word.file != 0) {
            tokens.Fail(word, "cannot add bodies before '" + what + "' in an include file");
        }
        size_t lineStart = word.offset;
        while (lineStart > 0 && (text[lineStart - 1] == ' ' || text[lineStart - 1] == '\t')) {
            --lineStart;
        }
        if (lineStart > 0 && !IsLineBreak(text[lineStart - 1])) {
            tokens.Fail(word,
                        "cannot add bodies before '" + what + "': it does not start its line");
        }
        if (tokens.ConditionDepthAt(lineStart) != 0) {
            tokens.Fail(word, "cannot add bodies before '" + what + "' inside {$IF...}");
        }
        closingPlace = lineStart;
        return lineStart;
    };

    bodies_.reserve(missing.size());
    for (const MissingBody& entry : missing) {
        const auto anchor = afterLastBody.find(OwnerKey(entry.method->owner));
        const size_t place = anchor != afterLastBody.end() ? anchor->second : closing();
        bodies_.push_back({entry.method, entry.conditions, place});
    }
}

std::string CompletionPlan::SkeletonOf(const PlannedBody& body) const {
    return SkeletonWith(body, *scope_, lineBreak_);
}

std::vector<Insertion> CompletionPlan::InsertionsFor(
    const std::vector<const PlannedBody*>& bodies) const {
    std::map<size_t, std::string> additions;
    for (const PlannedBody* body : bodies) {
        std::string& addition = additions[body->place];
        if (addition.empty() && !LineBeforeIsBlank(text_, body->place)) {
            addition += lineBreak_;
        }
        addition += SkeletonWith(*body, *scope_, lineBreak_);
        addition += lineBreak_;
    }
    std::vector<Insertion> insertions;
    insertions.reserve(additions.size());
    for (auto& [offset, addition] : additions) {
        insertions.push_back({offset, std::move(addition)});
    }
    return insertions;
}

Completion CompleteUnit(std::string_view text, const std::string& name, IncludeFinder* includes,
                        const ReadConfiguration& configuration) {
    const CompletionPlan plan(text, name, includes, configuration);
    Completion completion;
    completion.notes = plan.Notes();
    std::vector<const PlannedBody*> all;
    for (const PlannedBody& body : plan.Bodies()) {
        all.push_back(&body);
        completion.skeletons.push_back(plan.SkeletonOf(body));
    }
    completion.insertions = plan.InsertionsFor(all);

    size_t added = 0;
    for (const Insertion& insertion : completion.insertions) {
        added += insertion.text.size();
    }
    completion.text.reserve(text.size() + added);
    size_t copied = 0;
    for (const Insertion& insertion : completion.insertions) {
        completion.text.append(text.substr(copied, insertion.offset - copied));
        completion.text += insertion.text;
        copied = insertion.offset;
    }
    completion.text.append(text.substr(copied));
    return completion;
}

}  // namespace stubwright::pascal
