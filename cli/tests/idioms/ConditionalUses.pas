{ Units used only under a condition, in the interface and in the implementation.
  also: -dWITH_CLASSES }
unit ConditionalUses;
{$mode objfpc}{$H+}

interface

uses
  {$ifdef UNIX} BaseUnix, {$endif}
  {$ifdef WITH_CLASSES} Classes, {$endif}
  SysUtils;

type
  TProcess = class
    function Id: Integer;
    procedure Kill;
  end;

implementation

uses
  {$ifdef WINDOWS} Windows {$else} Unix {$endif};

function TProcess.Id: Integer;
begin
  Result := FpGetpid;
end;

end.
