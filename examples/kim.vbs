' Lists Kim's comments, and adds a note of its own.
For i = 0 To Drawing.Count - 1
    Set comment = Drawing.Item(i)
    If comment.Author = "Kim Osei" Then Drawing.Print comment.Handle & " " & comment.Subject & ": " & comment.Content
Next

Set note = Drawing.Add("TolvCommentNote")
note.Author = "Script"
