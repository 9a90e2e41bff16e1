-- Built-in player heads: head n is the sprite "head_<n>" of the common atlas,
-- round or square alike.
HeadInfoLogic = HeadInfoLogic or {}

function HeadInfoLogic.GetHeadIconPicNameById(id, round)
    return "head_" .. tostring(id)
end

return HeadInfoLogic
