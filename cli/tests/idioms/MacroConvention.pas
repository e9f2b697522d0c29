{ A calling convention given by a macro, as Free Pascal's own bindings do. }
unit MacroConvention;
{$mode objfpc}{$H+}
{$macro on}
{$define extdecl := cdecl}

interface

procedure Notify(Code: Integer); extdecl;

type
  TSink = class
    procedure Push(Code: Integer); extdecl;
    procedure Flush; extdecl;
  end;

implementation

procedure TSink.Flush; extdecl;
begin
end;

end.
