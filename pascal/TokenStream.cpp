#include "TokenStream.h"

#include <algorithm>

#include "AsciiCase.h"
#include "ConditionExpression.h"
#include "Directive.h"
#include "Switches.h"
#include "Words.h"

namespace stubwright::pascal {

namespace {

constexpr size_t kMaxIncludeDepth = 32;

}  // namespace

TokenStream::TokenStream(std::string_view text, std::string name, IncludeFinder* includes,
                         const ReadConfiguration& configuration, BranchReading reading)
    : includes_(includes), symbols_(SymbolsFor(configuration)), branches_(reading) {
    sources_.push_back(std::make_unique<Tokenizer>(text, 0, std::move(name)));
    nestedComments_ = configuration.compiler == Compiler::FreePascal;
    sources_.back()->SetNestedComments(nestedComments_);
    reading_.push_back(sources_.back().get());
    snapshots_.emplace_back();
}

bool TokenStream::AdvancedRecords() const {
    if (advancedRecordsSwitch_ >= 0) {
        return advancedRecordsSwitch_ == 1 || mode_ == Mode::Delphi;
    }
    return mode_ == Mode::Delphi || mode_ == Mode::Unset;
}

void TokenStream::PeekFurther(size_t ahead) {
    if (ahead >= kLookahead) {
        Fail(previous_, "this is too long to look past");
    }
    while (peeked_ <= ahead) {
        Fetch(ahead_[(head_ + peeked_) & (kLookahead - 1)]);
        ++peeked_;
    }
}

SourcePosition TokenStream::PositionOf(const Token& token) const {
    return sources_[static_cast<size_t>(token.file)]->PositionOf(token);
}

void TokenStream::Fail(const Token& token, const std::string& what) const {
    // Code in a branch chosen for one compiler often stops another.
    const std::string hint = TakenBranchesHint();
    const bool hinted = token.conditions == 0 || what.find(hint) != std::string::npos;
    throw ReadError(PositionOf(token), hinted ? what : what + hint);
}

std::string TokenStream::TakenBranchesHint() const {
    if (!choseBranches_) {
        return {};
    }
    return std::string(" (read in the branches ") +
           (symbols_.Target() == Compiler::Delphi ? "Delphi 12 for 64-bit Windows"
                                                  : "Free Pascal 3.2.2 on this system") +
           " takes; another compiler or other symbols take others)";
}

void TokenStream::RequireConditionsClosed() const {
    if (!openConditions_.empty()) {
        const Token& opening = openConditions_.back().directive;
        Fail(opening, std::string(opening.text) + " is not closed by {$ENDIF}");
    }
}

size_t TokenStream::ConditionDepthAt(size_t offset) const {
    // A directive that starts at the offset is still ahead of it.
    const auto after = std::lower_bound(
        depthMarks_.begin(), depthMarks_.end(), offset,
        [](const std::pair<size_t, size_t>& mark, size_t value) { return mark.first < value; });
    return after == depthMarks_.begin() ? 0 : std::prev(after)->second;
}

void TokenStream::Fetch(Token& token, bool wordsOnly) {
    for (;;) {
        if (takenOnly_ ? Taken() : Read()) {
            if (wordsOnly) {
                reading_.back()->NextWordOrDirective(token);
            } else {
                reading_.back()->Next(token);
            }
        } else {
            reading_.back()->NextDirective(
                token, takenOnly_ ? passedOverStatements_ : passedOverDeclarations_);
        }
        if (token.kind == TokenKind::Directive) {
            Obey(token);
            continue;
        }
        if (token.kind == TokenKind::End) {
            if (reading_.size() > 1) {
                reading_.pop_back();
                includeEnds_.pop_back();
                continue;
            }
            RequireConditionsClosed();
        }
        if (macros_ && token.kind == TokenKind::Word && Expand(token)) {
            continue;
        }
        token.conditions = current_;
        token.taken = Taken();
        return;
    }
}

// With {$MACRO ON}, a symbol given a value stands for the tokens of that value.
bool TokenStream::Expand(const Token& word) {
    std::optional<std::string> value = symbols_.ValueOf(word.text);
    if (!value) {
        return false;
    }
    if (reading_.size() > kMaxIncludeDepth) {
        Fail(word, "macros nest too deep");
    }
    includedTexts_.push_back(std::make_unique<std::string>(std::move(*value)));
    const int file = static_cast<int>(sources_.size());
    sources_.push_back(std::make_unique<Tokenizer>(*includedTexts_.back(), file,
                                                   "macro " + std::string(word.text)));
    sources_.back()->SetNestedComments(nestedComments_);
    includeEnds_.push_back(includeEnds_.empty() ? word.offset + word.text.size()
                                                : includeEnds_.front());
    reading_.push_back(sources_.back().get());
    return true;
}

void TokenStream::NewSnapshot(int parent, ConditionFrame frame) {
    current_ = static_cast<int>(snapshots_.size());
    snapshots_.push_back({parent, std::move(frame)});
}

Conditions TokenStream::ConditionsOf(const Token& token) const {
    Conditions conditions;
    for (int at = token.conditions; at != 0; at = snapshots_[static_cast<size_t>(at)].parent) {
        conditions.push_back(snapshots_[static_cast<size_t>(at)].frame);
    }
    std::reverse(conditions.begin(), conditions.end());
    return conditions;
}

void TokenStream::MarkDepth(const Token& directive) {
    const size_t offset = includeEnds_.empty() ? directive.offset : includeEnds_.front();
    depthMarks_.emplace_back(offset, openConditions_.size());
}

bool TokenStream::ReadsBranch(bool taken, bool outerRead) const {
    return taken || (branches_ == BranchReading::All && outerRead &&
                     reading_.back()->BranchHolds(kBranchWords));
}

bool TokenStream::Holds(const Token& directive) {
    choseBranches_ = true;
    const ConditionResult result = EvaluateConditionalDirective(directive.text, symbols_);
    if (result.holds) {
        return *result.holds;
    }
    notes_.push_back(ReadError(PositionOf(directive),
                               "cannot tell whether " + std::string(directive.text) + " holds (" +
                                   result.reason + "), so its branch is not taken")
                         .Message());
    return false;
}

void TokenStream::Obey(const Token& token) {
    const Directive directive = ClassifyDirective(token.text);
    const std::string text(token.text);
    switch (directive.kind) {
        case DirectiveKind::If: {
            NewSnapshot(current_, {text, {}});
            OpenCondition opened{token, Taken()};
            opened.taken = opened.outerTaken && Holds(token);
            opened.anyTaken = opened.taken;
            opened.read = ReadsBranch(opened.taken, Read());
            openConditions_.push_back(opened);
            MarkDepth(token);
            return;
        }
        case DirectiveKind::ElseIf:
        case DirectiveKind::Else: {
            if (openConditions_.empty()) {
                Fail(token, text + " without {$IF}");
            }
            const Snapshot& innermost = snapshots_[static_cast<size_t>(current_)];
            ConditionFrame frame = innermost.frame;
            frame.branches.push_back(text);
            NewSnapshot(innermost.parent, std::move(frame));
            OpenCondition& open = openConditions_.back();
            open.taken = open.outerTaken && !open.anyTaken &&
                         (directive.kind == DirectiveKind::Else || Holds(token));
            open.anyTaken = open.anyTaken || open.taken;
            open.read = ReadsBranch(open.taken,
                                    openConditions_.size() < 2 || openConditions_.rbegin()[1].read);
            return;
        }
        case DirectiveKind::EndIf: {
            if (openConditions_.empty()) {
                Fail(token, text + " without {$IF}");
            }
            current_ = snapshots_[static_cast<size_t>(current_)].parent;
            openConditions_.pop_back();
            MarkDepth(token);
            return;
        }
        default:
            break;
    }
    if (!Taken()) {
        // A branch not taken is read for what it declares; what it would switch, it does not.
        if (directive.kind == DirectiveKind::Include && Read() && !takenOnly_) {
            Include(token, directive.argument, false);
        }
        return;
    }
    switch (directive.kind) {
        case DirectiveKind::Mode: {
            const std::string mode = AsciiLower(directive.argument);
            mode_ = mode == "objfpc"                              ? Mode::ObjFpc
                    : mode == "delphi" || mode == "delphiunicode" ? Mode::Delphi
                                                                  : Mode::Other;
            symbols_.SetMode(mode);
            nestedComments_ = mode == "objfpc" || mode == "fpc";
            for (const std::unique_ptr<Tokenizer>& source : sources_) {
                source->SetNestedComments(nestedComments_);
            }
            break;
        }
        case DirectiveKind::ModeSwitch: {
            const std::string modeSwitch = AsciiLower(directive.argument);
            if (modeSwitch.rfind("advancedrecords", 0) == 0) {
                const std::string_view rest = std::string_view(modeSwitch).substr(15);
                advancedRecordsSwitch_ = rest.find('-') == std::string_view::npos &&
                                                 rest.find("off") == std::string_view::npos
                                             ? 1
                                             : 0;
            }
            break;
        }
        case DirectiveKind::Include:
            Include(token, directive.argument, true);
            break;
        default:
            if (ApplySymbolDirective(token.text, symbols_)) {
                break;
            }
            if (const std::optional<bool> macros = MacroSwitch(token.text)) {
                macros_ = *macros;
                break;
            }
            ApplySwitches(token.text, symbols_);
            break;
    }
}

void TokenStream::Include(const Token& directive, const std::string& name, bool required) {
    std::optional<IncludedText> found;
    try {
        if (includes_ != nullptr) {
            found = includes_->Find(name, sources_[static_cast<size_t>(directive.file)]->Name());
        }
    } catch (const IncludeUnreadable& error) {
        // Not a text that cannot be read as Pascal, a file that cannot be read at all.
        throw IncludeUnreadable(ReadError(PositionOf(directive), error.what()).Message());
    }
    if (!found) {
        if (!required) {
            return;
        }
        Fail(directive, "cannot find include file " + name);
    }
    if (reading_.size() > kMaxIncludeDepth) {
        Fail(directive, "include files nest too deep");
    }
    includedTexts_.push_back(std::make_unique<std::string>(std::move(found->text)));
    const int file = static_cast<int>(sources_.size());
    sources_.push_back(
        std::make_unique<Tokenizer>(*includedTexts_.back(), file, std::move(found->path)));
    sources_.back()->SetNestedComments(nestedComments_);
    includeEnds_.push_back(includeEnds_.empty() ? directive.offset + directive.text.size()
                                                : includeEnds_.front());
    reading_.push_back(sources_.back().get());
}

}  // namespace stubwright::pascal
