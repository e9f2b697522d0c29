// The texts by which a body is matched with its declaration: case and blanks do not count, type
// parameters of an owner do not either (TBox<T>.Get and TBox.Get are one method).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Declarations.h"

namespace stubwright::pascal {

// Lower case; blanks kept only between two letters or digits.
std::string TextKey(std::string_view text);
void AppendTextKey(std::string& key, std::string_view text);
// TOuter<T>.TInner -> touter.tinner
std::string OwnerKey(std::string_view owner);
std::string ParametersKey(const std::vector<ParameterDeclaration>& parameters);
// The count and modifiers of the parameters, without their types.
std::string ShapeKey(const std::vector<ParameterDeclaration>& parameters);
// owner.name(parameters), "class " before a class constructor's or destructor's name, and
// ":result" after an operator's.
std::string MethodKey(const MethodDeclaration& method);
// The owner's part of a method key, as OwnerKey writes it: empty for a plain routine.
inline std::string_view OwnerPartOfKey(std::string_view methodKey) {
    const std::string_view named = methodKey.substr(0, methodKey.find('('));
    return named.substr(0, named.rfind('.'));
}

}  // namespace stubwright::pascal
