{ Variant records, whose case shares the record's end, in a class, a type and a var section. }
unit VariantRecords;
{$mode objfpc}{$H+}

interface

type
  TValue = record
    case Kind: Byte of
      0: (I: Integer);
      1: (S: Single; Extra: record case Boolean of True: (B: Byte); False: (C: Char); end);
  end;

  TSlot = class
    Data: record
      case Integer of
        0: (Whole: Int64);
        1: (Low, High: LongInt);
    end;
    procedure Fill;
    procedure Empty;
  end;

var
  Last: record
    case Boolean of
      True: (Count: Integer);
      False: (Size: Word);
  end;

implementation

procedure TSlot.Fill;
var
  Local: record
    case Byte of
      0: (A: Word);
      1: (B, C: Byte);
  end;
begin
  Local.A := 0;
  Data.Whole := Local.A;
end;

end.
