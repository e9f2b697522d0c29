{ An include file named only in a branch never taken, and not there. }
unit UntakenInclude;
{$mode objfpc}{$H+}
{$ifdef KYLIX}{$I kylix.inc}{$endif}

interface

type
  TPort = class
    procedure Open;
    procedure Close;
  end;

implementation

procedure TPort.Open;
begin
end;

end.
