#include "net/sproto/SpEncoder.h"

#include <cstring>
#include <vector>

#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpTypeManager.h"

namespace client {
namespace {

// A short list kept on the stack for the common case.
template <class T, size_t N>
class SmallList {
public:
    void push_back(const T& v) {
        if (size_ < N) {
            inline_[size_] = v;
        } else {
            if (heap_.empty()) heap_.assign(inline_, inline_ + N);
            heap_.push_back(v);
        }
        ++size_;
    }
    size_t size() const { return size_; }
    const T& operator[](size_t i) const { return size_ <= N ? inline_[i] : heap_[i]; }

private:
    T inline_[N];
    std::vector<T> heap_;
    size_t size_ = 0;
};

// Finds the node for a field, trying the slot after the previous hit first:
// tables built or decoded in tag order then cost one comparison per field.
const SpObject* FindNode(const SpObject* v, const std::string& name, size_t& hint) {
    if (!v || !v->IsTable()) return nullptr;
    if (auto* t = v->AsOrderedTable()) {
        const auto& keys = t->Keys();
        size_t n = keys.size();
        size_t i = hint < n && keys[hint] == name ? hint : n;
        if (i == n) {
            for (i = 0; i < n && keys[i] != name; ++i) {
            }
        }
        if (i == n) return nullptr;
        hint = i + 1;
        return t->Values()[i].get();
    }
    if (auto* d = v->AsDictionary()) {
        size_t n = d->size();
        size_t i = hint < n && (*d)[hint].first == name ? hint : n;
        if (i == n) {
            for (i = 0; i < n && (*d)[i].first != name; ++i) {
            }
        }
        if (i == n) return nullptr;
        hint = i + 1;
        return (*d)[i].second.get();
    }
    return nullptr;
}

void PatchInt32(SpStream& s, int at, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    uint8_t* p = s.At(at);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

void WriteText(SpStream& s, const SpObject* node) {
    if (!node) return;
    if (auto* t = node->AsString()) {
        s.Write(reinterpret_cast<const uint8_t*>(t->data()), static_cast<int>(t->size()));
    } else if (auto* b = node->AsBytes()) {
        s.Write(b->data(), static_cast<int>(b->size()));
    }
}

class Overrun : public Error {
public:
    using Error::Error;
};

[[noreturn]] void ThrowOverrun(const char* what) {
    throw Overrun(std::string("SpEncoder Decode: ") + what + " runs past the end of its data");
}

uint16_t ReadU16(const uint8_t*& p, const uint8_t* end) {
    if (end - p < 2) ThrowOverrun("a structure header");
    uint16_t v = static_cast<uint16_t>(p[0] | (p[1] << 8));
    p += 2;
    return v;
}

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int64_t ReadI64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return static_cast<int64_t>(v);
}

// Reads a 4-byte length and checks that that many bytes follow.
const uint8_t* ReadPart(const uint8_t*& p, const uint8_t* end, const char* what) {
    if (end - p < 4) ThrowOverrun(what);
    uint32_t len = ReadU32(p);
    p += 4;
    if (static_cast<uint64_t>(end - p) < len) ThrowOverrun(what);
    const uint8_t* partEnd = p + len;
    return partEnd;
}

void DecodeError(const SpType& type, const SpField* field, const std::string& what) {
    GameLogger::LogError("SpEncoder Decode error in " + type.Name +
                         (field ? "." + field->Name : std::string()) + ": " + what);
}

}  // namespace

bool SpEncoder::MatchesField(SpField* field, const SpObject* node) const {
    if (!field || !node || !field->Resolve(manager_)) return false;
    if (field->IsArray) return node->IsArray();
    SpType* t = field->Type();
    if (t == manager_.StringType()) return node->IsString() || node->IsBytes();
    if (t == manager_.BooleanType()) return node->IsBoolean();
    if (t == manager_.Integer()) return node->IsInt() || node->IsLong();
    if (t == manager_.BytesType()) return node->IsBytes();
    return node->IsTable();
}

bool SpEncoder::Encode(SpType* type, const SpObject* value, SpStream& stream) {
    if (!type || !value || manager_.IsBuiltIn(type)) return false;
    try {
        return EncodeStruct(*type, value, stream, 0);
    } catch (const Error&) {
        return false;
    }
}

bool SpEncoder::Encode(std::string_view typeName, const SpObject* value, SpStream& stream) {
    return Encode(manager_.GetType(typeName), value, stream);
}

std::unique_ptr<SpStream> SpEncoder::Encode(SpType* type, const SpObject* value) {
    auto s = std::make_unique<SpStream>();
    if (!Encode(type, value, *s)) return nullptr;
    return s;
}

std::unique_ptr<SpStream> SpEncoder::Encode(std::string_view typeName, const SpObject* value) {
    return Encode(manager_.GetType(typeName), value);
}

bool SpEncoder::Encode(std::string_view typeName, const SpObject* value, std::span<uint8_t> bytes,
                       int* length) {
    SpStream s(bytes);
    if (!Encode(typeName, value, s)) return false;
    if (length) *length = s.Length();
    return s.Buffer() == bytes.data();
}

bool SpEncoder::EncodeStruct(const SpType& type, const SpObject* value, SpStream& s, int depth) {
    if (depth > kMaxDepth) return false;
    struct Pending {
        SpField* field;
        const SpObject* node;
    };
    SmallList<Pending, 64> pending;
    int header = s.Position();
    s.WriteInt16(0);
    int lastTag = -1;
    int entries = 0;
    size_t hint = 0;
    for (auto& slot : type.Fields) {
        SpField* f = slot.get();
        if (!f) continue;
        const SpObject* node = FindNode(value, f->Name, hint);
        if (!node || !MatchesField(f, node)) continue;
        if (f->Tag <= lastTag) return false;
        int gap = f->Tag - lastTag;
        if (gap > 1) {
            s.WriteInt16(static_cast<int16_t>(2 * gap - 3));
            ++entries;
        }
        SpType* ft = f->Type();
        if (!f->IsArray && ft == manager_.BooleanType()) {
            s.WriteInt16(node->AsBoolean() ? 4 : 2);
        } else if (!f->IsArray && ft == manager_.Integer() && node->IsInt() &&
                   std::get_if<int32_t>(&node->Value()) && *std::get_if<int32_t>(&node->Value()) >= 0 &&
                   *std::get_if<int32_t>(&node->Value()) <= 32766) {
            s.WriteInt16(static_cast<int16_t>(2 * *std::get_if<int32_t>(&node->Value()) + 2));
        } else {
            s.WriteInt16(0);
            pending.push_back({f, node});
        }
        ++entries;
        lastTag = f->Tag;
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        int lenAt = s.Position();
        s.WriteInt32(0);
        int start = s.Position();
        if (!EncodeData(*pending[i].field, pending[i].node, s, depth, value)) return false;
        PatchInt32(s, lenAt, s.Position() - start);
    }
    int end = s.Position();
    uint8_t* h = s.At(header);
    h[0] = static_cast<uint8_t>(entries);
    h[1] = static_cast<uint8_t>(entries >> 8);
    s.SetPosition(end);
    return true;
}

bool SpEncoder::EncodeData(SpField& f, const SpObject* node, SpStream& s, int depth, const SpObject* owner) {
    SpType* t = f.Type();
    if (!f.IsArray) {
        if (t == manager_.Integer()) {
            if (node->IsLong()) {
                s.WriteInt64(node->AsLong());
            } else {
                s.WriteInt32(node->AsInt());
            }
        } else if (t == manager_.StringType()) {
            if (node->IsString() && !node->AsString()) {
                SpDebugDump::LogDump(owner);
                SpDebugDump::LogDump(node);
                GameLogger::LogError("SpEncoder Encode: the string field " + f.Name + " holds no text");
            }
            WriteText(s, node);
        } else if (t == manager_.BytesType()) {
            if (auto* b = node->AsBytes()) s.Write(b->data(), static_cast<int>(b->size()));
        } else {
            return EncodeStruct(*t, node, s, depth + 1);
        }
        return true;
    }
    static const SpObject::List kEmpty;
    const SpObject::List& items = node->AsList() ? *node->AsList() : kEmpty;
    if (t == manager_.Integer()) {
        bool wide = false;
        for (auto& e : items) wide = wide || (e && e->IsLong());
        s.WriteByte(wide ? 8 : 4);
        for (auto& e : items) {
            if (wide) {
                s.WriteInt64(e ? e->AsLong() : 0);
            } else {
                if (!e) GameLogger::LogError("SpObject AsInt is Error");
                s.WriteInt32(e ? e->AsInt() : 0);
            }
        }
    } else if (t == manager_.BooleanType()) {
        for (auto& e : items) {
            if (!e) GameLogger::LogError("SpObject AsBoolean is Error");
            s.WriteByte(e && e->AsBoolean() ? 1 : 0);
        }
    } else if (t == manager_.StringType()) {
        for (auto& e : items) {
            int lenAt = s.Position();
            s.WriteInt32(0);
            int start = s.Position();
            WriteText(s, e.get());
            PatchInt32(s, lenAt, s.Position() - start);
        }
    } else if (t == manager_.BytesType()) {
        return false;  // arrays of bytes have no encoding
    } else {
        for (auto& e : items) {
            int lenAt = s.Position();
            s.WriteInt32(0);
            int start = s.Position();
            if (!EncodeStruct(*t, e.get(), s, depth + 1)) return false;
            PatchInt32(s, lenAt, s.Position() - start);
        }
    }
    return true;
}

SpObjectPtr SpEncoder::Decode(SpType* type, SpStream& stream) {
    if (!type || manager_.IsBuiltIn(type)) return nullptr;
    int pos = stream.Position();
    if (pos < stream.Offset() || pos > stream.Tail())
        throw Error("SpEncoder Decode: the stream position is outside its data");
    const uint8_t* p = stream.Buffer() + pos;
    const uint8_t* end = stream.Buffer() + stream.Tail();
    SpObjectPtr result = DecodeStruct(*type, p, end, 0);
    stream.SetPosition(static_cast<int>(p - stream.Buffer()));
    return result;
}

SpObjectPtr SpEncoder::Decode(std::string_view typeName, SpStream& stream) {
    return Decode(manager_.GetType(typeName), stream);
}

SpObjectPtr SpEncoder::DecodeNested(const SpType& type, const SpField& field, const uint8_t* p,
                                    const uint8_t* end, int depth) {
    if (depth > kMaxDepth) {
        GameLogger::LogError("SpEncoder Decode error in field " + field.Name + ": nested too deep");
        return nullptr;
    }
    try {
        return DecodeStruct(type, p, end, depth);
    } catch (const Overrun& e) {
        GameLogger::LogError("SpEncoder Decode error in field " + field.Name + " (" + type.Name +
                             "): " + e.what());
        return nullptr;
    }
}

SpObjectPtr SpEncoder::DecodeStruct(const SpType& type, const uint8_t*& p, const uint8_t* end, int depth) {
    SpFieldNames names = type.FieldNames();
    SpObjectPtr result = names ? SpObject::NewTable(names) : SpObject::New();
    OrderedTable* table = result->AsOrderedTable();
    auto store = [&](const SpField& f, SpObjectPtr node) {
        if (table) table->Set(f.Name, std::move(node));
    };

    int count = static_cast<int16_t>(ReadU16(p, end));
    if (count < 0) count = 0;
    if (end - p < 2 * count) ThrowOverrun("the field entries");
    SmallList<int, 64> dataTags;
    int tag = 0;
    for (int i = 0; i < count; ++i) {
        uint16_t v = static_cast<uint16_t>(p[0] | (p[1] << 8));
        p += 2;
        if (v == 0) {
            dataTags.push_back(tag++);
            continue;
        }
        if (v & 1) {
            tag += (v + 1) / 2;
            continue;
        }
        SpField* f = type.GetField(tag++);
        if (!f) continue;
        f->Resolve(manager_);
        SpType* ft = f->Type();
        if (!f->IsArray && ft == manager_.Integer()) {
            store(*f, SpObject::New(static_cast<int32_t>(v / 2 - 1)));
        } else if (!f->IsArray && ft == manager_.BooleanType()) {
            store(*f, SpObject::New(v != 2));
        } else {
            DecodeError(type, f, "an inline value for a field that is neither integer nor boolean");
            return nullptr;
        }
    }

    for (size_t i = 0; i < dataTags.size(); ++i) {
        const uint8_t* partEnd = ReadPart(p, end, "a data part");
        const uint8_t* q = p;
        p = partEnd;
        int len = static_cast<int>(partEnd - q);
        SpField* f = type.GetField(dataTags[i]);
        if (!f || !f->Resolve(manager_)) continue;  // unknown tag or type: skipped by its length
        SpType* ft = f->Type();
        if (!f->IsArray) {
            if (ft == manager_.Integer()) {
                if (len == 4) {
                    store(*f, SpObject::New(static_cast<int32_t>(ReadU32(q))));
                } else if (len == 8) {
                    store(*f, SpObject::New(ReadI64(q)));
                } else {
                    DecodeError(type, f, "an integer of " + std::to_string(len) + " bytes");
                    return nullptr;
                }
            } else if (ft == manager_.BooleanType()) {
                DecodeError(type, f, "a boolean in a data part");
                return nullptr;
            } else if (ft == manager_.StringType()) {
                store(*f,
                      SpObject::New(std::string(reinterpret_cast<const char*>(q), static_cast<size_t>(len))));
            } else if (ft == manager_.BytesType()) {
                store(*f, SpObject::New(SpObject::Bytes(q, partEnd)));
            } else {
                store(*f, DecodeNested(*ft, *f, q, partEnd, depth + 1));
            }
            continue;
        }
        if (ft == manager_.Integer()) {
            // A peer may send an empty integer array as an empty part.
            if (len == 0) {
                store(*f, SpObject::NewArray(0));
                continue;
            }
            int size = *q++;
            int n = size ? (len - 1) / size : 0;
            if (n > 0 && size != 4 && size != 8) {
                DecodeError(type, f, "an integer array of element size " + std::to_string(size));
                return nullptr;
            }
            auto arr = SpObject::NewArray(n);
            auto* list = arr->AsList();
            for (int k = 0; k < n; ++k, q += size)
                list->push_back(size == 8 ? SpObject::New(ReadI64(q))
                                          : SpObject::New(static_cast<int32_t>(ReadU32(q))));
            store(*f, std::move(arr));
            continue;
        }
        SpObjectPtr arr;
        auto append = [&](SpObjectPtr e) {
            if (!arr) arr = SpObject::NewArray(4);
            arr->AsList()->push_back(std::move(e));
        };
        try {
            if (ft == manager_.BooleanType()) {
                arr = len ? SpObject::NewArray(len) : nullptr;
                for (; q < partEnd; ++q) append(SpObject::New(*q != 0));
            } else {
                while (q < partEnd) {
                    const uint8_t* eEnd = ReadPart(q, partEnd, "an array element");
                    if (ft == manager_.StringType()) {
                        append(SpObject::New(
                            std::string(reinterpret_cast<const char*>(q), static_cast<size_t>(eEnd - q))));
                    } else if (ft == manager_.BytesType()) {
                        append(SpObject::New(SpObject::Bytes(q, eEnd)));
                    } else {
                        append(DecodeNested(*ft, *f, q, eEnd, depth + 1));
                    }
                    q = eEnd;
                }
            }
            store(*f, arr ? std::move(arr) : SpObject::New());
        } catch (const Overrun& e) {
            DecodeError(type, f, e.what());
        }
    }

    if (table) {
        for (auto& v : table->Values())
            if (v) return result;
        return SpObject::New();
    }
    return result;
}

}  // namespace client
