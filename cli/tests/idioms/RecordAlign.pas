{ Records closed by end align 16, which Delphi accepts and Free Pascal 3.2.2 refuses.
  fpc: no
  complete: --compiler delphi }
unit RecordAlign;

interface

type
  TVector = record
    X, Y, Z: Single;
    function Length: Single;
    procedure Scale(Factor: Single);
  end align 16;

  TCell = record
    Value: Byte;
    procedure Clear;
  end align 8;

implementation

function TVector.Length: Single;
begin
  Result := Sqrt(X * X + Y * Y + Z * Z);
end;

end.
