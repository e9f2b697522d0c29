{ No mode of its own: compiled both with -Mobjfpc and with -Mdelphi. }
unit NeutralUnit;

interface

uses
  Classes;

type
  TWorker = class(TComponent)
  private
    FCount: Integer;
  public
    constructor Create(AOwner: TComponent); override;
    procedure Run(i: Integer); cdecl;
    function Result2(const A, B: string): string; stdcall;
    class function Instance: TWorker;
    procedure Paint(var Msg); message 15;
    property Count: Integer read FCount;
  end;

function Add(A, B: Integer): Integer; stdcall;

implementation

end.
