// The five inputs of one generation, as the controls of the Create page hold them.
#pragma once

#include <string>

#include "ParameterTable.h"

namespace stubwright {

struct MethodDescription {
    std::string kind;  // "procedure", "function", or empty when nothing is chosen
    std::string name;
    std::string ownerClass = "TForm1";
    std::string returnType;
    ParameterTable parameters;
};

}  // namespace stubwright
