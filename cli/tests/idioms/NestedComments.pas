{ Brace comments nest in objfpc mode: an inner closing brace does not end the outer comment. }
unit NestedComments;
{$mode objfpc}{$H+}

interface

type
  TNote = class
    procedure Show;
    procedure Hide;
  end;

implementation

{ Show is to be written again { the old one crashed }:
procedure TNote.Show;
begin
end;
}

procedure TNote.Hide;
begin
end;

end.
