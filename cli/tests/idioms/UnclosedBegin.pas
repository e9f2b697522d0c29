{ A body whose begin is never closed, followed by another method's heading.
  error: 19:1 }
unit UnclosedBegin;
{$mode objfpc}{$H+}

interface

type
  TPlayer = class
    procedure Play;
    procedure Stop;
    procedure Pause;
  end;

implementation

procedure TPlayer.Play;
var Count: Integer;
begin
  Count := 0;
  if Count = 0 then
    Stop;

procedure TPlayer.Stop;
begin
end;

end.
