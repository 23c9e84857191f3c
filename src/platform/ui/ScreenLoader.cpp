/*
 * Turns screen JSON into a tree of GameObjects in two passes. `Fill` walks the elements
 * recursively, creating objects, widgets and components, and queues in `later_` the work that
 * looks up other elements. `Root` runs that queue once the whole tree stands, so a reference may
 * name an element that comes later in the file. Problems are collected in the report instead of
 * stopping at the first, and `Build` drops the finished tree if the report is not ok.
 */
#include "platform/ui/ScreenLoader.h"

#include <functional>
#include <optional>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScreenContext.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/WidgetReaders.h"

namespace ui {
namespace {
using Json = Fields::Json;
using engine::GameObject;

/// One screen being read: the deferred work that needs the whole tree.
class ScreenBuild {
 public:
  ScreenBuild(content::LoadReport& report, std::string assetsDir)
      : problems_(report), assetsDir_(std::move(assetsDir)) {}

  // The order matters: `Fill` queues the steps, and `screen_` must be set before they run because
  // `ReadFields` dereferences it. The steps hold plain references to objects of this tree, so they
  // must run while `root` is alive.
  std::unique_ptr<GameObject> Root(const Json& j) {
    auto root = std::make_unique<GameObject>(NameOf(j));
    Fill(*root, j, root->name());
    screen_ = root.get();
    for (auto& step : later_) step();
    return root;
  }

 private:
  // Gives an object a name before `Fill` has checked its JSON. A value that is not an object has
  // no "name" to find, so it too becomes "Element"; `Fill` then reports the real problem under
  // that path.
  static std::string NameOf(const Json& j) {
    auto it = j.find("name");
    return it != j.end() && it->is_string() ? it->get<std::string>() : "Element";
  }

  void Fill(GameObject& o, const Json& j, const std::string& path) {
    if (!j.is_object()) return problems_.Element(path, "element", "expected an object");
    auto f = std::make_shared<Fields>(j, problems_, path, "");
    std::string name;
    f->Read("name", name);
    if (name.empty()) f->Problem("name", "every element needs a name");
    widgets::ReadRect(*f, o);
    bool active = true;
    f->Read("active", active);
    Part(*f, "image", o, widgets::ReadImage);
    Part(*f, "text", o, widgets::ReadText);
    Part(*f, "group", o, widgets::ReadGroup);
    Part(*f, "particles", o, widgets::ReadParticles);
    // Deferred because the children of `o` are only created further down, in `Children`.
    if (Part(*f, "animations", o, widgets::ReadAnimations))
      later_.push_back([this, &o, path] { widgets::CheckAnimationTargets(problems_, path, o); });
    bool mask = false;
    f->Read("mask", mask);
    if (mask) o.AddComponent<RectMask>();
    Scroll(*f, o, path);
    Components(*f, o, path);
    Children(*f, o, path);
    // Comes after the last read of this element's keys; a new key must be read above this call.
    f->ReportUnknown();
    o.SetActive(active);
  }

  // Reads one widget part; true when the part was present and an object.
  bool Part(Fields& f, const char* key, GameObject& o, void (*read)(Fields&, GameObject&)) {
    const Json* j = f.Raw(key);
    if (!j) return false;
    if (!j->is_object()) {
      f.Problem(key, "expected an object");
      return false;
    }
    Fields part(*j, problems_, f.element(), key);
    read(part, o);
    part.ReportUnknown();
    return true;
  }

  void Scroll(Fields& f, GameObject& o, const std::string& path) {
    const Json* j = f.Raw("scroll");
    if (!j) return;
    if (!j->is_object()) return f.Problem("scroll", "expected an object");
    // The component is added now, but its fields wait for the second pass, since `content` refers
    // to a child that does not exist yet. The shared `part` keeps the reader alive until then; the
    // JSON itself is held by `Parse` or `Load` until `Build` returns.
    auto* scroll = o.AddComponent<ScrollRect>();
    auto part = std::make_shared<Fields>(*j, problems_, path, "scroll");
    later_.push_back([this, part, scroll, &o] {
      ReadFields(*part, content::FieldsOf<ScrollRect>(), *scroll, o);
    });
  }

