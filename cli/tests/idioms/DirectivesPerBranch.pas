{ Directives chosen by a condition, and two headings in two branches sharing one body.
  also: -dFAST
  also: -dWIDE }
unit DirectivesPerBranch;
{$mode objfpc}{$H+}

interface

type
  TMath = class
    function Twice(X: Integer): Integer; {$ifdef FAST} inline; {$else} virtual; {$endif}
  {$ifdef WIDE}
    procedure Put(X: Int64);
  {$else}
    procedure Put(X: Integer);
  {$endif}
    procedure Clear;
    function Half(X: Integer): Integer;
  end;

implementation

function TMath.Twice(X: Integer): Integer; {$ifdef FAST} inline; {$endif}
begin
  Result := 2 * X;
end;

{$ifdef WIDE}
procedure TMath.Put(X: Int64);
{$else}
procedure TMath.Put(X: Integer);
{$endif}
begin
end;

function TMath.Half(X: Integer): Integer;
begin
  Result := X div 2;
end;

end.
