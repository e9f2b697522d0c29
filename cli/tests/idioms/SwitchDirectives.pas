{ $I+ and $I- that include nothing, $I %DATE% giving text, and directives in star comments. }
unit SwitchDirectives;
{$mode objfpc}{$H+}
{$I+}

interface

const
  Built = {$I %DATE%};

type
  TLog = class
    procedure Open(const Name: string);
    procedure Close;
    procedure Flush;
  end;

implementation

(*$I-*)
procedure TLog.Open(const Name: string);
var
  F: Text;
begin
  Assign(F, Name);
  Rewrite(F);
  {$I+}
  if IOResult <> 0 then
    Exit;
  Close;
end;
(*$IOCHECKS ON*)

(*$ifdef NEVER_DEFINED*)
  This text is never compiled
(*$endif*)

procedure TLog.Flush;
begin
end;

end.
