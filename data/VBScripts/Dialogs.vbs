' Dialogs.vbs — вопросы пользователю в сценариях Windows Script Host:
' да или нет, ввод числа с проверкой, выбор из списка.
'
' Подключение в сценарии Windows Script Host (файл .wsf):
'   <script language="VBScript" src="Dialogs.vbs"/>
'
' Пример:
'   If AskYesNo("Удалить временные файлы?") Then ...
'   Dim n
'   n = AskNumber("Сколько копий напечатать?", 1, 1, 99)
'   If IsEmpty(n) Then WScript.Quit     ' нажата «Отмена»

Const DialogTitle = "Сценарий"

' True, если пользователь ответил «Да».
Function AskYesNo(question)
    AskYesNo = (MsgBox(question, vbYesNo + vbQuestion, DialogTitle) = vbYes)
End Function

' Целое число от lo до hi; Empty, если пользователь нажал «Отмена».
Function AskNumber(prompt, preset, lo, hi)
    Dim answer
    Do
        answer = InputBox(prompt & vbCrLf & "(от " & lo & " до " & hi & ")", DialogTitle, preset)
        ' «Отмена» возвращает пустую строку; пустой ввод тоже считается отказом.
        If answer = "" Then
            AskNumber = Empty
            Exit Function
        End If
        If IsNumeric(answer) Then
            If CDbl(answer) = Int(CDbl(answer)) And CDbl(answer) >= lo And CDbl(answer) <= hi Then
                AskNumber = CLng(answer)
                Exit Function
            End If
        End If
        MsgBox "Введите целое число от " & lo & " до " & hi & ".", vbExclamation, DialogTitle
        preset = answer
    Loop
End Function

' Выбор из списка по номеру; возвращает выбранный текст или "" при отмене.
Function AskChoice(prompt, items)
    Dim text, i, n
    text = prompt & vbCrLf
    For i = 0 To UBound(items)
        text = text & vbCrLf & (i + 1) & ". " & items(i)
    Next
    n = AskNumber(text, 1, 1, UBound(items) + 1)
    If IsEmpty(n) Then
        AskChoice = ""
    Else
        AskChoice = items(n - 1)
    End If
End Function

' Сообщение об ошибке со значком и заголовком сценария.
Sub ShowError(text)
    MsgBox text, vbCritical, DialogTitle
End Sub
