// A generated unit of about the given number of lines: classes of twelve methods, every second
// one with a body, or each one or none.
#pragma once

#include <algorithm>
#include <string>

namespace stubwright::bench {

enum class Bodies { EverySecond, All, None };

// One class of twelve declared methods, and their bodies: about 100 lines.
inline void AppendClass(std::string& interfacePart, std::string& implementationPart, int number,
                        Bodies bodies) {
    const std::string name = "TWidget" + std::to_string(number);
    interfacePart += "  { " + name + " keeps a value and draws it. }\n  " + name +
                     " = class(TComponent)\n  private\n    FValue: Integer;\n"
                     "    FItems: array of string;\n  public\n";
    for (int method = 0; method < 12; ++method) {
        const std::string suffix = std::to_string(method);
        const std::string heading =
            method % 3 == 0
                ? "function Compute" + suffix + "(A, B: Integer; const S: string = 'x'): Integer"
            : method % 3 == 1 ? "procedure Update" + suffix + "(var X: Double; out Done: Boolean)"
                              : "procedure Notify" + suffix + "(Sender: TObject)";
        interfacePart += "    " + heading + "; virtual;\n";
        if (bodies == Bodies::All || (bodies == Bodies::EverySecond && method % 2 == 0)) {
            const size_t space = heading.find(' ');
            implementationPart += heading.substr(0, space + 1) + name + "." +
                                  heading.substr(space + 1) +
                                  ";\nvar\n  i: Integer;\nbegin\n"
                                  "  for i := 0 to 10 do\n  begin\n"
                                  "    if i mod 2 = 0 then\n      Inc(FValue, i);\n  end;\n";
            if (method % 3 == 0) {
                implementationPart += "  Result := FValue; // end;\n";
            }
            implementationPart += "end;\n\n";
        }
    }
    interfacePart += "    property Value: Integer read FValue write FValue;\n  end;\n\n";
}

inline std::string GeneratedUnit(int lines, Bodies bodies = Bodies::EverySecond) {
    std::string interfacePart =
        "unit Widgets;\n{$mode objfpc}{$H+}\ninterface\nuses Classes;\ntype\n";
    std::string implementationPart = "implementation\n\n";
    long counted = 6;
    for (int number = 0; counted < lines; ++number) {
        const size_t interfaceBefore = interfacePart.size();
        const size_t implementationBefore = implementationPart.size();
        AppendClass(interfacePart, implementationPart, number, bodies);
        counted += std::count(interfacePart.begin() + static_cast<long>(interfaceBefore),
                              interfacePart.end(), '\n') +
                   std::count(implementationPart.begin() + static_cast<long>(implementationBefore),
                              implementationPart.end(), '\n');
    }
    return interfacePart + implementationPart + "end.\n";
}

// One class of the given number of methods, none of them with a body.
inline std::string OneClassUnit(int methods) {
    std::string text =
        "unit Big;\n{$mode objfpc}{$H+}\ninterface\ntype\n  TBig = class\n  public\n";
    for (int method = 0; method < methods; ++method) {
        text +=
            "    procedure Method" + std::to_string(method) + "(A: Integer; const S: string);\n";
    }
    return text + "  end;\n\nimplementation\n\nend.\n";
}

}  // namespace stubwright::bench
