{ Delphi attributes before types, fields, methods and parameters, several in one bracket.
  fpc: no }
unit Attributes;
{$ifdef FPC}{$mode delphi}{$endif}

interface

type
  EntityAttribute = class(TCustomAttribute)
  end;

  ColumnAttribute = class(TCustomAttribute)
    constructor Create(const Name: string);
  end;

  [Entity]
  TCustomer = class
  private
    [Column('ID')]
    FId: Integer;
  public
    procedure Load(const [ref] Source: TCustomer);
    procedure Merge([ref] const Other: TCustomer);
    [Entity, Column('SAVE')]
    procedure Save;
    [Column('NAME')] function Name: string;
  end;

implementation

constructor ColumnAttribute.Create(const Name: string);
begin
end;

procedure TCustomer.Load(const [ref] Source: TCustomer);
begin
  FId := Source.FId;
end;

procedure TCustomer.Merge([ref] const Other: TCustomer);
begin
end;

end.
