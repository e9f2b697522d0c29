{ A whole implementation section in each branch of a condition.
  also: -uUNIX }
unit ImplementationPerBranch;
{$mode objfpc}{$H+}

interface

type
  TClock = class
    function Seconds: Int64;
    procedure Reset;
  end;

{$ifdef UNIX}
implementation

uses
  BaseUnix;

function TClock.Seconds: Int64;
begin
  Result := FpTime;
end;
{$else}
implementation

uses
  SysUtils;

function TClock.Seconds: Int64;
begin
  Result := Trunc(Now * 86400);
end;
{$endif}

end.
