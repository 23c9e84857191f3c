#include "platform/ui/ScreenLoader.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/ui/Binder.h"
#include "platform/ui/ElementTypes.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/WidgetReaders.h"

namespace ui {
namespace {
using Json = Fields::Json;
using engine::GameObject;

/// One screen being read: the deferred work that needs the whole tree.
class ScreenBuild {
 public:
  ScreenBuild(const std::string& file, bool live) : problems_(file), live_(live) {}

  std::unique_ptr<GameObject> Root(const Json& j) {
    auto root = std::make_unique<GameObject>(NameOf(j));
    Fill(*root, j, root->name());
    screen_ = root.get();
    for (auto& step : later_) step();
    return root;
  }
  Problems& problems() { return problems_; }

 private:
  static std::string NameOf(const Json& j) {
    auto it = j.find("name");
    return it != j.end() && it->is_string() ? it->get<std::string>() : "Element";
  }

  void Fill(GameObject& o, const Json& j, const std::string& path) {
    if (!j.is_object()) return problems_.Add(path, "element", "expected an object");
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
    bool mask = false;
    f->Read("mask", mask);
    if (mask) o.AddComponent<RectMask>();
    Scroll(*f, o, path);
    Components(*f, o, path);
    Children(*f, o, path);
    f->ReportUnknown();
    o.SetActive(active);
  }

  void Part(Fields& f, const char* key, GameObject& o, void (*read)(Fields&, GameObject&)) {
    const Json* j = f.Raw(key);
    if (!j) return;
    if (!j->is_object()) return f.Problem(key, "expected an object");
    Fields part(*j, problems_, f.element(), key);
    read(part, o);
    part.ReportUnknown();
  }

  void Scroll(Fields& f, GameObject& o, const std::string& path) {
    const Json* j = f.Raw("scroll");
    if (!j) return;
    if (!j->is_object()) return f.Problem("scroll", "expected an object");
    auto* scroll = o.AddComponent<ScrollRect>();
    auto part = std::make_shared<Fields>(*j, problems_, path, "scroll");
    later_.push_back([this, part, scroll, &o] {
      Binder b(*part, o, *screen_, live_);
      b.Ref("content", scroll->content);
      part->ReportUnknown();
    });
  }

  void Components(Fields& f, GameObject& o, const std::string& path) {
    const Json* j = f.Raw("components");
    if (!j) return;
    if (!j->is_object()) return f.Problem("components", "expected an object of class names");
    for (auto it = j->begin(); it != j->end(); ++it) {
      const ElementTypes::Factory* make = ElementTypes::Find(it.key());
      if (!make) {
        f.Problem("components." + it.key(), "unknown class");
        continue;
      }
      engine::Component* c = o.AddComponent((*make)());
      auto part = std::make_shared<Fields>(it.value(), problems_, path, "components." + it.key());
      if (!it.value().is_object()) {
        part->Problem("", "expected an object of fields");
        continue;
      }
      later_.push_back([this, part, c, &o] {
        Binder b(*part, o, *screen_, live_);
        if (auto* bindable = dynamic_cast<Bindable*>(c)) bindable->Bind(b);
        part->ReportUnknown();
      });
    }
  }

  void Children(Fields& f, GameObject& o, const std::string& path) {
    const Json* j = f.Raw("children");
    if (!j) return;
    if (!j->is_array()) return f.Problem("children", "expected a list of elements");
    for (const Json& child : *j) {
      GameObject* c = o.CreateChild(NameOf(child));
      Fill(*c, child, path + "/" + c->name());
    }
  }

  Problems problems_;
  bool live_;
  GameObject* screen_ = nullptr;
  std::vector<std::function<void()>> later_;
};
}  // namespace

ScreenLoad ScreenLoader::Parse(const std::string& text, const std::string& displayName, bool live) {
  ScreenLoad out;
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    out.problems.push_back(displayName + ": not valid JSON");
    return out;
  }
  ScreenBuild build(displayName, live);
  std::unique_ptr<GameObject> root = build.Root(j);
  out.problems = build.problems().lines();
  if (out.problems.empty()) out.root = std::move(root);
  return out;
}

ScreenLoad ScreenLoader::Load(const std::filesystem::path& file, const std::string& displayName,
                              bool live) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {nullptr, {displayName + ": cannot be read"}};
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), displayName, live);
}

std::vector<std::string> ScreenLoader::ValidateAll(const std::filesystem::path& dir,
                                                   const std::filesystem::path& base) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> problems;
  for (const auto& file : files) {
    ScreenLoad load = Load(file, std::filesystem::relative(file, base).generic_string(), false);
    problems.insert(problems.end(), load.problems.begin(), load.problems.end());
  }
  return problems;
}

}  // namespace ui
