// The Create page held in memory, so that the core's rules run without a window; its message
// boxes become lines on an error stream.
#pragma once

#include <map>
#include <ostream>
#include <string>

#include "Controls.h"

namespace stubwright::cli {

class MemoryControls : public Controls {
public:
    explicit MemoryControls(std::ostream& messages);

    // The item whose text is kind, or kNoKind when the kind box holds no such item.
    static int KindItem(const std::string& kind);

    std::string Text(Control control) const override;
    void SetText(Control control, const std::string& text) override;
    void SelectKind(int item) override { kindItem_ = item; }
    void SetReturnEnabled(bool enabled) override { returnEnabled_ = enabled; }
    bool ReturnEnabled() const override { return returnEnabled_; }
    void DropDownKindList() override {}
    // One line: a message's own line breaks become blanks.
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override;
    ParameterTable& Parameters() override { return parameters_; }
    const ParameterTable& Parameters() const override { return parameters_; }
    void ShowPage(Page /*page*/) override {}
    void FocusName() override {}

private:
    std::ostream& messages_;
    std::map<Control, std::string> texts_;
    int kindItem_ = kNoKind;
    bool returnEnabled_ = true;
    ParameterTable parameters_;
};

}  // namespace stubwright::cli
