-- The scripts' side of the Util animation and click-outside tests: the
-- count-down and ready-go resources, animation speeds and the detector, used
-- as game scripts use them.
local Util = LuaFramework.Util
local Cases = {}

-- Shown under the parent; the callbacks count into `ended`.
function Cases.show(parent)
    ended = { countDown = 0, readyGo = 0 }
    countDown = Util.ShowCountDownAnimation(parent, 3, function() ended.countDown = ended.countDown + 1 end,
                                            "Get ready")
    readyGo = Util.ShowReadyGoAnimation(nil, function() ended.readyGo = ended.readyGo + 1 end)
    check(countDown ~= nil and not IsNull(countDown), "the count-down object")
    check(readyGo ~= nil and not IsNull(readyGo), "the ready-go object")
    local label = Util.FindSceneObject(countDown, "Num")
    check(label ~= nil, "the count-down's label")
    -- Twice as fast: every state of the animation.
    local anim = Util.GetComponentInChildren(countDown, "Animation")
    check(anim ~= nil, "the count-down's animation")
    Util.SetAnimationSpeed(anim, 2)
    Util.SetAnimationSpeed(nil, 2)
end

function Cases.afterShow(countDownEnds, readyGoEnds)
    eq(ended.countDown, countDownEnds, "count-down callbacks")
    eq(ended.readyGo, readyGoEnds, "ready-go callbacks")
    if readyGoEnds > 0 then check(IsNull(readyGo), "the ready-go object is gone") end
end

-- Resources without their controllers are still shown.
function Cases.showPlain()
    check(Util.ShowCountDownAnimation(nil, 3, function() end, "") ~= nil, "a plain count-down object")
    check(Util.ShowReadyGoAnimation(nil, function() end) ~= nil, "a plain ready-go object")
end

-- Without the resources nothing is shown and nothing fails.
function Cases.showMissing()
    eq(Util.ShowCountDownAnimation(nil, 3, function() end, ""), nil, "no count-down resource")
    eq(Util.ShowReadyGoAnimation(nil, function() end), nil, "no ready-go resource")
end

function Cases.detect(popup, buttonTransform, other)
    outside = { first = 0, second = 0 }
    Util.AddClickOutsideDetector(popup, { buttonTransform, "not a transform", other },
                                 function() outside.first = outside.first + 1 end)
    Util.AddClickOutsideDetector(nil, {}, function() end)
    check(true, "wired")
end

function Cases.redetect(popup)
    Util.AddClickOutsideDetector(popup, nil, function() outside.second = outside.second + 1 end)
    check(true, "rewired")
end

function Cases.afterDetect(first, second)
    eq(outside.first, first, "first callback")
    eq(outside.second, second, "second callback")
end

return Cases
