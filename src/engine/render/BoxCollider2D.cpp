/*
 * Finds the overlapping pairs among enabled boxes and tells the handlers on both objects whether a
 * contact began, goes on or ended. OnEnable and OnDisable keep the shared list of live boxes, and
 * ContactPass compares its pairs with those kept from the pass before. Handlers are called only
 * after both scans are done, so they can change the live list without disturbing a scan.
 */
#include "engine/render/BoxCollider2D.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
struct State {
    // Plain pointers that own nothing: OnDisable, which OnDestroy also calls, must take a box out
    // before it goes away.
    std::vector<BoxCollider2D*> live;
    // The pairs (by instance id, lower first) that overlapped in the last pass.
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
};
State& S() {
    static State s;
    return s;
}

// what is 0 for enter, 1 for stay and anything else for exit. Handlers on disabled behaviours are
// skipped, and a standard exception from one handler is logged so that the rest still get the
// call.
void Tell(BoxCollider2D* self, BoxCollider2D* other, int what) {
    SceneObject* o = self->sceneObject();
    if (!o) return;
    for (Component* c : o->GetComponents()) {
        auto* h = dynamic_cast<ITriggerHandler2D*>(c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!h || (b && !b->enabled())) continue;
        try {
            if (what == 0)
                h->OnTriggerEnter2D(other);
            else if (what == 1)
                h->OnTriggerStay2D(other);
            else
                h->OnTriggerExit2D(other);
        } catch (const std::exception& e) {
            Console::LogError(std::string("OnTrigger2D of ") + o->name() + ": " + e.what());
        }
    }
}
}  // namespace

Rect BoxCollider2D::worldRect() const {
    const Transform& t = transform();
    // All four corners are needed because rotation can make any of them the outermost. A 2 by 2
    // box turned 45 degrees at scale 1 gets a rect about 2.83 wide and high.
    const Vector3 lo = t.TransformPoint(Vector3(offset.x - size.x / 2, offset.y - size.y / 2, 0));
    const Vector3 hi = t.TransformPoint(Vector3(offset.x + size.x / 2, offset.y + size.y / 2, 0));
    const Vector3 a = t.TransformPoint(Vector3(offset.x - size.x / 2, offset.y + size.y / 2, 0));
    const Vector3 b = t.TransformPoint(Vector3(offset.x + size.x / 2, offset.y - size.y / 2, 0));
    const float minX = std::min({lo.x, hi.x, a.x, b.x}), maxX = std::max({lo.x, hi.x, a.x, b.x});
    const float minY = std::min({lo.y, hi.y, a.y, b.y}), maxY = std::max({lo.y, hi.y, a.y, b.y});
    return {minX, minY, maxX - minX, maxY - minY};
}

void BoxCollider2D::OnEnable() {
    auto& v = S().live;
    // A box listed twice would be paired with itself in ContactPass.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}
void BoxCollider2D::OnDisable() {
    auto& v = S().live;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
void BoxCollider2D::OnDestroy() {
    OnDisable();
}

void BoxCollider2D::ContactPass() {
    State& s = S();
    if (s.live.empty() && s.touching.empty()) return;
    std::vector<Ref<BoxCollider2D>> boxes;
    for (BoxCollider2D* b : s.live) boxes.emplace_back(b);
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    struct Contact {
        Ref<BoxCollider2D> a, b;
        int what;
    };
    std::vector<Contact> contacts;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            BoxCollider2D *a = boxes[i].Get(), *b = boxes[j].Get();
            if (!a || !b || !(a->isTrigger || b->isTrigger)) continue;
            Rect ra = a->worldRect(), rb = b->worldRect();
            // Shared edges do not count: boxes spanning x 0 to 1 and 1 to 2 are not in contact.
            if (ra.xMax() <= rb.x || rb.xMax() <= ra.x || ra.yMax() <= rb.y || rb.yMax() <= ra.y) continue;
            auto key = std::minmax(a->GetInstanceID(), b->GetInstanceID());
            now.insert(key);
            contacts.push_back({boxes[i], boxes[j], s.touching.count(key) ? 1 : 0});
        }
    // Pairs that stopped overlapping, while both boxes are still known.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            BoxCollider2D *a = boxes[i].Get(), *b = boxes[j].Get();
            if (!a || !b) continue;
            auto key = std::minmax(a->GetInstanceID(), b->GetInstanceID());
            // Clearing isTrigger on both boxes also ends a contact, as the first scan then leaves
            // the pair out.
            if (s.touching.count(key) && !now.count(key)) contacts.push_back({boxes[i], boxes[j], 2});
        }
    s.touching = std::move(now);
    for (Contact& c : contacts) {
        if (BoxCollider2D* a = c.a.Get())
            if (BoxCollider2D* b = c.b.Get()) Tell(a, b, c.what);
        // Both refs are read again, since the handlers just called may have destroyed either box.
        if (BoxCollider2D* b = c.b.Get())
            if (BoxCollider2D* a = c.a.Get()) Tell(b, a, c.what);
    }
}

void BoxCollider2D::RegisterType() {
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](FieldList<BoxCollider2D>& f) {
        f.Field("offset", &BoxCollider2D::offset)
            .Field("size", &BoxCollider2D::size)
            .Field("isTrigger", &BoxCollider2D::isTrigger);
    });
}

}  // namespace engine
