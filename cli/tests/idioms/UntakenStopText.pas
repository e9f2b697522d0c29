{ Text meant to stop the compiler, in branches that are never taken. }
unit UntakenStopText;
{$mode objfpc}{$H+}

interface

{$ifdef NEVER_DEFINED}
  'Unsupported Operating System'
{$endif}

type
  TProbe = class
    function Name: string;
    function Kind: Integer;
    function Version: Integer;
  end;

implementation

{$ifdef LINUX}
function TProbe.Name: string;
begin
  Result := 'linux';
end;
{$else}
  Kylix isn't supported
  {$error Only Linux is supported}
{$endif}

{$ifdef VER80} #ERROR function TProbe.Kind: Integer; {$endif}

function TProbe.Version: Integer;
begin
  Result := 1;
end;

end.
