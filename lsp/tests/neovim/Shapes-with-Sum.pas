unit Shapes;

{$mode objfpc}{$H+}

interface

type
  TMain = class
  private
    FTotal: Integer;
  public
    function Sum(A, B: Integer): Integer;
    procedure Clear;
    { Größe 📐 } function Scale(Factor: Double): Double;
    property Total: Integer read FTotal;
  end;

function Twice(X: Integer): Integer;

implementation

procedure TMain.Clear;
begin
  FTotal := 0;
end;

function TMain.Sum(A:Integer; B:Integer):Integer;
var Variable:Integer;
begin
    // TODO add your handling code here:
    
    Result:=Variable;
end;

end.
