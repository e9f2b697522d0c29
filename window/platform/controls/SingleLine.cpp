#include "platform/controls/SingleLine.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Sees each edit with the caret after what was just put in: a line break before the caret is the
// first of that insertion, which ends there.
class LineBreakCutter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        caret = std::clamp(caret, 0, static_cast<int>(text.size()));
        const QStringView inserted = QStringView(text).first(caret);
        const auto lineBreak = std::find_if(inserted.begin(), inserted.end(), [](QChar c) {
            return c == QLatin1Char('\r') || c == QLatin1Char('\n');
        });
        if (lineBreak != inserted.end()) {
            const auto cut = static_cast<int>(lineBreak - inserted.begin());
            text.remove(cut, caret - cut);
            caret = cut;
        }
        return Acceptable;
    }
};

}  // namespace

void MakeSingleLine(QLineEdit* field) {
    field->setMaxLength(std::numeric_limits<int>::max());
    field->setValidator(new LineBreakCutter(field));
}

}  // namespace platform
