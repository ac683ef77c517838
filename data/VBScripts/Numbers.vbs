' Numbers.vbs — числа: случайные, округление, деньги, проверка ввода.
'
' Подключение в сценарии Windows Script Host (файл .wsf):
'   <script language="VBScript" src="Numbers.vbs"/>
'
' Пример:
'   Randomize
'   WScript.Echo RandomInt(1, 6)          ' как бросок кубика
'   WScript.Echo FormatMoney(1234.5)      ' 1 234,50 руб.
'   WScript.Echo IsWholeNumber("42")      ' True

' Целое от lo до hi включительно. Один раз в начале сценария вызовите Randomize.
Function RandomInt(lo, hi)
    RandomInt = Int((hi - lo + 1) * Rnd) + lo
End Function

' Значение, ограниченное диапазоном lo..hi.
Function Clamp(value, lo, hi)
    If value < lo Then
        Clamp = lo
    ElseIf value > hi Then
        Clamp = hi
    Else
        Clamp = value
    End If
End Function

' Арифметическое округление (Round в VBScript округляет 2,5 до 2 — «банковское»).
Function RoundHalfUp(value, digits)
    Dim factor
    factor = 10 ^ digits
    RoundHalfUp = Sgn(value) * Int(Abs(value) * factor + 0.5) / factor
End Function

' Сумма с пробелами между разрядами и двумя знаками копеек: "1 234,50 руб."
Function FormatMoney(value)
    Dim whole, cents, s, result
    whole = Int(Abs(RoundHalfUp(value, 2)))
    cents = Round((Abs(RoundHalfUp(value, 2)) - whole) * 100)
    s = CStr(whole)
    result = ""
    Do While Len(s) > 3
        result = " " & Right(s, 3) & result
        s = Left(s, Len(s) - 3)
    Loop
    result = s & result & "," & Right("0" & cents, 2) & " руб."
    If value < 0 Then result = "-" & result
    FormatMoney = result
End Function

' Состоит ли текст только из цифр (со знаком минус в начале).
Function IsWholeNumber(text)
    Dim re
    Set re = New RegExp
    re.Pattern = "^-?\d+$"
    IsWholeNumber = re.Test(Trim(text))
End Function
