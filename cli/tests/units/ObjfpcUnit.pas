{ Declarations in objfpc mode for stubwright-cli complete; every body is added by the test. }
unit ObjfpcUnit;
{$mode objfpc}{$H+}
{$modeswitch advancedrecords}
{$modeswitch typehelpers}
interface

uses
  Classes, SysUtils;

type
  TShape = class;
  TShapeClass = class of TShape;

  IDrawable = interface
    ['{8C5B4F8E-2D1A-4C37-9E51-6F0A2B3C4D5E}']
    procedure Draw;
  end;

  { A comment that looks like code: procedure TShape.Fake; }
  TShape = class(TInterfacedObject, IDrawable)
  private
    FName: string;
    i: Integer;
    const Sides = 4;
  strict private
    class var Count: Integer;
  protected
    function GetArea: Double; virtual; abstract;
  public
    type
      TCorner = class
        procedure Move(const DX, DY: Integer; var Moved; out Done: Boolean);
      end;
    constructor Create(const AName: string = 'shape'); virtual;
    destructor Destroy; override;
    procedure Draw;
    function Scale(Factor: Integer): Integer; overload;
    function Scale(Factor: Double): Double; overload;
    procedure Notify(var Message); message 1024;
    class function Make: TShape; static;
    class procedure Register;
    procedure Callback(Variable: Pointer); cdecl;
    procedure WinCallback(Handle: THandle); stdcall;
    function Describe(const Fmt: string; const Args: array of const): string;
    function Sum(const Values: array of Integer): Int64;
    procedure Untyped(const Source; var Dest; Size: SizeInt);
    procedure Ready; inline;
    {$IFDEF STUBWRIGHT_NEVER_DEFINED}
    procedure OnlyWhenDefined(Missing: TTypeThatDoesNotExist);
    {$ELSE}
    procedure OtherwiseThis;
    {$ENDIF}
    property Name: string read FName write FName;
    property Area: Double read GetArea;
  end;

  TSquare = class(TShape)
  private
    Variable: Double;
  protected
    function GetArea: Double; override;
  public
    function Diagonal: Double;
  end;

  generic TBox<T> = class
  private
    FItem: T;
  public
    function Get: T;
    procedure Put(const Item: T);
    type
      TLid = class
        function Opened: Boolean;
      end;
  end;

  TConverter = class
    generic function Convert<TFrom, TTo>(const Value: TFrom): TTo;
  end;

  TVector = record
    X, Y: Double;
    class operator +(const A, B: TVector): TVector;
    class operator =(const A, B: TVector): Boolean;
    class operator :=(const A: Double): TVector;
    function Length: Double;
    constructor Create(AX, AY: Double);
    case Integer of
      0: (Z: Double);
      1: (Raw: Int64);
  end;

  TCounter = object
    Value: Integer;
    constructor Init;
    destructor Done; virtual;
    procedure Increment; virtual;
  end;

  TShapeHelper = class helper for TShape
    function Twice: TShape;
  end;

  TVectorHelper = record helper for TVector
    function IsZero: Boolean;
  end;

  TIntegerHelper = type helper for Integer
    function Doubled: Integer;
  end;

  TNotify = procedure(Sender: TObject) of object;
  TCompare = function(A, B: Pointer): Integer; cdecl;

{$I ObjfpcDeclarations.inc}

procedure Log(const Text: string; Level: Integer = 0);
function Clamp(Value, Low, High: Integer): Integer; inline;
operator * (const A: TVector; F: Double) R: TVector;
function LibcRand: Integer; cdecl; external 'c' name 'rand';

implementation

const
  Sample = 'procedure TShape.Draw; begin end;';

// procedure TShape.Register; begin end;
(* constructor TShape.Create; begin end; *)

function TShape.Scale(Factor: Integer): Integer;
begin
  Result := Factor * Sides;
end;

initialization
  if Sample = '' then Halt(1);
end.
