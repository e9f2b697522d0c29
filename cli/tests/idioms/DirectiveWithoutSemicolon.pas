{ Calling conventions written without the semicolon before them. }
unit DirectiveWithoutSemicolon;
{$mode objfpc}{$H+}

interface

procedure Notify(Code: Integer) cdecl;
function Count: Integer stdcall;

type
  TSink = class
    procedure Push(Code: Integer) cdecl;
    procedure Flush stdcall;
    procedure Close;
  end;

implementation

procedure TSink.Flush stdcall;
begin
end;

function Count: Integer stdcall;
begin
  Result := 0;
end;

end.
