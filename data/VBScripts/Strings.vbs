' Strings.vbs — работа со строками: окончания слов, дополнение нулями,
' замена по шаблону, первая заглавная буква.
'
' Подключение в сценарии Windows Script Host (файл .wsf):
'   <script language="VBScript" src="Strings.vbs"/>
' или в классической странице ASP: <!-- #include file="Strings.vbs" -->
' (во втором случае оберните код в <% ... %>).
'
' Пример:
'   WScript.Echo PluralRu(5, "файл", "файла", "файлов")   ' файлов
'   WScript.Echo PadLeft(7, 3, "0")                       ' 007
'   WScript.Echo Capitalize("москва")                     ' Москва

' Форма слова для числа: 1 файл, 2 файла, 5 файлов, 21 файл, 11 файлов.
Function PluralRu(n, one, few, many)
    Dim n100, n10
    n100 = Abs(n) Mod 100
    n10 = n100 Mod 10
    If n100 > 10 And n100 < 20 Then
        PluralRu = many
    ElseIf n10 = 1 Then
        PluralRu = one
    ElseIf n10 >= 2 And n10 <= 4 Then
        PluralRu = few
    Else
        PluralRu = many
    End If
End Function

' Дополняет текст слева знаком ch до длины width: PadLeft(7, 3, "0") = "007".
Function PadLeft(value, width, ch)
    Dim s
    s = CStr(value)
    If Len(s) < width Then s = String(width - Len(s), ch) & s
    PadLeft = s
End Function

' Первая буква заглавная, остальные как были.
Function Capitalize(text)
    If Len(text) = 0 Then
        Capitalize = text
    Else
        Capitalize = UCase(Left(text, 1)) & Mid(text, 2)
    End If
End Function

' Убирает пробелы по краям и схлопывает повторы внутри строки.
Function SqueezeSpaces(text)
    Dim re
    Set re = New RegExp
    re.Pattern = "\s+"
    re.Global = True
    SqueezeSpaces = Trim(re.Replace(text, " "))
End Function

' Замена по регулярному выражению во всей строке, без учёта регистра.
Function ReplacePattern(text, pattern, replacement)
    Dim re
    Set re = New RegExp
    re.Pattern = pattern
    re.Global = True
    re.IgnoreCase = True
    ReplacePattern = re.Replace(text, replacement)
End Function

' Начинается ли текст с prefix (без учёта регистра).
Function StartsWith(text, prefix)
    StartsWith = (StrComp(Left(text, Len(prefix)), prefix, vbTextCompare) = 0)
End Function

' Обрезает текст до length знаков и ставит многоточие.
Function Truncate(text, length)
    If Len(text) <= length Then
        Truncate = text
    Else
        Truncate = RTrim(Left(text, length)) & "..."
    End If
End Function
