// An in-memory window for driving the editing rules in tests: it records what the rules ask of it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Controls.h"

namespace stubwright::testing {

// Stands in for the window by keeping its state in plain public fields that tests set and read
// directly. Calls made through Controls change those fields, and texts, list drops, messages and
// focus moves are also logged in events in the order they come. Setters do nothing further, so a
// test must call a rule itself after changing the kind or a text.
struct ShownMessage {
    std::string text, caption;
    MessageIcon icon;
};

class FakeControls : public Controls {
public:
    std::string Text(Control control) const override {
        // The kind text is derived from kindItem, so a value stored under MethodType in texts is
        // never returned; tests choose the kind through kindItem or SelectKind.
        if (control == Control::MethodType) {
            return kindItem == kProcedureItem  ? "procedure"
                   : kindItem == kFunctionItem ? "function"
                                               : "";
        }
        const auto found = texts.find(control);
        // A control that was never written reads as empty, so tests set just the texts they need.
        return found == texts.end() ? std::string() : found->second;
    }
    void SetText(Control control, const std::string& text) override {
        events.push_back("text");
        texts[control] = text;
    }
    void SelectKind(int item) override { kindItem = item; }
    void SetReturnEnabled(bool enabled) override { returnEnabled = enabled; }
    bool ReturnEnabled() const override { return returnEnabled; }
    void DropDownKindList() override { events.push_back("dropdown"); }
    void ShowMessage(const std::string& text, const std::string& caption,
                     MessageIcon icon) override {
        events.push_back("message");
        messages.push_back({text, caption, icon});
    }
    ParameterTable& Parameters() override { return table; }
    const ParameterTable& Parameters() const override { return table; }
    void ShowPage(Page shown) override { page = shown; }
    void FocusName() override { events.push_back("focus"); }

    std::map<Control, std::string> texts{{Control::TForm, "TForm1"}};
    int kindItem = kNoKind;
    bool returnEnabled = true;
    ParameterTable table;
    Page page = Page::About;
    std::vector<ShownMessage> messages;
    std::vector<std::string> events;
};

}  // namespace stubwright::testing
