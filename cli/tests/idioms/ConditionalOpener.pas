{ A block opened by try or by begin as a condition chooses, closed by one shared end.
  also: -dSAFE }
unit ConditionalOpener;
{$mode objfpc}{$H+}

interface

type
  TWorker = class
    procedure Run;
    procedure Stop;
    procedure Pause;
  end;

implementation

procedure TWorker.Run;
begin
  {$ifdef SAFE} try {$else} begin {$endif}
    Stop;
  {$ifdef SAFE} finally
    Pause;
  {$endif} end;
end;

procedure TWorker.Stop;
begin
end;

end.
