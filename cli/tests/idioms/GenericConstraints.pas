{ Generic constraints: class and constructor together, a class type, record; delphi mode only. }
unit GenericConstraints;
{$mode delphi}

interface

type
  TFactory<T: class, constructor> = class
    function Make: T;
    procedure Forget(Item: T);
  end;

  TKeeper<T: TObject; K: record> = class
    procedure Keep(Item: T; const Key: K);
  end;

implementation

function TFactory<T>.Make: T;
begin
  Result := T.Create;
end;

end.
