// Stand-in layout pieces for control tests: an animation that records its looks, elements that hold
// substituted animations or texts, a font with per-character widths, and a screen that creates controls.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/animation/IAnimationData.h"
#include "core/animation/IObjectAnimation.h"
#include "core/animation/IObjectData.h"
#include "core/animation/ISubstitutedContainer.h"
#include "core/drawables/IDrawable.h"
#include "core/drawables/IScene.h"
#include "core/drawables/ITextSprite.h"
#include "engine/text/IFont.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fake {

using KW::CRect;
using KW::THolder;
using KW::TPoint;
using AnimationHandle = KW::TSmartIPtr<KW::IAnimation, KW::IID_IAnimation>;

// Models the layout tree that controls work on: an Animation owns named Elements, and the helpers
// fill each Element with either a nested Animation or a text. A test builds the tree with
// AddElement, AddText or AddControlLook, passes it on through the engine interfaces, and reads
// played parts, visibility and texts back from public fields. The clock advances in Update and
// jumps in Play, PlayFrom and ShowFrame. Children are held by reference-counted holders, so the
// raw pointers the helpers return are good only while the tree keeps those objects.
class Font : public KW::IFont {
public:
  void Render(float, float, std::wstring_view, int) override {}
  void Printf(float, float, const wchar_t*, ...) override {}
  float GetHeight() override { return 20.f; }
  int GetLineHeight() override { return 20; }
  void SetTracking(int) override {}
  void SetLineSpacing(int) override {}
  void SetOpacity(float) override {}
  float GetOpacity() override { return 1.f; }
  bool Load(int) override { return true; }
  void SetColor(const hgeColor& c) override { color = c; }
  const hgeColor& GetColor() override { return color; }
  void SetScale(float, float) override {}
  void SetMode(int) override {}
  int GetTracking() override { return 0; }
  int GetLineSpacing() override { return 0; }
  hgeColor color;
  // Every character measures `width` unless listed in `widths`.
  float width = 10.f;
  std::map<wchar_t, float> widths;
  // Sums the characters one by one with no kerning or tracking. With the default width of 10 and
  // 'i' listed as 4, "hit" measures 10 + 4 + 10 = 24.
  float GetWidth(std::wstring_view text) override {
    float w = 0.f;
    for (wchar_t c : text) {
      auto it = widths.find(c);
      w += it == widths.end() ? width : it->second;
    }
    return w;
  }
};

// Animation and Element refer to each other, so the Animation members that look inside an Element
// are defined after both classes.
class Element;

// An animation without drawing or real timing data. Its setters mostly store a value for the test
// to read, and calls with no bearing on the tests do nothing.
class Animation : public KW::IAnimation, public KW::CRefCount {
public:
  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override {
    if (id == KW::IID_IBase || id == KW::IID_IAnimation) {
      *out = id == KW::IID_IBase ? static_cast<void*>(static_cast<KW::IBase*>(this))
                                 : static_cast<void*>(static_cast<KW::IAnimation*>(this));
      // A successful query takes a reference on behalf of the caller, who has to release it.
      AddRef();
      return true;
    }
    *out = nullptr;
    return false;
  }

  // ---- What the test sets and reads ----
  std::map<std::string, std::pair<float, float>> parts{{"all", {0.f, 1000.f}}};
  std::vector<std::string> played; // every Play, in order
  std::vector<THolder<Element>> children;
  CRect rect;
  std::function<CRect()> bounds; // when set, replaces rect
  std::function<void(float)> onRefresh; // called with the time at each refresh: moves children in a test
  // start and end bound the part being played and time is the position between them, on the same
  // scale as the ranges in parts. speed is only stored: Update does not apply it.
  float x = 0.f, y = 0.f, speed = 1.f, start = 0.f, end = 0.f, time = 0.f;
  // finished begins as true, so Update leaves the clock alone until Play finds a part.
  bool visible = true, drawablesShown = true, cleared = false, finished = true;
  int refreshes = 0;
  // Update only sets the finished flag and does not raise this event. A test that needs it has to
  // fire it.
  KW::CAnimationFinishEvent onFinish;
  KW::CTransform transform;

