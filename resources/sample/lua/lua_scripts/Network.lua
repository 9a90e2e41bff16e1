-- The scripts' side of the game connection: which protocols the scripts
-- take, and what they do with the connection's states.
Network = Network or {}
Network.states = {}

function Network.OnRequestDataFun(stream, length)
    -- Nothing registered for the scripts yet: native code handles it.
    return true
end

function Network.OnResponseDataFun(stream, length, protoName)
    return true
end

function Network.OnNetStateChanged(state, param)
    table.insert(Network.states, state)
end
