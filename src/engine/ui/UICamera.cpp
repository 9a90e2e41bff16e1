/*
 * Polls the mouse and touches once a frame and turns their changes into handler calls on scene
 * objects. Update lets just the current camera run Process, which steps each pointer through
 * Press, Move and Release, then handles hover, wheel, tooltip, keys and long presses. Raycast
 * picks the object under a point, and Notify delivers each event to that object's handlers. A
 * pointer keeps the object it pressed until release, so drags stay with it wherever the pointer
 * goes. Handlers run in the middle of these steps and may change the scene, so state is stored
 * before they are called and read again afterwards.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/core/Console.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
// Its order is the order of enabling, which current() relies on.
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> cams;
    return cams;
}
// Shared by all cameras and set before pointer events go out, so a handler can ask where and by
// which pointer it was called. Key events leave both unchanged.
Vector2 s_lastPos;
int s_touchId = -1;

// An enabled box collider on the widget's object decides the hit, else the
// widget's rectangle; either way only inside the visible region of every
// clipping panel above it.
bool Hits(const UIWidget* w, const Vector2& screen) {
    const SceneObject* o = w->sceneObject();
    const auto* box = o->GetComponent<BoxCollider>();
    if (box && box->isActiveAndEnabled()) {
        const UIRoot* root = w->root();
        // The box is tested through a world point, which needs the root. Without a root a widget
        // with an enabled box cannot be hit, while a plain rectangle still can.
        if (!root) return false;
        const Vector3 world = root->ScreenToWorldPoint(screen);
        if (!box->ContainsLocalXY(o->transform().InverseTransformPoint(world))) return false;
    } else if (!w->ContainsScreenPoint(screen)) {
        return false;
    }
    const UIRoot* root = w->root();
    if (!root) return true;
    const Vector3 world = root->ScreenToWorldPoint(screen);
    // The walk starts at the widget's own object, so a clipping panel there counts too. With
    // nested clipping panels the point must be visible in each.
    for (const SceneObject* up = o; up; up = up->parent())
        if (const auto* p = up->GetComponent<UIPanel>(); p && p->hasClipping() && !p->IsVisibleWorld(world))
            return false;
    return true;
}

bool HasHandler(const SceneObject* o) {
    // IPointerHandler is not derived from Component, so the cast tests the component's real type.
    for (Component* c : o->GetComponents<Component>())
        if (dynamic_cast<IPointerHandler*>(c) && c->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

void UICamera::OnEnable() {
    auto& v = Cameras();
    // The search keeps a camera from being listed twice.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}
void UICamera::OnDisable() {
    auto& v = Cameras();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}
void UICamera::OnDestroy() {
    // Leaves no pointer to a destroyed camera in the list; if it was already removed, this changes
    // nothing.
    OnDisable();
}

UICamera* UICamera::current() {
    // A camera that is disabled and enabled again moves to the back: with A then B listed,
    // switching A off and on makes B current.
    for (UICamera* c : Cameras())
        if (c->IsAlive() && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Vector2 UICamera::lastEventPosition() {
    return s_lastPos;
}
int UICamera::currentTouchId() {
    return s_touchId;
}
SceneObject* UICamera::hoveredObject() {
    UICamera* c = current();
    return c ? c->hovered_.Get() : nullptr;
}
SceneObject* UICamera::pressedObject() {
    UICamera* c = current();
    return c ? c->mouse_.pressed.Get() : nullptr;
}
SceneObject* UICamera::selectedObject() {
    UICamera* c = current();
    return c ? c->selected_.Get() : nullptr;
}
void UICamera::SetSelectedObject(SceneObject* object) {
    if (UICamera* c = current()) c->Select(object);
}

void UICamera::Select(SceneObject* object) {
    SceneObject* before = selected_.Get();
    if (before == object) return;
    // Stored before the events, so handlers that ask for the selection already see the new object.
    selected_ = Ref<SceneObject>(object);
    Notify(before, [](IPointerHandler& h) { h.OnSelect(false); });
    Notify(object, [](IPointerHandler& h) { h.OnSelect(true); });
}

bool UICamera::IsPrimaryPointerHeld() {
    return Input::touchCount() > 0 || Input::GetMouseButton(0);
}

Vector2 UICamera::PrimaryPointerPosition() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    const Vector3 m = Input::mousePosition();
    return Vector2(m.x, m.y);
}

bool UICamera::IsPointerOverUI() {
    return Raycast(PrimaryPointerPosition()) != nullptr;
}

UIWidget* UICamera::Raycast(const Vector2& screen) {
    std::unordered_map<const UIPanel*, int> order;
    auto panels = UIPanel::list();
    for (size_t i = 0; i < panels.size(); ++i) order[panels[i]] = static_cast<int>(i);
    UIWidget* best = nullptr;
    int bestPanel = 0;
    for (UIWidget* w : UIWidget::list()) {
        if (!w->IsAlive() || !w->isActiveAndEnabled()) continue;
        // Only the widget's own object is searched for a handler, not its parents. A widget that
        // fails this test lets the pointer through to what lies behind it.
        if (!w->raycastTarget && !HasHandler(w->sceneObject())) continue;
        if (!Hits(w, screen)) continue;
        UIPanel* p = w->panel();
        auto it = p ? order.find(p) : order.end();
        if (p && it == order.end()) continue;  // its panel is off: not drawn
        // A widget without a panel ranks -1, below every panel, since their ranks start at 0.
        int pi = it == order.end() ? -1 : it->second;
        // Panel rank outweighs depth: depth 0 in panel 2 beats depth 50 in panel 1. The instance
        // id settles full ties, so the result does not hang on list order.
        bool above =
            !best || pi > bestPanel || (pi == bestPanel && w->depth > best->depth) ||
            (pi == bestPanel && w->depth == best->depth && w->GetInstanceID() > best->GetInstanceID());
        if (above) {
            best = w;
            bestPanel = pi;
        }
    }
    return best;
}

void UICamera::Notify(SceneObject* target, const std::function<void(IPointerHandler&)>& fn) {
    if (!target || !target->IsAlive()) return;
    Ref<SceneObject> keep(target);
    // The handlers are gathered before any runs, so one added during the event is not called for
    // it.
    std::vector<Ref<Component>> comps;
    for (Component* c : target->GetComponents<Component>())
        if (dynamic_cast<IPointerHandler*>(c)) comps.emplace_back(c);
    for (auto& r : comps) {
        Component* c = r.Get();
        // Checked again before each call, because an earlier handler may have destroyed or
        // disabled this component or the whole object.
        if (!c || !keep || !c->isActiveAndEnabled()) continue;
        // The try sits inside the loop, so a throw skips one handler and the caller still finishes
        // its own bookkeeping.
        try {
            fn(*dynamic_cast<IPointerHandler*>(c));
        } catch (const std::exception& e) {
            Console::LogException(std::string("UI event handler on \"") + keep->name() +
                                  "\" failed: " + e.what());
        } catch (...) {
            Console::LogException(std::string("UI event handler on \"") + keep->name() + "\" failed");
        }
    }
}

void UICamera::Update() {
    if (current() != this) return;
    Process();
}

void UICamera::Process() {
    float dt = Time::unscaledDeltaTime();
    // Touches, by finger id: a new id presses, a changed position moves, an
    // ended or vanished touch releases.
    for (auto& t : touches_) t.seen = false;
    for (const Touch& t : Input::touches()) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Pointer& p) { return p.id == t.fingerId; });
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (it == touches_.end()) {
            if (ended) {
                // A tap that began and ended between two frames.
                Pointer p;
                // This pointer never enters touches_; press and release both happen here, so the
                // tap can still click.
                p.id = t.fingerId;
                Press(p, t.position);
                Release(p, t.position);
                continue;
            }
            Pointer p;
            p.id = t.fingerId;
            touches_.push_back(p);
            Press(touches_.back(), t.position);
            // Without this mark the sweep below would release the new touch in the frame it began.
            touches_.back().seen = true;
            continue;
        }
        it->seen = true;
        // Moving before releasing lets the last position count: a touch that ends past the
        // threshold finishes as a drag, not a click.
        if (it->pos != t.position) Move(*it, t.position);
        if (ended) Release(*it, t.position);
    }
    for (auto& p : touches_) {
        // A touch that vanished is released at its last known position.
        if (p.down && !p.seen) Release(p, p.pos);
    }
    // Released touches are removed only now, since erasing inside the loop above would upset its
    // iteration.
    std::erase_if(touches_, [](const Pointer& p) { return !p.down; });

    if (useMouse) {
        Vector3 m = Input::mousePosition();
        Vector2 pos(m.x, m.y);
        bool held = Input::GetMouseButton(0);
        // Catches a click that was pressed and let go between two frames, when held is already
        // false.
        bool downNow = Input::GetMouseButtonDown(0);
        // The old press is finished first, so a release and a new quick click seen in one frame
        // are both delivered.
        if (mouse_.down) {
            if (pos != mouse_.pos) Move(mouse_, pos);
            if (!held) Release(mouse_, pos);
        }
        if (!mouse_.down && (held || downNow)) {
            // Gives the object OnHover(true) before OnPress(true).
            Hover(pos);
            Press(mouse_, pos);
            if (!held) Release(mouse_, pos);
        }
        // Hover stands still while the button is down, so the pressed object stays hovered until
        // release.
        if (!mouse_.down && Input::touchCount() == 0) Hover(pos);
        Scroll(pos);
        Tooltip(dt);
    }
    Keys();

    // Long presses, counted in unscaled frame time after the press frame.
    auto checkLong = [&](Pointer& p) {
        if (!p.down) return;
        // The press frame adds no time. With frames of 0.25 s and a limit of 0.5 s, the event
        // comes on the second frame after the press.
        if (p.justPressed)
            p.justPressed = false;
        else
            p.heldTime += dt;
        // Sent at most once per press, and not once a drag has begun.
        if (!p.dragging && !p.longPressed && p.heldTime >= longPressTime) {
            p.longPressed = true;
            s_lastPos = p.pos;
            s_touchId = p.id;
            Notify(p.pressed.Get(), [](IPointerHandler& h) { h.OnLongPress(); });
        }
    };
    for (auto& p : touches_) checkLong(p);
    checkLong(mouse_);
}

void UICamera::Press(Pointer& p, const Vector2& pos) {
    // The object found here receives the whole press, even after the pointer leaves it.
    UIWidget* w = Raycast(pos);
    p.down = true;
    p.pos = p.pressPos = pos;
    p.dragging = false;
    p.longPressed = false;
    p.heldTime = 0;
    p.justPressed = true;  // holding counts from the next frame
    p.pressed = w ? Ref<SceneObject>(w->sceneObject()) : Ref<SceneObject>();
    p.dragOver.Reset();
    s_lastPos = pos;
    s_touchId = p.id;
    // The mouse has id -1; a touch leaves the tooltip alone.
    if (p.id < 0) HideTooltip();
    Notify(p.pressed.Get(), [](IPointerHandler& h) { h.OnPress(true); });
    Select(p.pressed.Get());
}

void UICamera::Move(Pointer& p, const Vector2& pos) {
    Vector2 delta = pos - p.pos;
    // Updated even when nothing was pressed, because Process compares against it to detect
    // movement.
    p.pos = pos;
    SceneObject* target = p.pressed.Get();
    if (!target) return;
    s_lastPos = pos;
    s_touchId = p.id;
    if (!p.dragging) {
        float threshold = p.id < 0 ? mouseDragThreshold : touchDragThreshold;
        // Measured from the press point, so slow movement adds up: with a threshold of 4, steps of
        // 3 and 2 pixels the same way start a drag.
        if ((pos - p.pressPos).magnitude() < threshold) return;
        p.dragging = true;
        Notify(target, [](IPointerHandler& h) { h.OnDragStart(); });
        // The first drag covers the distance held back so far: pressed at x 100, last at 103, now
        // at 105 gives 5, not 2.
        delta = pos - p.pressPos;
    }
    Notify(target, [delta](IPointerHandler& h) { h.OnDrag(delta); });
    // What the dragged pointer is over now.
    UIWidget* w = Raycast(pos);
    SceneObject* under = w ? w->sceneObject() : nullptr;
    SceneObject* before = p.dragOver.Get();
    // Over and out are sent only on a change. Press clears dragOver, so the dragged object itself
    // can get the first OnDragOver.
    if (under == before) return;
    p.dragOver = Ref<SceneObject>(under);
    Notify(before, [](IPointerHandler& h) { h.OnDragOut(); });
    Notify(under, [](IPointerHandler& h) { h.OnDragOver(); });
}

void UICamera::Release(Pointer& p, const Vector2& pos) {
    p.down = false;
    p.pos = pos;
    SceneObject* target = p.pressed.Get();
    s_lastPos = pos;
    s_touchId = p.id;
    Ref<SceneObject> keep(target);
    Notify(target, [](IPointerHandler& h) { h.OnPress(false); });
    if (p.dragging) {
        // The drop goes to what the pointer was released over (not to the
        // dragged object itself), before the drag's end.
        UIWidget* w = Raycast(pos);
        SceneObject* under = w ? w->sceneObject() : nullptr;
        if (under && under != keep.Get()) {
            SceneObject* dropped = keep.Get();
            Notify(under, [dropped](IPointerHandler& h) { h.OnDrop(dropped); });
        }
        Notify(keep.Get(), [](IPointerHandler& h) { h.OnDragEnd(); });
    } else if (keep) {
        // A click needs the release to land on the pressed object. The test runs after
        // OnPress(false), so a handler that hides the widget there prevents the click.
        UIWidget* under = Raycast(pos);
        if (under && under->sceneObject() == keep.Get()) {
            float now = Time::unscaledTime();
            // Must be worked out before the fields below change. With a limit of 0.25 s, clicks at
            // 10.0, 10.2 and 10.3 give single, double, single, because a double click clears
            // lastClicked_.
            bool isDouble = lastClicked_.Get() == keep.Get() && now - lastClickTime_ <= doubleClickTime;
            Notify(keep.Get(), [](IPointerHandler& h) { h.OnClick(); });
            if (isDouble) {
                Notify(keep.Get(), [](IPointerHandler& h) { h.OnDoubleClick(); });
                lastClicked_.Reset();
            } else {
                lastClicked_ = keep;
                lastClickTime_ = now;
            }
        }
    }
    // Cleared last, so pressedObject() still names the object while the mouse's release events
    // run.
    p.pressed.Reset();
    p.dragOver.Reset();
    p.dragging = false;
}

void UICamera::Hover(const Vector2& pos) {
    UIWidget* w = Raycast(pos);
    SceneObject* now = w ? w->sceneObject() : nullptr;
    SceneObject* before = hovered_.Get();
    if (now == before) return;
    s_lastPos = pos;
    s_touchId = -1;
    hovered_ = Ref<SceneObject>(now);
    // Sends OnTooltip(false) to the old object before its OnHover(false).
    HideTooltip();
    hoverTime_ = 0;
    Notify(before, [](IPointerHandler& h) { h.OnHover(false); });
    Notify(now, [](IPointerHandler& h) { h.OnHover(true); });
}

void UICamera::Keys() {
    SceneObject* target = selected_.Get();
    if (!target) return;
    for (KeyCode key : Input::keysDown()) {
        Notify(target, [key](IPointerHandler& h) { h.OnKey(key); });
        // The selection is read again because OnKey may have moved it; later keys in this frame
        // follow it too.
        if (key == KeyCode::Return) Notify(selected_.Get(), [](IPointerHandler& h) { h.OnSubmit(); });
        target = selected_.Get();
        if (!target) return;
    }
}

void UICamera::Scroll(const Vector2& pos) {
    float delta = Input::mouseScrollDelta().y;
    if (delta == 0) return;
    // The wheel goes to what is under the mouse now, even while another object is pressed.
    UIWidget* w = Raycast(pos);
    if (!w) return;
    s_lastPos = pos;
    s_touchId = -1;
    Notify(w->sceneObject(), [delta](IPointerHandler& h) { h.OnScroll(delta); });
}

void UICamera::Tooltip(float dt) {
    SceneObject* over = hovered_.Get();
    // A tooltip already shown is not sent again, and no rest time is counted while the button is
    // down.
    if (!over || mouse_.down || tooltip_) return;
    hoverTime_ += dt;
    if (hoverTime_ < tooltipDelay) return;
    tooltip_ = hovered_;
    Notify(over, [](IPointerHandler& h) { h.OnTooltip(true); });
}

void UICamera::HideTooltip() {
    SceneObject* shown = tooltip_.Get();
    // Cleared before the event goes out; when no tooltip was shown, Notify ignores the null.
    tooltip_.Reset();
    hoverTime_ = 0;
    Notify(shown, [](IPointerHandler& h) { h.OnTooltip(false); });
}

}  // namespace engine
