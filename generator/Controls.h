// The operations the window offers the editing rules: the rules see the window only through these.
#pragma once

#include <string>

#include "ParameterTable.h"

namespace stubwright {

enum class Control { MethodType, MethodName, TForm, MethodReturn, MethodDeclaration, MethodCode };

enum class MessageIcon { Warning, Information, Stop };

enum class Page { Create = 0, Result = 1, About = 2 };

inline constexpr int kNoKind = -1;
inline constexpr int kProcedureItem = 0;
inline constexpr int kFunctionItem = 1;

class Controls {
public:
    virtual ~Controls() = default;

    virtual std::string Text(Control control) const = 0;
    // The kind box takes no text; its text follows SelectKind.
    virtual void SetText(Control control, const std::string& text) = 0;
    // kNoKind, kProcedureItem or kFunctionItem; a program-made selection runs no rule.
    virtual void SelectKind(int item) = 0;
    virtual void SetReturnEnabled(bool enabled) = 0;
    virtual bool ReturnEnabled() const = 0;
    virtual void DropDownKindList() = 0;
    // Modal, one OK button; returns when the box is closed.
    virtual void ShowMessage(const std::string& text, const std::string& caption,
                             MessageIcon icon) = 0;
    virtual ParameterTable& Parameters() = 0;
    virtual const ParameterTable& Parameters() const = 0;
    virtual void ShowPage(Page page) = 0;
    virtual void FocusName() = 0;
};

}  // namespace stubwright
