{ A calling convention chosen by a condition, which objfpc mode wants repeated in the body.
  also: -dUSE_CDECL
  complete: -D USE_CDECL }
unit ConventionByCondition;
{$mode objfpc}{$H+}

interface

procedure Notify(Code: Integer); {$ifdef USE_CDECL} cdecl; {$else} register; {$endif}

type
  TSink = class
    procedure Push(Code: Integer); {$ifdef USE_CDECL} cdecl; {$else} register; {$endif}
    procedure Flush; {$ifdef USE_CDECL} cdecl; {$endif}
  end;

implementation

procedure TSink.Flush; {$ifdef USE_CDECL} cdecl; {$endif}
begin
end;

end.
