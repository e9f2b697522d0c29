{ A class helper with strict private and public sections, and a type helper. }
unit ClassHelpers;
{$mode objfpc}{$H+}
{$modeswitch typehelpers}

interface

type
  TObjectHelper = class helper for TObject
  strict private
    function Tag: Integer;
  public
    function Describe: string;
  end;

  TIntegerHelper = type helper for Integer
    function Doubled: Integer;
  end;

implementation

function TObjectHelper.Tag: Integer;
begin
  Result := 0;
end;

end.
