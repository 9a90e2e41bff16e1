-- A probe shot at the first fish that comes onto the table, until the
-- cannons fire real bullets: a script bullet circle on the fish's first
-- collider node, which the hit detector finds under its net. The hit
-- flashes the fish, and a round net at the same place lists the fish it holds.
Shot = Shot or {}

function Shot.OnHit(caught)
    local m = ColliderManager.instance
    m:RemoveBullet(Shot.node)
    GameLogger.Log("Hit: the probe shot at fish " .. tostring(Shot.guid) .. " caught " .. tostring(#caught) ..
        " fish of " .. tostring(m.NumberOfTarget) .. " fish circles")
    local unit = MonsterMgr.instance:GetMonsterUnitByGuid(Shot.guid)
    if unit then
        unit:DispatchCtrlerEvent("ON_FISH_HITED")
    end
    local net = m:CatchFishUseOneNet(Shot.node, 600)
    GameLogger.Log("Hit: a net at fish " .. tostring(Shot.guid) .. " holds " .. tostring(net and #net or 0) .. " fish")
end

function Shot.OnCreate(id, guid)
    if Shot.fired then
        return
    end
    local unit = MonsterMgr.instance:GetMonsterUnitByGuid(guid)
    local nodes = unit and unit:GetMonsterColliderTrans()
    if not nodes or #nodes == 0 then
        return
    end
    Shot.fired = true
    Shot.guid = guid
    Shot.node = nodes[1]
    ColliderManager.instance:AddBullet(Shot.node, 100, 300, HitedCallBack(Shot.OnHit))
    GameLogger.Log("Hit: a probe shot at fish " .. tostring(guid))
end

if not Shot.listening then
    EventDispatcher.Regist("ON_MONSTER_CREATE", Shot.OnCreate)
    Shot.listening = true
end
