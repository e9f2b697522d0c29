{ asm blocks with @@end and @begin labels, and begin or end in their comments; an assembler routine. }
unit AsmBlocks;
{$mode objfpc}{$H+}
{$asmmode intel}

interface

type
  TCounter = class
    function AddOne(X: Int64): Int64;
    function CountDown(N: Int64): Int64;
    procedure Reset;
  end;

function Zero: Int64; assembler;

implementation

function TCounter.AddOne(X: Int64): Int64;
begin
  asm
    mov rax, X
    test rax, rax
    jz @@end      // end: nothing to add
    add rax, 1
  @@end:
    mov Result, rax  { begin again }
  end;
end;

function Zero: Int64; assembler; nostackframe;
asm
    xor rax, rax
    jmp @end
  @begin:
    (* end *)
  @end:
end;

function TCounter.CountDown(N: Int64): Int64;
begin
  Result := N - 1;
end;

end.
