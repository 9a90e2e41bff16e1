-- The notice dialog the common UI hands its requests to: an object, the
-- message, and two buttons with their callbacks and texts. The sample only
-- says what it was asked to show.
NoticeTipsDlg = NoticeTipsDlg or {}

function NoticeTipsDlg.Create(obj, text, okCallback, okText, cancelCallback, cancelText)
    GameLogger.Log("NoticeTipsDlg.Create: " .. tostring(text) .. " [" .. tostring(okText) .. "] [" ..
                   tostring(cancelText) .. "]")
end

return NoticeTipsDlg
