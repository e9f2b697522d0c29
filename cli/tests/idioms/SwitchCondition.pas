{ $ifopt R+ choosing code by a switch from the command line or set in the unit.
  also: -Cr }
unit SwitchCondition;
{$mode objfpc}{$H+}

interface

type
  TRange = class
    function Check(I: Integer): Boolean;
    procedure Reset;
    function Clamp(I: Integer): Integer;
  end;

implementation

{$ifopt R+}
function TRange.Check(I: Integer): Boolean;
begin
  Result := I >= 0;
{$else}
function TRange.Check(I: Integer): Boolean;
begin
  Result := True;
{$endif}
end;

{$R+}
{$ifopt R-}
  Range checks were turned on just above
{$endif}

function TRange.Clamp(I: Integer): Integer;
begin
  Result := I;
end;

end.