  // Adds a child element holding a fresh animation; returns that animation.
  Animation* AddElement(const std::string& name);
  Element* AddText(const std::string& name, THolder<KW::IFont> font = THolder<KW::IFont>());
  // Points into the child itself, or is null when no text child has that name.
  const std::wstring* Text(const std::string& name);
  std::string LastPlayed() const { return played.empty() ? "" : played.back(); }

  // ---- IAnimation ----
  bool AddChild(const ObjectHandle&) override { return false; }
  void Refresh() override {
    ++refreshes;
    if (onRefresh) onRefresh(time);
  }
  // Only leaves a mark. The children stay, so a test can still inspect them after the control has
  // let go.
  void Clear() override { cleared = true; }
  void Dispose() override { cleared = true; }
  bool IsVisible() override { return visible; }
  THolder<KW::IAnimationData> GetAnimationData() override { return THolder<KW::IAnimationData>(); }
  KW::CAnimationFinishEvent& GetOnFinish() override { return onFinish; }
  const float& GetTime() override { return time; }
  int GetDrawableCount() override { return static_cast<int>(children.size()); }
  DrawableHandle GetDrawable(int index) override;
  DrawableHandle FindDrawable(const std::string& name) override;
  const float& GetEnd() override { return end; }
  int GetLayer() override { return 0; }
  const char* GetName() override { return "fake"; }
  ObjectHandle FindObject(const std::string& name) override;
  // The characters belong to the child's own string, so the pointer is good only until that text
  // changes or the child goes.
  const wchar_t* GetChildText(const std::string& name) override {
    const std::wstring* t = Text(name);
    return t ? t->c_str() : nullptr;
  }
  TPoint<float> GetPosition() override { return {x, y}; }
  const float& GetOpacity() override { return transform.opacity; }
  CRect GetBoundingRect() override { return bounds ? bounds() : rect; }
  float GetRotation() override { return 0.f; }
  TPoint<float> GetScale() override { return {1.f, 1.f}; }
  THolder<KW::IScene> GetScene() override { return THolder<KW::IScene>(); }
  const float& GetStart() override { return start; }
  KW::CTransform& GetWorldTransform() override { return transform; }
  KW::CTransform& GetTransform() override { return transform; }
  ParentHandle GetParent() override { return ParentHandle(); }
  bool IsRemoveRequested() override { return false; }
  bool IsFinished() override { return finished; }
  // Records the name before looking it up, so a missing part still appears in played and still
  // makes the animation visible, but it returns false and leaves the clock as it was. A part of
  // {100, 200} sets start and time to 100 and end to 200. The repeat count and the remove flag are
  // ignored.
  bool Play(const std::string& part, int, bool) override {
    played.push_back(part);
    visible = true;
    auto it = parts.find(part);
    if (it == parts.end()) return false;
    start = time = it->second.first;
    end = it->second.second;
    finished = false;
    return true;
  }
  bool PlayAndRefresh(const std::string& part, int repeats, bool remove) override {
    bool ok = Play(part, repeats, remove);
    // A part that is not there causes no refresh, so refreshes counts only the successful calls
    // made this way.
    if (ok) Refresh();
    return ok;
  }
  bool RemoveChild(const ObjectHandle&) override { return false; }
  // Freezes the animation on one moment: start, end and time all become t, and finished keeps
  // later Updates from moving it.
  void ShowFrame(float t) override {
    start = end = time = t;
    visible = true;
    finished = true;
    Refresh();
  }
  void ResumeSounds() override {}
  void SetVisible(bool v) override { visible = v; }
  void SetAnimationData(const THolder<KW::IAnimationData>&) override {}
  void SetDelay(float, bool) override {}
  // Moves the end but leaves finished alone, so it does not restart a part that has already run
  // out.
  void PlayUntil(float t) override { end = t; }
  void HideOnFinish() override {}
  void SetLayer(int) override {}
  void SetMoveParticles(bool) override {}
  void SetChildVisible(const std::string& name, bool v) override;
  void SetPosition(float px, float py) override { x = px, y = py; }
  void SetPosition(const TPoint<float>& p) override { x = p.x, y = p.y; }
  void SetX(float px) override { x = px; }
  void SetY(float py) override { y = py; }
  bool SetChildNumber(const std::string& name, int n) override { return SetChildText(name, std::to_wstring(n)); }
  bool SetChildText(const std::string& name, const std::wstring& text) override;
  void SetOpacity(float) override {}
  // Jumps to the end of the part instead of holding the current time: a part from 0 to 100 stopped
  // at 40 shows 100.
  void Stop() override { ShowFrame(end); }
  void FinishLoop() override {}
  void SetRotation(float) override {}
  void SetScale(float, float) override {}
  void SetScaleX(float) override {}
  void SetScaleY(float) override {}
  void SetDrawablesScene(const THolder<KW::IScene>&) override {}
  // Does not clear finished either, so the clock runs on from t only if a part was still playing.
  void PlayFrom(float t) override { start = time = t; }
  void StopSounds() override {}
  void SetSpeed(float s) override { speed = s; }
  void SetParent(const ParentHandle&, bool) override {}
  void SetScene(const THolder<KW::IScene>&) override {}
  void SetDrawablesVisible(bool v) override { drawablesShown = v; }
  void PauseSounds() override {}
  // The clock runs to the end of the part played, which then counts as finished.
  bool Update(const float& dt) override {
    if (finished) return true;
    // The time is not clamped to the end: at 90 with an end of 100, a step of 16 leaves 106. Later
    // calls return early and keep that value.
    time += dt;
    if (time >= end) finished = true;
    return true;
  }
};

