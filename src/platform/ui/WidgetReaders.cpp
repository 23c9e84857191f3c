/*
 * Turns the JSON settings of a screen element into components. Each public reader adds its
 * component to the object and then fills it from the keys in `f`. Wrong data is reported and
 * reading goes on, so one load can show many problems at once. Animations nest, with a `Fields` of
 * their own for each clip and track, all reporting into the same list. Their target paths can't be
 * looked up while elements are still being created, so CheckAnimationTargets has to run after the
 * readers.
 */
#include "platform/ui/WidgetReaders.h"

#include <algorithm>

#include "platform/content/LoadReport.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ui::widgets {
namespace {
using engine::Vec2;

// Anchors are fractions of the parent, with y running from 0 at the top to 1 at the bottom. Equal
// `min` and `max` on an axis pin the element to a point; different ones stretch it along that
// axis.
struct AnchorPreset {
  const char* name;
  Vec2 min, max;
};
constexpr AnchorPreset kPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 0}, {0.5f, 0}},
    {"bottom", {0.5f, 1}, {0.5f, 1}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 0}, {0, 0}},
    {"top-right", {1, 0}, {1, 0}},          {"bottom-left", {0, 1}, {0, 1}},
    {"bottom-right", {1, 1}, {1, 1}},       {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 0}, {1, 0}},        {"stretch-bottom", {0, 1}, {1, 1}},
};

// `where` is only the name used in reports. A missing list is fine and adds nothing; a value of
// the wrong kind is reported and left out, while the rest are still read.
void ReadArgs(Fields& f, const std::string& where, const Fields::Json* j,
              std::vector<content::TextArg>& out) {
  if (!j) return;
  if (!j->is_array()) return f.Problem(where, "expected a list of values");
  for (const auto& v : *j) {
    // Must come before the general number test, which is true for integers as well. It keeps 5 an
    // integer, while 5.0 becomes a double.
    if (v.is_number_integer())
      out.emplace_back(v.get<int64_t>());
    else if (v.is_number())
      out.emplace_back(v.get<double>());
    else if (v.is_string())
      out.emplace_back(v.get<std::string>());
    else
      f.Problem(where, "expected numbers or texts, got " + v.dump());
  }
}

// "fits": [["result.bonus"], ["best.time", 88.88]]: other texts code puts there.
void ReadFits(Fields& f, Text& t) {
  const Fields::Json* j = f.Raw("fits");
  if (!j) return;
  if (!j->is_array()) return f.Problem("fits", "expected a list of [key, values...]");
  for (const auto& item : *j) {
    // Checked from left to right: `item[0]` may be looked at only once the item is known to be an
    // array with something in it.
    if (!item.is_array() || item.empty() || !item[0].is_string()) {
      f.Problem("fits", "expected [key, values...], got " + item.dump());
      continue;
    }
    // `fit` refers into the vector, so it may be used only until the next `emplace_back`, which
    // can move the elements.
    auto& fit = t.fits.emplace_back(item[0].get<std::string>(), std::vector<content::TextArg>{});
    // Everything after the key: `["best.time", 88.88]` gives `[88.88]`, and a key alone gives an
    // empty list, which ReadArgs accepts.
    Fields::Json values(item.begin() + 1, item.end());
    ReadArgs(f, "fits", &values, fit.second);
  }
}

// Takes a preset name or four numbers. Each form returns as soon as it has set both anchors, so an
// unknown name, a wrong length or a wrong type all end at the one report at the bottom. Without
// the key the component's own anchors stay.
void ReadAnchor(Fields& f, RectTransform& rt) {
  const Fields::Json* j = f.Raw("anchor");
  if (!j) return;
  if (j->is_string()) {
    for (const AnchorPreset& p : kPresets)
      if (*j == p.name) {
        rt.anchorMin = p.min;
        rt.anchorMax = p.max;
        return;
      }
  } else if (j->is_array() && j->size() == 4) {
    // All four are checked before the first is converted, because `get` throws on a value that is
    // not a number. It also means the anchors are never half set.
    bool numbers = true;
    for (const auto& v : *j) numbers = numbers && v.is_number();
    if (numbers) {
      rt.anchorMin = {(*j)[0].get<float>(), (*j)[1].get<float>()};
      rt.anchorMax = {(*j)[2].get<float>(), (*j)[3].get<float>()};
      return;
    }
  }
  f.Problem("anchor", "expected a preset name or [minX, minY, maxX, maxY], got " + j->dump());
}
}  // namespace

