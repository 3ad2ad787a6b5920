{ Compila un proyecto de Ayuda HTML (.hhp) en un fichero .chm con la
  biblioteca chm de Free Pascal, la misma de chmcmd.

  chmcmd 3.2 guarda en el mapa de contextos (#IVB) la ruta completa en el
  disco de cada tema (/home/.../ventana.html) en lugar de su ruta dentro
  del .chm, y la Ayuda HTML no encuentra entonces los temas que se abren
  por número con F1. Aquí se escribe el fichero igual que chmcmd, salvo
  ese mapa, que lleva la ruta de cada tema dentro del .chm.

    compilar_chm PROYECTO.hhp }
program compilar_chm;

{$mode objfpc}{$H+}

uses
  {$ifdef unix} cwstring, {$endif} Classes, SysUtils, chmfilewriter, chmwriter, chmsitemap;

type
  TProyectoAyuda = class(TChmProject)
  public
    procedure Escribir(Salida: TStream);
  end;

var
  Errores: Integer = 0;

procedure Avisar(Proyecto: TChmProject; Tipo: TChmProjectErrorKind; Texto: String; Detalle: Integer);
begin
  if Tipo in [chmerror, chmwarning] then
  begin
    WriteLn(StdErr, 'compilar_chm: ', ChmErrorKindText[Tipo], ': ', Texto);
    Inc(Errores);
  end;
end;

procedure TProyectoAyuda.Escribir(Salida: TStream);
var
  Escritor: TChmWriter;
  Indice: TChmSiteMap;
  Nodo: TChmContextNode;
  I: Integer;
begin
  LoadSitemaps;
  ScanHtml;
  Indice := nil;
  Escritor := TChmWriter.Create(Salida, False);
  try
    Escritor.OnGetFileData := @GetData;
    Escritor.OnLastFile := @LastFileAdded;
    Escritor.FilesToCompress.AddStrings(Files);
    Escritor.FilesToCompress.AddStrings(OtherFiles);
    Escritor.DefaultPage := DefaultPage;
    Escritor.Title := Title;
    Escritor.DefaultFont := DefaultFont;
    Escritor.FullTextSearch := MakeSearchable;
    Escritor.HasBinaryTOC := MakeBinaryTOC;
    Escritor.HasBinaryIndex := MakeBinaryIndex;
    Escritor.IndexName := IndexFileName;
    Escritor.TocName := TableOfContentsFileName;
    Escritor.ReadmeMessage := ReadmeMessage;
    Escritor.DefaultWindow := DefaultWindow;
    Escritor.LocaleID := LocaleID;
    for I := 0 to Files.Count - 1 do
    begin
      if not FileExists(ProjectDir + Files[I]) then
        Error(chmerror, 'No existe ' + Files[I]);
      Nodo := TChmContextNode(Files.Objects[I]);
      if Assigned(Nodo) and (Nodo.ContextNumber <> 0) then
        Escritor.AddContext(Nodo.ContextNumber, StringReplace(Files[I], '\', '/', [rfReplaceAll]));
    end;
    if Windows.Count > 0 then
      Escritor.Windows := Windows;
    if TableOfContentsFileName <> '' then
    begin
      Indice := TChmSiteMap.Create(stTOC);
      Indice.LoadFromFile(ProjectDir + TableOfContentsFileName);
      Escritor.TocSitemap := Indice;
    end;
    Escritor.Execute;
  finally
    Escritor.Free;
    Indice.Free;
  end;
end;

var
  Proyecto: TProyectoAyuda;
  Salida: TFileStream;
  NombreSalida: String;
begin
  if ParamCount <> 1 then
  begin
    WriteLn(StdErr, 'uso: compilar_chm PROYECTO.hhp');
    Halt(2);
  end;
  Proyecto := TProyectoAyuda.Create;
  try
    Proyecto.OnError := @Avisar;
    Proyecto.LoadFromhhp(ParamStr(1), False);
    NombreSalida := Proyecto.ProjectDir + Proyecto.OutputFileName;
    Salida := TFileStream.Create(NombreSalida + '.tmp', fmCreate);
    try
      Proyecto.Escribir(Salida);
    finally
      Salida.Free;
    end;
  finally
    Proyecto.Free;
  end;
  if Errores > 0 then
  begin
    DeleteFile(NombreSalida + '.tmp');
    Halt(1);
  end;
  if not RenameFile(NombreSalida + '.tmp', NombreSalida) then
  begin
    DeleteFile(NombreSalida);
    if not RenameFile(NombreSalida + '.tmp', NombreSalida) then
    begin
      WriteLn(StdErr, 'compilar_chm: no se puede escribir ', NombreSalida);
      Halt(1);
    end;
  end;
end.
