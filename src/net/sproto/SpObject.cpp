#include "net/sproto/SpObject.h"

#include <charconv>

#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"

namespace client {

SpObject::Arg::Arg(const char* s) {
    if (s) {
        text = s;
        isText = true;
    } else {
        node = SpObject::New();
    }
}
SpObject::Arg::Arg(bool b) : node(SpObject::New(b)) {}
SpObject::Arg::Arg(Bytes b) : node(SpObject::New(std::move(b))) {}

SpObject::SpObject(Raw raw) : raw_(std::move(raw)) {
    switch (raw_.index()) {
        case 1:
            kind_ = SpObjectKind::Boolean;
            break;
        case 2:
            kind_ = SpObjectKind::Int;
            break;
        case 3:
            kind_ = SpObjectKind::Long;
            break;
        case 4:
            kind_ = SpObjectKind::String;
            break;
        case 5:
            kind_ = SpObjectKind::Bytes;
            break;
        case 6:
            kind_ = SpObjectKind::Array;
            break;
        case 7:
        case 8:
            kind_ = SpObjectKind::Table;
            break;
        default:
            kind_ = SpObjectKind::Null;
            break;
    }
}

namespace {

// The list with every element counted on its own, on the heap.
SpObject::List SharedCopy(const SpObject::List& list) {
    SpObject::List copy;
    copy.reserve(list.size());
    for (auto& e : list) copy.push_back(SpObject::Share(e));
    return copy;
}

SpObject::Raw CopyRaw(const SpObject::Raw& raw) {
    if (auto* l = std::get_if<SpObject::List>(&raw)) return SharedCopy(*l);
    if (auto* d = std::get_if<SpObject::Dictionary>(&raw)) {
        SpObject::Dictionary copy;
        copy.reserve(d->size());
        for (auto& [k, v] : *d) copy.emplace_back(k, SpObject::Share(v));
        return copy;
    }
    return raw;  // texts and bytes copy to the heap, tables count on their own
}

}  // namespace

SpObject::SpObject(const SpObject& other) : kind_(other.kind_), raw_(CopyRaw(other.raw_)) {}

SpObject& SpObject::operator=(const SpObject& other) {
    if (this != &other) {
        Changing();
        Raw copy = CopyRaw(other.raw_);
        if (auto* l = std::get_if<List>(&copy)) {
            List mine(arena_ ? static_cast<std::pmr::memory_resource*>(arena_)
                             : std::pmr::new_delete_resource());
            for (auto& e : *l) mine.push_back(Adopt(arena_, e));
            copy = std::move(mine);
        } else if (auto* d = std::get_if<Dictionary>(&copy)) {
            for (auto& [k, v] : *d) v = Adopt(arena_, v);
        } else if (auto* t = std::get_if<OrderedTable>(&copy)) {
            for (auto& v : t->Values()) v = Adopt(arena_, v);
        }
        kind_ = other.kind_;
        raw_ = std::move(copy);
    }
    return *this;
}

SpObjectPtr SpObject::ShareTree(const SpObjectPtr& node) {
    return SpObjectPtr(node->arena_->Shared(), node.get());
}

SpObjectPtr SpObject::Adopt(SpArena* arena, SpObjectPtr node) {
    if (!node || !node->arena_) return node;
    if (node->arena_ == arena) return node.use_count() == 0 ? node : SpObjectPtr(SpObjectPtr(), node.get());
    return Share(node);
}

SpObjectPtr SpObject::NewTable(SpFieldNames keys) {
    return std::make_shared<SpObject>(Raw(OrderedTable(std::move(keys))));
}

SpObjectPtr SpObject::NewTable(std::vector<std::string> keys) {
    return NewTable(std::make_shared<const std::vector<std::string>>(std::move(keys)));
}

SpObjectPtr SpObject::NewArray(int capacity) {
    List list;
    if (capacity > 0) list.reserve(static_cast<size_t>(capacity));
    return std::make_shared<SpObject>(Raw(std::move(list)));
}

SpObjectPtr SpObject::Make(SpObjectKind kind, std::initializer_list<Arg> args) {
    auto node = New();
    if (kind == SpObjectKind::Array) {
        node = NewArray(static_cast<int>(args.size()));
        for (auto& a : args) node->Append(a.Node());
    } else if (kind == SpObjectKind::Table) {
        node->kind_ = SpObjectKind::Table;
        node->raw_ = Dictionary{};
        std::get<Dictionary>(node->raw_).reserve(args.size() / 2);
        for (auto it = args.begin(); it != args.end(); ++it) {
            const Arg& key = *it;
            if (++it == args.end()) throw Error("SpObject table arguments must come in key and value pairs");
            const String* text = key.node ? key.node->AsString() : nullptr;
            if (!key.isText && !text) throw Error("SpObject table key is not a text");
            node->Insert(key.isText ? key.text : std::string_view(*text), it->Node());
        }
    }
    return node;
}

const SpObject* SpObject::Find(std::string_view key) const {
    if (kind_ != SpObjectKind::Table) return nullptr;
    if (auto* t = AsOrderedTable()) {
        int i = t->IndexOf(key);
        return i < 0 ? nullptr : t->Values()[static_cast<size_t>(i)].get();
    }
    if (auto* d = AsDictionary()) {
        for (auto& [k, v] : *d)
            if (k == key) return v.get();
    }
    return nullptr;
}

SpObjectPtr SpObject::Get(std::string_view key) const {
    if (kind_ != SpObjectKind::Table) return nullptr;
    if (auto* t = AsOrderedTable()) return t->Get(key);
    if (auto* d = AsDictionary()) {
        for (auto& [k, v] : *d)
            if (k == key) return Share(v);
    }
    return nullptr;
}

void SpObject::Set(std::string_view key, SpObjectPtr value) {
    if (kind_ != SpObjectKind::Table) return;
    Changing();
    if (auto* t = std::get_if<OrderedTable>(&raw_)) {
        t->Set(key, std::move(value));
    } else if (auto* d = std::get_if<Dictionary>(&raw_)) {
        value = Adopt(arena_, std::move(value));
        for (auto& [k, v] : *d) {
            if (k == key) {
                v = std::move(value);
                return;
            }
        }
        d->emplace_back(std::string(key), std::move(value));
    }
}

SpObjectPtr SpObject::At(int index) const {
    if (kind_ != SpObjectKind::Array) return nullptr;
    auto* l = AsList();
    if (!l || index < 0 || static_cast<size_t>(index) >= l->size()) return nullptr;
    return Share((*l)[static_cast<size_t>(index)]);
}

void SpObject::Set(int index, SpObjectPtr value) {
    if (kind_ != SpObjectKind::Array) return;
    Changing();
    auto* l = std::get_if<List>(&raw_);
    if (!l || index < 0 || static_cast<size_t>(index) >= l->size()) return;
    (*l)[static_cast<size_t>(index)] = Adopt(arena_, std::move(value));
}

int SpObject::Count() const {
    if (auto* l = AsList()) return static_cast<int>(l->size());
    if (auto* t = AsOrderedTable()) return static_cast<int>(t->Values().size());
    if (auto* d = AsDictionary()) return static_cast<int>(d->size());
    return 0;
}

void SpObject::Insert(std::string_view key, SpObjectPtr value) {
    if (!value) throw Error("SpObject Insert: no value for key " + std::string(key));
    Changing();
    if (kind_ != SpObjectKind::Table ||
        (!std::holds_alternative<OrderedTable>(raw_) && !std::holds_alternative<Dictionary>(raw_))) {
        kind_ = SpObjectKind::Table;
        raw_ = Dictionary{};
    }
    Set(key, std::move(value));
}

void SpObject::Append(SpObjectPtr value) {
    if (!value) throw Error("SpObject Append: no value");
    Changing();
    if (kind_ != SpObjectKind::Array || !std::holds_alternative<List>(raw_)) {
        kind_ = SpObjectKind::Array;
        raw_ = List{};
    }
    std::get<List>(raw_).push_back(Adopt(arena_, std::move(value)));
}

int32_t SpObject::AsInt() const {
    if (kind_ == SpObjectKind::Int) {
        if (auto* v = std::get_if<int32_t>(&raw_)) return *v;
    }
    GameLogger::LogError("SpObject AsInt is Error");
    return 0;
}

bool SpObject::AsBoolean() const {
    if (kind_ == SpObjectKind::Boolean) {
        if (auto* v = std::get_if<bool>(&raw_)) return *v;
    }
    GameLogger::LogError("SpObject AsBoolean is Error");
    return false;
}

int64_t SpObject::AsLong() const {
    switch (raw_.index()) {
        case 0:
            return 0;
        case 1:
            return std::get<bool>(raw_) ? 1 : 0;
        case 2:
            return std::get<int32_t>(raw_);
        case 3:
            return std::get<int64_t>(raw_);
        case 4: {
            std::string_view s = std::get<String>(raw_);
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
            while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            int64_t v = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (s.empty() || ec != std::errc() || p != s.data() + s.size())
                throw Error("SpObject AsLong: not a number: \"" + std::string(std::get<String>(raw_)) + "\"");
            return v;
        }
        default:
            throw Error("SpObject AsLong: the value is not a number");
    }
}

SpObjectPtr SpObject::Clone() const {
    switch (raw_.index()) {
        case 1:
            return New(std::get<bool>(raw_));
        case 2:
            return New(std::get<int32_t>(raw_));
        case 3:
            return New(std::get<int64_t>(raw_));
        case 4:
            return New(std::string_view(std::get<String>(raw_)));
        case 5: {
            auto& b = std::get<Bytes>(raw_);
            if (b.empty()) {
                auto n = New();
                n->kind_ = SpObjectKind::Bytes;
                return n;
            }
            return New(Bytes(b.begin(), b.end()));
        }
        case 6: {
            auto& l = std::get<List>(raw_);
            List copy;
            copy.reserve(l.size());
            for (auto& e : l) copy.push_back(e ? e->Clone() : nullptr);
            return std::make_shared<SpObject>(Raw(std::move(copy)));
        }
        case 7: {
            Dictionary copy;
            for (auto& [k, v] : std::get<Dictionary>(raw_)) copy.emplace_back(k, v ? v->Clone() : nullptr);
            return std::make_shared<SpObject>(Raw(std::move(copy)));
        }
        case 8: {
            auto& t = std::get<OrderedTable>(raw_);
            OrderedTable copy(t.CountedKeys());
            for (size_t i = 0; i < t.Values().size(); ++i)
                if (t.Values()[i]) copy.Values()[i] = t.Values()[i]->Clone();
            return std::make_shared<SpObject>(Raw(std::move(copy)));
        }
        default:
            return New();
    }
}

namespace {

const SpObject* Present(const SpObject* node, std::string_view key, bool logMissing, const char* what) {
    const SpObject* v = node ? node->Find(key) : nullptr;
    if (!v && logMissing)
        GameLogger::LogError(std::string("SpObject ") + what + " Error, key: " + std::string(key));
    return v;  // owned by the node, which the caller holds
}

SpVector3 ReadVector(const SpObject* v) {
    return {static_cast<float>(SpObject::GetInt(v, "x")), static_cast<float>(SpObject::GetInt(v, "y")),
            static_cast<float>(SpObject::GetInt(v, "z"))};
}

const SpObject::List& ArrayAt(const SpObject* v, std::string_view key) {
    const SpObject::List* l = v->IsArray() ? v->AsList() : nullptr;
    if (!l) throw Error("SpObject GetList: the value under \"" + std::string(key) + "\" is not an array");
    return *l;
}

}  // namespace

int32_t SpObject::GetInt(const SpObject* node, std::string_view key, int32_t def, bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsInt");
    return v ? v->AsInt() : def;
}

int64_t SpObject::GetLong(const SpObject* node, std::string_view key, int64_t def, bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsLong");
    return v ? v->AsLong() : def;
}

bool SpObject::GetBool(const SpObject* node, std::string_view key, bool def, bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsBoolean");
    return v ? v->AsBoolean() : def;
}

std::string SpObject::GetString(const SpObject* node, std::string_view key, std::string_view def,
                                bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsString");
    if (!v) return std::string(def);
    auto* s = v->AsString();
    return s ? std::string(*s) : std::string();
}

SpObject::List SpObject::GetObjectList(const SpObject* node, std::string_view key, bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsList");
    if (!v) return {};
    auto* l = v->AsList();
    return l ? SharedCopy(*l) : List{};
}

template <>
std::vector<int32_t> SpObject::GetList<int32_t>(const SpObject* node, std::string_view key, bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsList");
    if (!v) return {};
    std::vector<int32_t> out;
    for (auto& e : ArrayAt(v, key)) {
        const int32_t* n = e ? std::get_if<int32_t>(&e->Value()) : nullptr;
        if (!n)
            throw Error("SpObject GetList: an element under \"" + std::string(key) +
                        "\" is not a 32-bit integer");
        out.push_back(*n);
    }
    return out;
}

template <>
std::vector<std::string> SpObject::GetList<std::string>(const SpObject* node, std::string_view key,
                                                        bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsList");
    if (!v) return {};
    std::vector<std::string> out;
    for (auto& e : ArrayAt(v, key)) {
        if (!e || e->Value().index() == 0) {
            out.emplace_back();
        } else if (auto* s = e->AsString()) {
            out.emplace_back(*s);
        } else {
            throw Error("SpObject GetList: an element under \"" + std::string(key) + "\" is not a text");
        }
    }
    return out;
}

SpVector3 SpObject::GetVector3(const SpObject* node, std::string_view key, bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsVector3");
    return v ? ReadVector(v) : SpVector3{};
}

std::vector<SpVector3> SpObject::GetVector3List(const SpObject* node, std::string_view key, bool logMissing) {
    auto* v = Present(node, key, logMissing, "AsVector3List");
    if (!v) return {};
    std::vector<SpVector3> out;
    for (auto& e : ArrayAt(v, key)) out.push_back(ReadVector(e.get()));
    return out;
}

}  // namespace client