void ReadRect(Fields& f, engine::GameObject& o) {
  auto* rt = o.AddComponent<RectTransform>();
  // Read first, since the default size depends on it: "stretch-top" differs in x only, so it
  // starts with a size of 0 by 100, and "center" with 100 by 100. A "size" in the data then
  // replaces that.
  ReadAnchor(f, *rt);
  // A stretched side takes the parent's size unless told otherwise.
  rt->sizeDelta = {rt->anchorMin.x == rt->anchorMax.x ? 100.0f : 0.0f,
                   rt->anchorMin.y == rt->anchorMax.y ? 100.0f : 0.0f};
  f.Read("pivot", rt->pivot);
  f.Read("size", rt->sizeDelta);
  // Position, scale and rotation go through setters, so each is read into a local that already
  // holds the neutral value, and the setter is called in any case.
  Vec2 pos{};
  f.Read("pos", pos);
  rt->SetAnchoredPosition(pos);
  Vec2 scale{1, 1};
  f.Read("scale", scale);
  o.transform().SetLocalScale(scale);
  float rotation = 0;
  f.Read("rotation", rotation);
  o.transform().SetLocalRotation(rotation);
}

void ReadImage(Fields& f, engine::GameObject& o) {
  auto* img = o.AddComponent<Image>();
  f.Read("color", img->color);
  // The data holds a name but the image holds a pointer, so the name is looked up here. An empty
  // name skips the lookup and is no problem; an unknown one leaves the image without a sprite and
  // is reported.
  std::string sprite;
  f.Read("sprite", sprite);
  if (!sprite.empty()) {
    img->sprite = Sprite::Find(sprite);
    if (!img->sprite) f.Problem("sprite", "no sprite named \"" + sprite + "\"");
  }
  f.Read("ellipse", img->ellipse);
  f.Read("radius", img->cornerRadius);
  f.Read("shade", img->shade);
  f.Read("gradient", img->gradient);
  f.Read("outline", img->outlineColor);
  f.Read("outlineWidth", img->outlineWidth);
  f.ReadEnum("fillMethod", img->fillMethod,
             {{"none", FillMethod::None},
              {"horizontal", FillMethod::Horizontal},
              {"vertical", FillMethod::Vertical},
              {"radial", FillMethod::Radial360}});
  f.Read("fill", img->fillAmount);
  f.Read("raycast", img->raycastTarget);
}

void ReadText(Fields& f, engine::GameObject& o) {
  auto* t = o.AddComponent<Text>();
  f.Read("text", t->text);
  std::string key;
  f.Read("key", key);
  // The arguments have to be read before SetKey, which resolves the text with them at once.
  ReadArgs(f, "args", f.Raw("args"), t->args);
  ReadFits(f, *t);
  // A key wins over a literal "text", because SetKey overwrites `text`. It takes its values by
  // value, so handing it the label's own `args` copies them before they are assigned back.
  if (!key.empty()) t->SetKey(key, t->args);
  f.Read("size", t->fontSize);
  if (t->fontSize < 1) f.Problem("size", "must be at least 1");
  f.Read("minSize", t->minFontSize);
  // Compared with the size read just before, so the order matters: size 32 with minSize 40 is
  // reported. 0 is allowed and turns shrinking off.
  if (t->minFontSize < 0 || t->minFontSize > t->fontSize)
    f.Problem("minSize", "must be between 0 and the size");
  f.Read("color", t->color);
  f.ReadEnum("align", t->alignment,
             {{"left", render::Align::Left},
              {"center", render::Align::Center},
              {"right", render::Align::Right}});
  f.ReadEnum("valign", t->verticalAlign,
             {{"top", VerticalAlign::Top},
              {"middle", VerticalAlign::Middle},
              {"bottom", VerticalAlign::Bottom}});
  f.Read("outline", t->outlineColor);
  f.Read("outlineWidth", t->outlineWidth);
  f.Read("raycast", t->raycastTarget);
}

void ReadGroup(Fields& f, engine::GameObject& o) {
  auto* g = o.AddComponent<CanvasGroup>();
  f.Read("alpha", g->alpha);
  f.Read("interactable", g->interactable);
  f.Read("blocksRaycasts", g->blocksRaycasts);
}

}  // namespace ui::widgets

