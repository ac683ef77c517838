' Html.vbs — создание HTML из сценария: экранирование текста, таблица из
' массива, запись страницы в файл в кодировке windows-1251.
'
' Подключение в сценарии Windows Script Host (файл .wsf):
'   <script language="VBScript" src="Html.vbs"/>
'
' Пример:
'   Dim rows(1)
'   rows(0) = Array("Имя", "Телефон")
'   rows(1) = Array("Иван", "+7 912 345-67-89")
'   SavePage "C:\Temp\list.html", "Список", HtmlTable(rows)

' Текст, безопасный для вставки в разметку: & < > " заменяются сущностями.
Function HtmlEncode(text)
    Dim s
    s = Replace(CStr(text), "&", "&amp;")
    s = Replace(s, "<", "&lt;")
    s = Replace(s, ">", "&gt;")
    s = Replace(s, """", "&quot;")
    HtmlEncode = s
End Function

' Таблица из массива строк; каждая строка — массив ячеек, первая — заголовок.
Function HtmlTable(rows)
    Dim html, r, c, tag
    html = "<table border=""1"" cellspacing=""0"" cellpadding=""4"">" & vbCrLf
    For r = 0 To UBound(rows)
        If r = 0 Then tag = "th" Else tag = "td"
        html = html & "  <tr>"
        For c = 0 To UBound(rows(r))
            html = html & "<" & tag & ">" & HtmlEncode(rows(r)(c)) & "</" & tag & ">"
        Next
        html = html & "</tr>" & vbCrLf
    Next
    HtmlTable = html & "</table>" & vbCrLf
End Function

' Полная страница с заголовком title и готовой разметкой body.
Function HtmlPage(title, body)
    HtmlPage = "<!DOCTYPE html>" & vbCrLf & _
        "<html lang=""ru"">" & vbCrLf & _
        "<head>" & vbCrLf & _
        "<meta charset=""windows-1251"">" & vbCrLf & _
        "<title>" & HtmlEncode(title) & "</title>" & vbCrLf & _
        "</head>" & vbCrLf & _
        "<body>" & vbCrLf & _
        "<h1>" & HtmlEncode(title) & "</h1>" & vbCrLf & _
        body & _
        "</body>" & vbCrLf & _
        "</html>" & vbCrLf
End Function

' Записывает страницу в файл. FileSystemObject пишет текст в кодировке
' системы (на русской Windows это windows-1251, как и объявлено в странице).
Sub SavePage(path, title, body)
    Dim fso, stream
    Set fso = CreateObject("Scripting.FileSystemObject")
    Set stream = fso.CreateTextFile(path, True)
    stream.Write HtmlPage(title, body)
    stream.Close
End Sub
