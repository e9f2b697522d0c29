#include "MemoryControls.h"

#include <array>
#include <string_view>

#include "LineBreaks.h"
#include "MethodDescription.h"

namespace stubwright::cli {

namespace {

// The kind box's items, in item order.
constexpr std::array<std::string_view, 2> kKindItems = {"procedure", "function"};
static_assert(kProcedureItem == 0 && kFunctionItem == 1);

}  // namespace

MemoryControls::MemoryControls(std::ostream& messages)
    : messages_(messages), texts_{{Control::TForm, MethodDescription{}.ownerClass}} {}

int MemoryControls::KindItem(const std::string& kind) {
    for (size_t item = 0; item < kKindItems.size(); ++item) {
        if (kKindItems[item] == kind) {
            return static_cast<int>(item);
        }
    }
    return kNoKind;
}

std::string MemoryControls::Text(Control control) const {
    if (control == Control::MethodType) {
        return kindItem_ == kNoKind ? std::string()
                                    : std::string(kKindItems[static_cast<size_t>(kindItem_)]);
    }
    const auto found = texts_.find(control);
    return found == texts_.end() ? std::string() : found->second;
}

void MemoryControls::SetText(Control control, const std::string& text) {
    if (control != Control::MethodType) {
        texts_[control] = text;
    }
}

void MemoryControls::ShowMessage(const std::string& text, const std::string& /*caption*/,
                                 MessageIcon /*icon*/) {
    messages_ << ReplaceLineBreaks(text, " ") << '\n';
}

}  // namespace stubwright::cli