namespace ui::widgets {
namespace {
// Adds the colours it can read to `out` in the order of the data. An entry that is not a string or
// does not parse is reported and skipped.
void ReadPalette(Fields& f, std::vector<Color>& out) {
  const Fields::Json* j = f.Raw("palette");
  if (!j) return;
  if (!j->is_array()) return f.Problem("palette", "expected a list of colours");
  for (const auto& item : *j) {
    // The type is tested first because `get<std::string>` throws on anything but a string. Both
    // kinds of failure end up as an empty optional and share one report.
    std::optional<Color> c =
        item.is_string() ? Color::Parse(item.get<std::string>()) : std::nullopt;
    if (c)
      out.push_back(*c);
    else
      f.Problem("palette", "expected a colour \"#RRGGBB\", got " + item.dump());
  }
}

// A number stands for both components of a vector value.
void ReadTrackValue(Fields& f, const char* key, std::optional<Vec2>& out) {
  // Leaves `out` empty when the key is absent, so a missing "from" differs from a "from" of 0. The
  // first means starting at the current value.
  if (!f.Has(key)) return;
  Vec2 v;
  f.Read(key, v);
  out = v;
}

void ReadTrack(Fields& f, ClipTrack& t) {
  f.Read("target", t.target);
  f.ReadEnum("property", t.property,
             {{"position", TrackProperty::Position},
              {"scale", TrackProperty::Scale},
              {"rotation", TrackProperty::Rotation},
              {"alpha", TrackProperty::Alpha},
              {"fill", TrackProperty::Fill}});
  ReadTrackValue(f, "from", t.from);
  // `ClipTrack::to` can't show that it was never set, so the value goes through an optional first.
  // If it is missing, that is reported and the track ends at zero.
  std::optional<Vec2> to;
  ReadTrackValue(f, "to", to);
  if (!to) f.Problem("to", "every track needs a value to reach");
  t.to = to.value_or(Vec2{});
  f.Read("at", t.at);
  f.Read("duration", t.duration);
  f.Read("ease", t.ease);
}

// "loop" is read before the list is checked, so it is kept even when "tracks" is missing or of the
// wrong type.
void ReadClip(Fields& f, TweenClip& clip) {
  f.Read("loop", clip.loop);
  const Fields::Json* tracks = f.Raw("tracks");
  if (!tracks || !tracks->is_array()) return f.Problem("tracks", "expected a list of tracks");
  for (size_t i = 0; i < tracks->size(); ++i) {
    const Fields::Json& tj = (*tracks)[i];
    // Counts positions in the data. After a skipped entry this differs from the index in
    // `clip.tracks`, so use it only for reports.
    std::string where = "tracks[" + std::to_string(i) + "]";
    if (!tj.is_object()) {
      f.Problem(where, "expected an object");
      continue;
    }
    // Shares the problem list and the element's name with `f`, and adds its own path, such as
    // "animations.tracks[1]", to what it reports.
    Fields tf(tj, f.problems(), f.element(), "animations." + where);
    ReadTrack(tf, clip.tracks.emplace_back());
    // Comes last, after ReadTrack has asked for every key a track knows.
    tf.ReportUnknown();
  }
}
}  // namespace

void ReadParticles(Fields& f, engine::GameObject& o) {
  auto* p = o.AddComponent<ParticleEffect>();
  f.ReadEnum("shape", p->shape,
             {{"dot", ParticleShape::Dot},
              {"confetti", ParticleShape::Confetti},
              {"sparkle", ParticleShape::Sparkle}});
  // The only particle setting read with limits: the count must lie between 0 and 10000.
  f.Read("count", p->count, 0, 10000);
  f.Read("lifetime", p->lifetime);
  f.Read("minSpeed", p->minSpeed);
  f.Read("maxSpeed", p->maxSpeed);
  f.Read("angle", p->angle);
  f.Read("spread", p->spread);
  f.Read("gravity", p->gravity);
  f.Read("startSize", p->startSize);
  f.Read("endSize", p->endSize);
  f.Read("color", p->color);
  ReadPalette(f, p->palette);
  f.Read("unscaled", p->useUnscaledTime);
}

void ReadAnimations(Fields& f, engine::GameObject& o) {
  auto* player = o.AddComponent<AnimationPlayer>();
  f.Read("unscaled", player->useUnscaledTime);
  f.Read("play", player->playOnEnable);
  const Fields::Json* clips = f.Raw("clips");
  if (!clips || !clips->is_object()) return f.Problem("clips", "expected an object of named clips");
  for (auto it = clips->begin(); it != clips->end(); ++it) {
    if (!it.value().is_object()) {
      f.Problem("clips." + it.key(), "expected an object");
      continue;
    }
    Fields cf(it.value(), f.problems(), f.element(), "animations.clips." + it.key());
    // The entry is made before the clip is read, so a clip with faulty tracks still exists under
    // its name and "play" can find it. One that is not an object was skipped above and gets no
    // entry.
    ReadClip(cf, player->clips[it.key()]);
    cf.ReportUnknown();
  }
}

// Looks paths up from `o`, so it gives a true answer only once all elements below it exist. An
// object without an animation player has nothing to check.
void CheckAnimationTargets(content::LoadReport& problems, const std::string& element,
                           engine::GameObject& o) {
  auto* player = o.GetComponent<AnimationPlayer>();
  if (!player) return;
  // An empty name means that no clip starts by itself. The tracks are checked next, where an empty
  // target stands for the element itself and needs no lookup; each track with an unknown path gets
  // its own report.
  if (!player->playOnEnable.empty() && !player->clips.count(player->playOnEnable))
    problems.Element(element, "animations.play", "no clip \"" + player->playOnEnable + "\"");
  for (const auto& [name, clip] : player->clips)
    for (const ClipTrack& t : clip.tracks)
      if (!t.target.empty() && !o.transform().Find(t.target))
        problems.Element(element, "animations.clips." + name,
                         "no element \"" + t.target + "\" below this one");
}

}  // namespace ui::widgets
