{ Bodies with nested routines, local types, case, try and except, and with statements. }
unit NestedBlocks;
{$mode objfpc}{$H+}

interface

uses
  SysUtils;

type
  TParser = class
    function Parse(const Text: string): Integer;
    procedure Reset;
    procedure Skip;
  end;

implementation

function TParser.Parse(const Text: string): Integer;
type
  TState = (sStart, sDigit);
  TCursor = record
    Position: Integer;
  end;

  function Digit(C: Char): Boolean;

    function Between(Low, High: Char): Boolean;
    begin
      Result := (C >= Low) and (C <= High);
    end;

  begin
    Result := Between('0', '9');
  end;

var
  State: TState;
  Cursor: TCursor;
begin
  Result := 0;
  State := sStart;
  Cursor.Position := 1;
  try
    while Cursor.Position <= Length(Text) do
    begin
      case State of
        sStart: if Digit(Text[Cursor.Position]) then State := sDigit;
        sDigit:
          begin
            Result := Result * 10 + Ord(Text[Cursor.Position]) - Ord('0');
          end;
      else
        Break;
      end;
      with Cursor do
        Inc(Position);
    end;
  except
    on E: EConvertError do
      Result := -1;
    else
      raise;
  end;
end;

procedure TParser.Skip;
begin
  case 0 of
    0: ;
  end;
end;

end.
