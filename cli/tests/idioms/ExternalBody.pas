{ Routines of the interface made external in the implementation, and a forward declaration. }
unit ExternalBody;
{$mode objfpc}{$H+}

interface

function getpid: LongInt; cdecl;
function getppid: LongInt; cdecl;
procedure Start;
procedure Finish;

implementation

function getpid: LongInt; cdecl; external 'c' name 'getpid';
function getppid: LongInt; cdecl; external 'c';

procedure Step; forward;

procedure Start;
begin
  Step;
end;

procedure Step;
begin
end;

end.
