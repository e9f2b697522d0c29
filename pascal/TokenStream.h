// The tokens of a unit as the compiler meets them: include files read where they stand, mode
// directives followed, and every token marked with the conditional directives around it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "IncludeFinder.h"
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
    TokenStream(std::string_view text, std::string name, IncludeFinder* includes);

    const Token& Peek(size_t ahead = 0);
    Token Next();

    Mode CurrentMode() const { return mode_; }
    // Methods in records: delphi mode, the advancedrecords switch, or no mode named at all
    // (then the compiler's command line decides, and the reader does not refuse).
    bool AdvancedRecords() const;

    const Conditions& ConditionsOf(const Token& token) const {
        return snapshots_[static_cast<size_t>(token.conditions)];
    }
    // The number of conditions open at a byte offset of the unit itself.
    size_t ConditionDepthAt(size_t offset) const;
    SourcePosition PositionOf(const Token& token) const;
    std::string_view SourceText(int file) const {
        return sources_[static_cast<size_t>(file)]->Text();
    }
    [[noreturn]] void Fail(const Token& token, const std::string& what) const;
    // Fails unless every {$IF...} read so far is closed.
    void RequireConditionsClosed() const;

private:
    Token Fetch();
    void Obey(const Token& directive);
    void Include(const Token& directive, const std::string& name);
    void NewSnapshot(Conditions conditions);
    void MarkDepth(const Token& directive);

    IncludeFinder* includes_;
    std::vector<std::unique_ptr<Tokenizer>> sources_;  // every source read, by file number
    std::vector<std::unique_ptr<std::string>> includedTexts_;
    std::vector<Tokenizer*> reading_;  // the unit, then the include files open inside it
    std::vector<size_t>
        includeEnds_;  // for each open include, where its directive ends in the unit
    std::deque<Token> ahead_;
    std::vector<Conditions> snapshots_;
    std::vector<Token> openConditions_;
    std::vector<std::pair<size_t, size_t>> depthMarks_;  // offset in the unit, depth after it
    Mode mode_ = Mode::Unset;
    int advancedRecordsSwitch_ = -1;  // -1 not named, 0 off, 1 on
};

}  // namespace stubwright::pascal
