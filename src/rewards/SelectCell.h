#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "rewards/RewardsContext.h"
#include "ui/ButtonBase.h"

/// A cell of one of the shop's grids showing catalogue item `Data`: its icon,
/// a lock while the item is not owned, and a frame while it is selected. A
/// tap selects it and tells the shop. `Derived` names the cell class, so each
/// class has its own `Unselect` event.
template <class Derived, class Data>
class SelectCell : public content::Registered<SelectCell<Derived, Data>> {
 public:
  static void Describe(content::TypeBuilder<SelectCell>& t) {
    t.Field("btnSelect", &SelectCell::btnSelect, content::Required)
        .Field("goLock", &SelectCell::goLock, content::Required)
        .Field("goSelect", &SelectCell::goSelect, content::Required)
        .Field("imgIcon", &SelectCell::imgIcon, content::Required);
  }

  /// Raised when a cell of this class is selected: every enabled cell of the
  /// class hides its frame.
  static inline engine::Event<> Unselect;

  engine::Ref<ButtonBase> btnSelect;
  engine::Ref<engine::GameObject> goLock;
  engine::Ref<engine::GameObject> goSelect;
  engine::Ref<ui::Image> imgIcon;
  const Data* data = nullptr;
  int id = 0;

  void Init(const Data& d, int i) {
    data = &d;
    id = i;
    UpdateUI();
  }
  void UpdateUI() {
    if (!data) return;
    goLock->SetActive(!data->IsUnlocked(rewards::Save()));
    imgIcon->sprite = ui::Sprite::Find(data->Icon);
  }
  void SetSelect() {
    Unselect.Raise();
    goSelect->SetActive(true);
  }
  bool IsSelected() const { return goSelect->activeSelf(); }

  void Start() override { btnSelect->AddEvent(ui::Action(this, &SelectCell::OnTap)); }
  void OnEnable() override {
    Unselect.Subscribe(this, [this] { goSelect->SetActive(false); });
  }
  void OnDisable() override { Unselect.Unsubscribe(this); }
  void OnDestroy() override {
    if (btnSelect) btnSelect->RemoveEvent(ui::Action(this, &SelectCell::OnTap));
  }

 private:
  void OnTap() {
    // A second tap on the selected cell does nothing.
    if (IsSelected() || !Derived::Tappable()) return;
    SetSelect();
    Derived::Selected().Raise(id);
  }
};
