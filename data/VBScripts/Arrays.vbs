' Arrays.vbs — массивы и словари: сортировка, поиск, подсчёт повторов.
'
' Подключение в сценарии Windows Script Host (файл .wsf):
'   <script language="VBScript" src="Arrays.vbs"/>
'
' Пример:
'   Dim fruits
'   fruits = Array("груша", "яблоко", "апельсин")
'   SortArray fruits
'   WScript.Echo Join(fruits, ", ")              ' апельсин, груша, яблоко
'   WScript.Echo IndexOf(fruits, "груша")        ' 1

' Сортировка вставками на месте; строки сравниваются без учёта регистра.
Sub SortArray(arr)
    Dim i, j, item
    For i = LBound(arr) + 1 To UBound(arr)
        item = arr(i)
        j = i - 1
        Do While j >= LBound(arr)
            If Compare(arr(j), item) <= 0 Then Exit Do
            arr(j + 1) = arr(j)
            j = j - 1
        Loop
        arr(j + 1) = item
    Next
End Sub

Function Compare(a, b)
    If VarType(a) = vbString And VarType(b) = vbString Then
        Compare = StrComp(a, b, vbTextCompare)
    ElseIf a < b Then
        Compare = -1
    ElseIf a > b Then
        Compare = 1
    Else
        Compare = 0
    End If
End Function

' Номер элемента или -1, если его нет.
Function IndexOf(arr, value)
    Dim i
    IndexOf = -1
    For i = LBound(arr) To UBound(arr)
        If Compare(arr(i), value) = 0 Then
            IndexOf = i
            Exit Function
        End If
    Next
End Function

' Добавляет элемент в конец динамического массива.
Sub Push(arr, value)
    ReDim Preserve arr(UBound(arr) + 1)
    arr(UBound(arr)) = value
End Sub

' Сколько раз встречается каждое значение: словарь «значение -> число».
Function CountValues(arr)
    Dim counts, item
    Set counts = CreateObject("Scripting.Dictionary")
    counts.CompareMode = vbTextCompare
    For Each item In arr
        If counts.Exists(item) Then
            counts(item) = counts(item) + 1
        Else
            counts.Add item, 1
        End If
    Next
    Set CountValues = counts
End Function

' Массив без повторов, в порядке первого появления.
Function Unique(arr)
    Dim seen, item
    Set seen = CreateObject("Scripting.Dictionary")
    seen.CompareMode = vbTextCompare
    For Each item In arr
        If Not seen.Exists(item) Then seen.Add item, True
    Next
    Unique = seen.Keys
End Function
