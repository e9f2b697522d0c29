{ Brace comments do not nest in delphi mode: the first closing brace ends the comment. }
unit FlatComments;
{$mode delphi}

interface

type
  TNote = class
    procedure Show;
    procedure Hide;
  end;

implementation

{ Hide comes first { as in the old unit }
procedure TNote.Hide;
begin
end;

end.
