{ $if on FPC_FULLVERSION, with $elseif and $else, choosing the methods declared. }
unit VersionCondition;
{$mode objfpc}{$H+}

interface

type
  TBuffer = class
  {$if FPC_FULLVERSION >= 30000}
    function Size: SizeInt;
    procedure Trim;
  {$elseif FPC_FULLVERSION >= 20600}
    function Size: LongInt;
  {$else}
    {$error Free Pascal 2.6 or later is needed}
  {$endif}
    procedure Clear;
  end;

implementation

{$if FPC_FULLVERSION >= 30000}
procedure TBuffer.Trim;
begin
end;
{$endif}

procedure TBuffer.Clear;
begin
end;

end.
