{ Methods declared only under a condition and never defined: their bodies go under it too.
  also: -dDEBUG_DUMP }
unit MethodOnlyWhenDefined;
{$mode objfpc}{$H+}

interface

type
  TTree = class
    procedure Add(Value: Integer);
  {$ifdef DEBUG_DUMP}
    procedure Dump;
  {$else}
    procedure Check;
  {$endif}
    procedure Clear;
  end;

implementation

procedure TTree.Add(Value: Integer);
begin
end;

end.
