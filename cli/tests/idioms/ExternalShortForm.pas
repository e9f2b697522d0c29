{ Routines of the interface made external in the implementation by a heading without parameters. }
unit ExternalShortForm;
{$mode delphi}

interface

function getpid: LongInt; cdecl;
function getppid: LongInt; cdecl;
procedure Start;
procedure Finish;

implementation

function getpid; external 'c' name 'getpid';
function getppid; external 'c';

procedure Start;
begin
end;

end.
