{ $if defined(A) and not defined(B), and its negation, around methods without bodies.
  also: -dWITH_LOG
  also: -dWITH_LOG -dQUIET }
unit DefinedExpression;
{$mode objfpc}{$H+}

interface

type
  TTask = class
  {$if defined(WITH_LOG) and not defined(QUIET)}
    procedure Log(const Line: string);
  {$endif}
  {$if not defined(WITH_LOG) or defined(QUIET)}
    procedure Silence;
  {$endif}
    procedure Run;
  end;

implementation

procedure TTask.Run;
begin
  {$if defined(WITH_LOG) and not defined(QUIET)} Log('run'); {$else} Silence; {$endif}
end;

end.
