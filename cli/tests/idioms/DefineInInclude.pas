{ $define and $undef in the unit and in an include file decide later branches. }
unit DefineInInclude;
{$mode objfpc}{$H+}
{$define HAS_STREAMS}
{$I features.inc}

interface

uses
  Classes;

type
  TStore = class
  {$ifdef HAS_STREAMS}
    procedure Save(Stream: TStream);
  {$endif}
  {$ifdef HAS_FILES}
    procedure SaveToFile(const Name: string);
  {$endif}
    procedure Load;
  end;

implementation

{$ifndef HAS_FILES}
  {$error features.inc defines HAS_FILES}
{$endif}
{$ifdef HAS_STREAMS}
  Streams were turned off by features.inc
{$endif}

procedure TStore.Load;
begin
end;

end.
