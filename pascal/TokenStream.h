// The tokens of a unit as the compiler meets them: include files read where they stand, mode
// directives followed, and every token marked with the conditional directives around it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CompilerSymbols.h"
#include "IncludeFinder.h"
#include "ReadConfiguration.h"
#include "Token.h"
#include "Tokenizer.h"

namespace stubwright::pascal {

enum class Mode { Unset, ObjFpc, Delphi, Other };

// One open {$IF...}: its opening directive and the {$ELSEIF}/{$ELSE} passed since, as written.
struct ConditionFrame {
    std::string opening;
    std::vector<std::string> branches;
    bool operator==(const ConditionFrame&) const = default;
};
using Conditions = std::vector<ConditionFrame>;

class TokenStream {
public:
    // includes may be null: then every include directive is an error.
    TokenStream(std::string_view text, std::string name, IncludeFinder* includes,
                const ReadConfiguration& configuration = {},
                BranchReading reading = BranchReading::Taken);

    // The reference stays good until the token is taken: a ring keeps its tokens in place.
    const Token& Peek(size_t ahead = 0) {
        if (ahead >= peeked_) {
            PeekFurther(ahead);
        }
        return ahead_[(head_ + ahead) & (kLookahead - 1)];
    }
    Token Next() {
        if (peeked_ == 0) {
            Fetch(previous_);
            return previous_;
        }
        previous_ = ahead_[head_];
        head_ = (head_ + 1) & (kLookahead - 1);
        --peeked_;
        return previous_;
    }
    // While held, only the taken branches are read, whatever the stream reads otherwise: the
    // statements of a body are counted as the compiler sees them. Hold it from a token in
    // taken branches, with nothing peeked past that token.
    class TakenOnly {
    public:
        explicit TakenOnly(TokenStream& tokens) : tokens_(tokens), before_(tokens.takenOnly_) {
            tokens_.takenOnly_ = true;
        }
        ~TakenOnly() { tokens_.takenOnly_ = before_; }
        TakenOnly(const TakenOnly&) = delete;
        TakenOnly& operator=(const TakenOnly&) = delete;

    private:
        TokenStream& tokens_;
        bool before_;
    };

    // The next word, or the end, passing over symbols, numbers and strings: all that counting the
    // statements of a body needs, without keeping what it passes over.
    Token NextWord() {
        for (;;) {
            if (peeked_ != 0) {
                Next();
            } else {
                Fetch(previous_, true);
            }
            if (previous_.kind == TokenKind::Word || previous_.kind == TokenKind::End) {
                return previous_;
            }
        }
    }

    // The last token Next gave.
    const Token& Previous() const { return previous_; }

    Mode CurrentMode() const { return mode_; }
    // Methods in records: delphi mode, the advancedrecords switch, or no mode named at all
    // (then the compiler's command line decides, and the reader does not refuse).
    bool AdvancedRecords() const;

    Conditions ConditionsOf(const Token& token) const;
    // The number of conditions open at a byte offset of the unit itself.
    size_t ConditionDepthAt(size_t offset) const;
    SourcePosition PositionOf(const Token& token) const;
    const std::string& FileName(int file) const {
        return sources_[static_cast<size_t>(file)]->Name();
    }
    std::string_view SourceText(int file) const {
        return sources_[static_cast<size_t>(file)]->Text();
    }
    // A token inside a condition is said to be read in the configuration's branches.
    [[noreturn]] void Fail(const Token& token, const std::string& what) const;
    // " (read in the branches ... takes ...)" once a condition was evaluated, or empty.
    std::string TakenBranchesHint() const;
    // Fails unless every {$IF...} read so far is closed.
    void RequireConditionsClosed() const;
    // Whether a branch not taken was passed over that holds declarations, not only statements.
    bool PassedOverDeclarations() const { return passedOverDeclarations_; }
    // Conditions that could not be evaluated and were taken as false, FILE:LINE:COLUMN: what.
    const std::vector<std::string>& Notes() const { return notes_; }

private:
    // One open {$IF...} as the configuration reads it.
    struct OpenCondition {
        Token directive;
        bool outerTaken = true;  // every condition around it takes its branch
        bool taken = false;      // its current branch is taken
        bool anyTaken = false;   // one of its branches so far was taken
        bool read = false;       // its current branch is read: taken, or read with the others
    };

    // With wordsOnly, symbols, numbers and strings are passed over.
    void Fetch(Token& token, bool wordsOnly = false);
    void PeekFurther(size_t ahead);
    void Obey(const Token& directive);
    bool Holds(const Token& directive);
    bool Expand(const Token& word);
    bool Taken() const { return openConditions_.empty() || openConditions_.back().taken; }
    bool Read() const { return openConditions_.empty() || openConditions_.back().read; }
    // Whether the branch that starts here is read: taken, or holding what every branch is read
    // for when the stream reads them all.
    bool ReadsBranch(bool taken, bool outerRead) const;
    // An include file named in a branch not taken is not required to be there.
    void Include(const Token& directive, const std::string& name, bool required);
    // The frame of the innermost condition, its conditions around it from parent.
    void NewSnapshot(int parent, ConditionFrame frame);
    void MarkDepth(const Token& directive);

    IncludeFinder* includes_;
    std::vector<std::unique_ptr<Tokenizer>> sources_;  // every source read, by file number
    std::vector<std::unique_ptr<std::string>> includedTexts_;
    std::vector<Tokenizer*> reading_;  // the unit, then the include files open inside it
    std::vector<size_t>
        includeEnds_;  // for each open include, where its directive ends in the unit
    // The tokens peeked and not yet taken: peeked_ of them from head_ on, in a ring.
    static constexpr size_t kLookahead = 4096;
    std::vector<Token> ahead_ = std::vector<Token>(kLookahead);
    size_t head_ = 0;
    size_t peeked_ = 0;
    Token previous_;
    // The conditions tokens stand in, as a tree: each node the innermost frame and its parent's
    // index; 0 stands for none. current_ is where the next token stands.
    struct Snapshot {
        int parent = 0;
        ConditionFrame frame;
    };
    std::vector<Snapshot> snapshots_;
    int current_ = 0;
    std::vector<OpenCondition> openConditions_;
    std::vector<std::pair<size_t, size_t>> depthMarks_;  // offset in the unit, depth after it
    Mode mode_ = Mode::Unset;
    int advancedRecordsSwitch_ = -1;  // -1 not named, 0 off, 1 on
    CompilerSymbols symbols_;
    BranchReading branches_;
    bool passedOverDeclarations_ = false;
    bool passedOverStatements_ = false;
    bool takenOnly_ = false;
    bool nestedComments_ = true;
    bool macros_ = false;
    bool choseBranches_ = false;  // a condition was evaluated
    std::vector<std::string> notes_;
};

}  // namespace stubwright::pascal