// A named drawable child: a container of one animation, or a text.
class Element : public KW::IDrawable,
                public KW::ISubstitutedContainer,
                public KW::ITextSprite,
                public KW::IObjectAnimation,
                public KW::CRefCount {
public:
  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override {
    void* p = nullptr;
    // The address is taken by way of IDrawable, so every query for IBase yields the same pointer.
    if (id == KW::IID_IBase) p = static_cast<KW::IBase*>(static_cast<KW::IDrawable*>(this));
    if (id == KW::IID_IDrawable) p = static_cast<KW::IDrawable*>(this);
    if (id == KW::IID_IObjectAnimation) p = static_cast<KW::IObjectAnimation*>(this);
    // The answer depends on the content: only an element holding an animation admits to being a
    // container, and only one marked as text admits to being a text sprite. Code that probes a
    // child by query therefore sees the kind the test built.
    if (id == KW::IID_ISubstitutedContainer && substitution) p = static_cast<KW::ISubstitutedContainer*>(this);
    if (id == KW::IID_ITextSprite && isText) p = static_cast<KW::ITextSprite*>(this);
    *out = p;
    if (p) AddRef();
    return p != nullptr;
  }

  std::string name;
  // Empty for a text element. When set, it is the single substitution, found at index 0.
  THolder<Animation> substitution;
  bool isText = false;
  std::wstring text;
  THolder<KW::IFont> font;
  bool visible = true;
  CRect rect;

  // IDrawable
  void Detach() override {}
  void Render() override {}
  int GetLayer() override { return 0; }
  CRect GetBoundingRect() override { return rect; }
  THolder<KW::IScene> GetScene() override { return THolder<KW::IScene>(); }
  bool IsVisible() override { return visible; }
  void SetScene(const THolder<KW::IScene>&) override {}
  void SetVisible(bool v) override { visible = v; }
  // ISubstitutedContainer
  bool AddSubstitution(const std::string&, const std::string&) override { return false; }
  AnimationHandle GetSubstitution(int index) override {
    // Any index other than 0, or an element without an animation, gives an empty handle.
    return index == 0 && substitution ? AnimationHandle(substitution.Get()) : AnimationHandle();
  }
  AnimationHandle FindSubstitution(const std::string&) override { return AnimationHandle(); }
  KW::CTransform& GetWorldTransform() override { return transform; }
  bool RemoveSubstitution(const std::string&) override { return false; }
  // ITextSprite
  const std::wstring& GetText() override { return text; }
  void SetText(const std::wstring& t) override { text = t; }
  // A null pointer is taken as empty text, since assigning null to a wstring is undefined.
  void SetText(const wchar_t* t) override { text = t ? t : L""; }
  void SetNumber(int n) override { text = std::to_wstring(n); }
  THolder<KW::IFont> GetFont() override { return font; }
  // IObjectAnimation
  bool IsEnabled() override { return true; }
  const std::string& GetName() override { return name; }
  THolder<KW::IObjectData> GetObjectData() override { return THolder<KW::IObjectData>(); }
  AnimationHandle GetOwner() override { return AnimationHandle(); }
  void SetObjectData(const THolder<KW::IObjectData>&) override {}
  void SetOwner(const AnimationHandle&) override {}
  void SetEnabled(bool) override {}
  bool Update(const float&) override { return true; }

private:
  KW::CTransform transform;
};

