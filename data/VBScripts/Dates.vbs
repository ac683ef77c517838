' Dates.vbs Ч даты по-русски: названи€ мес€цев и дней недели, дни до даты,
' високосный год, возраст.
'
' ѕодключение в сценарии Windows Script Host (файл .wsf):
'   <script language="VBScript" src="Dates.vbs"/>
'
' ѕример:
'   WScript.Echo FormatDateRu(Date)          ' 1 сент€бр€ 2025 г.
'   WScript.Echo WeekdayRu(Date)             ' понедельник
'   WScript.Echo DaysUntil(DateSerial(Year(Date) + 1, 1, 1))

' ћес€ц в родительном падеже: MonthGenitive(9) = "сент€бр€".
Function MonthGenitive(m)
    Dim names
    names = Array("€нвар€", "феврал€", "марта", "апрел€", "ма€", "июн€", _
        "июл€", "августа", "сент€бр€", "окт€бр€", "но€бр€", "декабр€")
    MonthGenitive = names(m - 1)
End Function

' ƒень недели по-русски; Weekday с vbMonday считает понедельник первым.
Function WeekdayRu(d)
    Dim names
    names = Array("понедельник", "вторник", "среда", "четверг", _
        "п€тница", "суббота", "воскресенье")
    WeekdayRu = names(Weekday(d, vbMonday) - 1)
End Function

' "1 сент€бр€ 2025 г."
Function FormatDateRu(d)
    FormatDateRu = Day(d) & " " & MonthGenitive(Month(d)) & " " & Year(d) & " г."
End Function

' "01.09.2025" Ч не зависит от региональных настроек компьютера.
Function FormatDateShort(d)
    FormatDateShort = Right("0" & Day(d), 2) & "." & Right("0" & Month(d), 2) & "." & Year(d)
End Function

' ƒней от сегодн€ до даты (отрицательное число Ч дата прошла).
Function DaysUntil(d)
    DaysUntil = DateDiff("d", Date, d)
End Function

Function IsLeapYear(y)
    IsLeapYear = ((y Mod 4 = 0) And (y Mod 100 <> 0)) Or (y Mod 400 = 0)
End Function

' ѕолных лет на сегодн€ дл€ даты рождени€.
Function Age(birthday)
    Dim years
    years = Year(Date) - Year(birthday)
    If DateSerial(Year(Date), Month(birthday), Day(birthday)) > Date Then years = years - 1
    Age = years
End Function

' ѕоследний день мес€ца: нулевой день следующего мес€ца.
Function LastDayOfMonth(y, m)
    LastDayOfMonth = Day(DateSerial(y, m + 1, 0))
End Function
