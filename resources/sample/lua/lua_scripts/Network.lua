-- The scripts' side of the game connection: the requests the scripts send
-- themselves, the responses they take, and the connection's states.
Network = Network or {}
Network.states = {}
Network.handlers = {}

local NetworkManager = LuaFramework.NetworkManager

-- The client-to-server schema, built into the scripts bundle by the packer.
function Network.Schema()
    if not Network.c2s then
        Network.c2s = Sproto.new(require("proto/c2s_spb"))
        Network.header = Network.c2s:querytype("package")
    end
    return Network.c2s
end

-- Encodes and sends a request; `onResponse(body)` receives its decoded
-- response, which native code then leaves alone.
function Network.Request(name, args, onResponse)
    local schema = Network.Schema()
    local session = NetworkManager.GetNextSession()
    local bytes, p = schema:request(Network.header, name, args, session)
    if onResponse then
        if not Network.handlers[name] then
            NetworkManager.AddLuaProcessC2S(p.tag, 2)
        end
        Network.handlers[name] = onResponse
    end
    NetworkManager.SendData(name, session, p.tag, bytes)
    return session
end

-- The server-to-client schema, for the pushes the scripts take themselves.
function Network.PushSchema()
    if not Network.s2c then
        Network.s2c = Sproto.new(require("proto/s2c_spb"))
    end
    return Network.s2c
end

Network.pushes = Network.pushes or {}

-- The scripts take the push `name`: `onPush(body)` gets it decoded, and
-- native code leaves it alone unless `alsoNative` is set.
function Network.OnPush(name, onPush, alsoNative)
    local p = Network.PushSchema():protocol(name)
    if not Network.pushes[p.tag] then
        NetworkManager.AddLuaProcessS2C(p.tag, alsoNative and 1 or 2)
    end
    Network.pushes[p.tag] = { name = name, handler = onPush, alsoNative = alsoNative and true or false }
end

function Network.OnRequestDataFun(stream, length, tag)
    local push = tag and Network.pushes[tag]
    if not push then
        return true
    end
    local ok, body = pcall(Network.s2c.pushbody, Network.s2c, push.name, stream)
    if not ok then
        GameLogger.LogError("Network: the push " .. push.name .. " does not decode: " .. tostring(body))
        return push.alsoNative
    end
    push.handler(body)
    return push.alsoNative
end

function Network.OnResponseDataFun(stream, length, protoName)
    local handler = protoName and Network.handlers[protoName]
    if not handler then
        return true
    end
    local ok, body = pcall(Network.c2s.response, Network.c2s, protoName, stream)
    if not ok then
        GameLogger.LogError("Network: the response to " .. protoName .. " does not decode: " .. tostring(body))
        return false
    end
    handler(body)
    return false
end

function Network.OnNetStateChanged(state, param)
    table.insert(Network.states, state)
end