  void Components(Fields& f, GameObject& o, const std::string& path) {
    const Json* j = f.Raw("components");
    if (!j) return;
    if (!j->is_object()) return f.Problem("components", "expected an object of class names");
    for (auto it = j->begin(); it != j->end(); ++it) {
      const content::ComponentType* type = content::ComponentRegistry::Global().Find(it.key());
      if (!type) {
        // Carries on with the other classes, so one load reports every unknown class of the
        // element.
        f.Problem("components." + it.key(), "unknown class");
        continue;
      }
      engine::Component* c = o.AddComponent(type->Create());
      auto part = std::make_shared<Fields>(it.value(), problems_, path, "components." + it.key());
      if (!it.value().is_object()) {
        part->Problem("", "expected an object of fields");
        continue;
      }
      later_.push_back([this, part, c, &o, type] { ReadFields(*part, type->fieldList(), *c, o); });
    }
  }

  // Reads every field the class lists; the whole screen exists by now.
  void ReadFields(Fields& part, const content::TypeFields& fields, engine::Component& c,
                  GameObject& o) {
    // Names are searched from the component's own element first, so two copies of a widget can
    // each refer to their own "Label".
    ScreenContext ctx(o, *screen_, assetsDir_);
    for (const content::FieldDesc& field : fields.fields()) ReadField(part, field, c, ctx);
    part.ReportUnknown();
  }

  static void ReadField(Fields& part, const content::FieldDesc& field, engine::Component& c,
                        ScreenContext& ctx) {
    // The current name wins; old names are tried in order only while no value has been found.
    const Json* value = part.Raw(field.name.c_str());
    for (const std::string& old : field.oldNames)
      if (!value) value = part.Raw(old.c_str());
    std::string problem;
    // A single reference left out of the data falls back to the element named like the field. An
    // optional field `btnPlay` is bound if such an element exists and otherwise left untouched
    // without a problem. A required one is read either way, so that a missing element is reported
    // by the read itself.
    if (value) {
      problem = field.read(c, *value, ctx);
    } else if (field.singleReference && (field.required || ctx.FindElement(field.name))) {
      // Not given: the element named like the field.
      problem = field.read(c, Json(field.name), ctx);
    } else if (field.required) {
      problem = "missing required value";
    }
    if (!problem.empty()) part.Problem(field.name, problem);
  }

  void Children(Fields& f, GameObject& o, const std::string& path) {
    const Json* j = f.Raw("children");
    if (!j) return;
    if (!j->is_array()) return f.Problem("children", "expected a list of elements");
    for (const Json& child : *j) {
      // The child is attached to its parent before it is filled. Paths grow with the depth, as in
      // "PanelHome/btnPlay", and tell the report where a problem lies.
      GameObject* c = o.CreateChild(NameOf(child));
      Fill(*c, child, path + "/" + c->name());
    }
  }

  content::LoadReport& problems_;
  std::string assetsDir_;
  GameObject* screen_ = nullptr;
  // Work for the second pass, run in the order it was queued.
  std::vector<std::function<void()>> later_;
};

std::unique_ptr<GameObject> Build(const Json& j, content::LoadReport& report,
                                  const std::string& assetsDir) {
  ScreenBuild build(report, assetsDir);
  std::unique_ptr<GameObject> root = build.Root(j);
  // Returning null also destroys the tree, which `root` still owns here.
  if (!report.ok()) return nullptr;
  return root;
}
}  // namespace

std::unique_ptr<GameObject> ScreenLoader::Parse(const std::string& text,
                                                content::LoadReport& report,
                                                const std::string& assetsDir) {
  std::optional<Json> j = content::ParseJson(text, report);
  return j ? Build(*j, report, assetsDir) : nullptr;
}

std::unique_ptr<GameObject> ScreenLoader::Load(const std::string& file, content::LoadReport& report,
                                               const std::string& assetsDir) {
  std::optional<Json> j = content::ReadJsonFile(file, report);
  return j ? Build(*j, report, assetsDir) : nullptr;
}

}  // namespace ui
