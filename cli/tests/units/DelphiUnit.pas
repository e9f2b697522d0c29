{ Declarations in delphi mode for stubwright-cli complete. }
unit DelphiUnit;
{$mode delphi}
interface

uses
  SysUtils, Generics.Collections;

type
  TStack<T> = class
  private
    FItems: TList<T>;
  public
    constructor Create;
    procedure Push(const Item: T);
    function Pop: T;
    function Peek(Variable: Integer): T;
    type
      TEnumerator = class
        function MoveNext: Boolean;
      end;
  end;

  TMapper = class
    function Map<TIn, TOut>(const Value: TIn): TOut;
    procedure Handler(Sender: TObject); virtual; stdcall;
  end;

  TMoney = record
    Cents: Int64;
    class operator Add(const A, B: TMoney): TMoney;
    class operator Implicit(const Value: Int64): TMoney;
    class function Zero: TMoney; static;
    procedure Clear;
  end;

  TMoneyHelper = record helper for TMoney
    function Text: string;
  end;

procedure Report(const Values: array of const);

implementation

procedure TStack<T>.Push(const Item: T);
begin
  FItems.Add(Item);
end;

end.