inline Animation* Animation::AddElement(const std::string& elementName) {
  THolder<Element> e(new Element);
  e->name = elementName;
  e->substitution = THolder<Animation>(new Animation);
  children.push_back(e);
  // The local holder goes away here, but children holds its own reference to the element, so the
  // returned animation stays alive with the tree.
  return e->substitution.Get();
}

// The font may be left out, in which case GetFont returns an empty holder. The element comes back
// as a raw pointer owned by children.
inline Element* Animation::AddText(const std::string& elementName, THolder<KW::IFont> font) {
  THolder<Element> e(new Element);
  e->name = elementName;
  e->isText = true;
  e->font = font;
  children.push_back(e);
  return e.Get();
}

inline const std::wstring* Animation::Text(const std::string& elementName) {
  // Both name and kind must match, so a container with the same name is passed over. The first
  // matching text wins.
  for (auto& c : children)
    if (c->name == elementName && c->isText) return &c->text;
  return nullptr;
}

inline Animation::DrawableHandle Animation::GetDrawable(int index) {
  // at() throws for an index outside the list, so a wrong index fails the test instead of reading
  // past the end.
  return DrawableHandle(static_cast<KW::IDrawable*>(children.at(index).Get()));
}

inline Animation::DrawableHandle Animation::FindDrawable(const std::string& elementName) {
  for (auto& c : children)
    if (c->name == elementName) return DrawableHandle(static_cast<KW::IDrawable*>(c.Get()));
  return DrawableHandle();
}

inline Animation::ObjectHandle Animation::FindObject(const std::string& elementName) {
  for (auto& c : children)
    if (c->name == elementName) return ObjectHandle(static_cast<KW::IDrawable*>(c.Get()));
  return ObjectHandle();
}

inline void Animation::SetChildVisible(const std::string& elementName, bool v) {
  // Changes every child with this name, whereas SetChildText stops at the first text.
  for (auto& c : children)
    if (c->name == elementName) c->visible = v;
}

inline bool Animation::SetChildText(const std::string& elementName, const std::wstring& t) {
  for (auto& c : children)
    if (c->name == elementName && c->isText) {
      c->text = t;
      return true;
    }
  // False tells the caller that no text child has this name. A container of that name does not
  // count.
  return false;
}

// A button look: an element "_item_<name>" holding an animation with a caption and a hit box.
inline Animation* AddControlLook(Animation& root, const std::string& controlName, const CRect& rect) {
  // The prefix links look and control by name: the look for control "ok" is the element
  // "_item_ok".
  Animation* look = root.AddElement("_item_" + controlName);
  look->rect = rect;
  // The caption starts out without text or font. A test that needs a font has to set it on this
  // element.
  look->AddText("_text");
  return look;
}

} // namespace fake
