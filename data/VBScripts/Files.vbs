' Files.vbs — файлы и папки через FileSystemObject: чтение и запись текста,
' список файлов, создание папок.
'
' Подключение в сценарии Windows Script Host (файл .wsf):
'   <script language="VBScript" src="Files.vbs"/>
'
' Пример:
'   WriteTextFile "C:\Temp\hello.txt", "Привет!"
'   WScript.Echo ReadTextFile("C:\Temp\hello.txt")
'   Dim name
'   For Each name In ListFiles("C:\Temp", "txt")
'       WScript.Echo name
'   Next

Const ForReading = 1, ForWriting = 2, ForAppending = 8

Dim fso
Set fso = CreateObject("Scripting.FileSystemObject")

' Весь текст файла или пустая строка, если файла нет.
Function ReadTextFile(path)
    Dim stream
    ReadTextFile = ""
    If Not fso.FileExists(path) Then Exit Function
    Set stream = fso.OpenTextFile(path, ForReading)
    If Not stream.AtEndOfStream Then ReadTextFile = stream.ReadAll
    stream.Close
End Function

' Записывает текст в файл (старое содержимое заменяется).
Sub WriteTextFile(path, text)
    Dim stream
    EnsureFolder fso.GetParentFolderName(path)
    Set stream = fso.OpenTextFile(path, ForWriting, True)
    stream.Write text
    stream.Close
End Sub

' Добавляет строку в конец файла (файл создаётся, если его нет).
Sub AppendLine(path, line)
    Dim stream
    Set stream = fso.OpenTextFile(path, ForAppending, True)
    stream.WriteLine line
    stream.Close
End Sub

' Создаёт папку вместе со всеми недостающими родительскими.
Sub EnsureFolder(path)
    If path = "" Then Exit Sub
    If fso.FolderExists(path) Then Exit Sub
    EnsureFolder fso.GetParentFolderName(path)
    fso.CreateFolder path
End Sub

' Имена файлов папки с расширением ext ("" — все файлы), массивом.
Function ListFiles(folder, ext)
    Dim result, file, count
    count = 0
    ReDim result(-1)
    If Not fso.FolderExists(folder) Then
        ListFiles = result
        Exit Function
    End If
    For Each file In fso.GetFolder(folder).Files
        If ext = "" Or LCase(fso.GetExtensionName(file.Name)) = LCase(ext) Then
            ReDim Preserve result(count)
            result(count) = file.Name
            count = count + 1
        End If
    Next
    ListFiles = result
End Function

' Размер файла по-человечески: "512 байт", "12,5 КБ", "3,2 МБ".
Function FileSizeText(path)
    Dim size
    size = fso.GetFile(path).Size
    If size < 1024 Then
        FileSizeText = size & " байт"
    ElseIf size < 1048576 Then
        FileSizeText = Round(size / 1024, 1) & " КБ"
    Else
        FileSizeText = Round(size / 1048576, 1) & " МБ"
    End If
End Function
