{ A type that is a record or an object as a condition chooses, with the same methods.
  also: -dAS_RECORD }
unit RecordOrObject;
{$mode objfpc}{$H+}
{$modeswitch advancedrecords}

interface

type
  TPair = {$ifdef AS_RECORD} record {$else} object {$endif}
    X, Y: Integer;
    procedure Swap;
    function Sum: Integer;
  end;

implementation

function TPair.Sum: Integer;
begin
  Result := X + Y;
end;

end.
